/*
 * Answers fan curve and noise requests from memory and reads the product database only for what it
 * does not hold yet. Begin must run first: without a connection CurveSets gives null and Noise
 * gives 0. Failed reads go into containers of their own, which Begin empties each time, while good
 * ones go only when the connection or its stamp has changed.
 */
#include "CatalogReadCache.h"

void CatalogReadCache::Begin(CMdbConnection& productDb)
{
    const mdb::DataStamp stamp = productDb.CurrentDataStamp();
    if (&productDb != m_db || stamp != m_stamp) {
        m_curveSets.clear();
        m_noise.clear();
    }
    m_failedCurveSets.clear();
    m_failedNoise.clear();
    m_db = &productDb;
    m_stamp = stamp;
}

const ModelCurveSets* CatalogReadCache::CurveSets(int32_t modelId)
{
    if (const auto found = m_curveSets.find(modelId); found != m_curveSets.end())
        return &found->second;
    if (!m_db || m_failedCurveSets.count(modelId))
        return nullptr;
    ModelCurveSets sets;
    if (!sets.Load(*m_db, modelId)) {
        m_failedCurveSets.insert(modelId);
        return nullptr;
    }
    // Map nodes do not move, so the pointer stays valid while other models are added, until Begin
    // clears the map.
    return &m_curveSets.emplace(modelId, std::move(sets)).first->second;
}

double CatalogReadCache::Noise(int32_t modelId, int16_t kind, int16_t speed, double pressure)
{
    const NoiseKey key{modelId, speed, pressure};
    if (const auto found = m_noise.find(key); found != m_noise.end())
        return found->second.Of(kind);
    if (const auto found = m_failedNoise.find(key); found != m_failedNoise.end())
        return found->second.Of(kind);
    if (!m_db)
        return 0.0;
    const NoiseValues noise = LookupNoises(*m_db, modelId, speed, pressure);
    // A full map is emptied as a whole, not entry by entry.
    if (m_noise.size() >= kMostNoiseKept)
        m_noise.clear();
    (noise.AnyFailed() ? m_failedNoise : m_noise).emplace(key, noise);
    return noise.Of(kind);
}
