#pragma once
// What the calculations read from the product database and keep while the file stays as it
// was: the fan curves of each model and the noise values looked up; and the air flows found
// with the fan curves. The program opens the
// product database read-only, so only another program can change it; every calculation
// checks the connection's data stamp first and starts afresh when the file changed or the
// connection was reopened. What could not be read is not kept: its error is shown once in a
// calculation, and the next calculation reads it again.
//
//     CatalogReadCache kept;                // lives as long as the form
//     ...
//     CMdbReadBatch batch(productDb);       // one calculation
//     kept.Begin(productDb);
//     if (const ModelCurveSets* sets = kept.CurveSets(modelId)) ...
#include "AirFlowSolver.h"
#include "CurveCoefficients.h"
#include "Lookups.h"
#include "MdbConnection.h"

#include <cstdint>
#include <map>
#include <set>
#include <tuple>

class CatalogReadCache {
public:
    // Starts a calculation on `productDb` (inside its read batch, so that the stamp is that of
    // the state the calculation reads). What was kept of another connection or state goes.
    void Begin(CMdbConnection& productDb);

    // The curve sets of `modelId`; null after a database error.
    const ModelCurveSets* CurveSets(int32_t modelId);
    // LookupNoises' value of `kind` for the model, 0-based speed and pressure (Pa, compared as
    // a whole number); 0 after a database error. Kept by the pressure asked for.
    double Noise(int32_t modelId, int16_t kind, int16_t speed, double pressure);
    // The air flows found so far.
    AirFlowMemo& AirFlows() { return m_airFlows; }

private:
    using NoiseKey = std::tuple<int32_t, int16_t, double>;   // model, speed, pressure
    // Noise values kept at most; then they are read afresh.
    static constexpr size_t kMostNoiseKept = 100000;

    CMdbConnection* m_db = nullptr;
    mdb::DataStamp m_stamp;
    std::map<int32_t, ModelCurveSets> m_curveSets;
    std::map<NoiseKey, NoiseValues> m_noise;
    // What failed in this calculation: not read again before the next one.
    std::set<int32_t> m_failedCurveSets;
    std::map<NoiseKey, NoiseValues> m_failedNoise;
    AirFlowMemo m_airFlows;
};
