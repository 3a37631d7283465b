// What the calculations keep of the product database: kept while the file is unchanged, read
// again after another program changed it or the connection was reopened; what failed is read
// again by the next calculation.
#include "PassFixture.h"

#include "CatalogReadCache.h"
#include "CurveCoefficients.h"
#include "Lookups.h"

#include <sqlite3.h>

namespace {

using namespace fcs::test;

// Model 60, speed 1: sound power at 0 and 25 Pa; model 61's value is not a number. Model 60's
// fan curves at speed 1 run at 4.5 V.
constexpr const char* kRows = R"(
INSERT INTO RUMOROSITA (IDMODELLO, VELOCITA, TIPODATO, PRESS, VAL) VALUES
  (60, 1, 3, 0, 30), (60, 1, 3, 25, 33), (61, 0, 3, 0, 'n/a');
INSERT INTO PRESSIONEBATTERIAVAR (IDMODELLO, VEL, TIPODATO, COEF7, VOLT) VALUES (60, 1, 1, 1, 4.5);
)";

// Counts the statements the connection runs.
class StatementCounter {
public:
    explicit StatementCounter(CMdbConnection& db) : m_db(db.Handle())
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementCounter::count, this);
    }
    ~StatementCounter() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    int statements = 0;

private:
    static int count(unsigned, void* self, void*, void*)
    {
        ++static_cast<StatementCounter*>(self)->statements;
        return 0;
    }
    sqlite3* m_db;
};

class CatalogReadCacheTest : public PassTest {
protected:
    void SetUp() override { makeProductDatabase(kRows); }

    // One calculation's reads: the sound power of model 60 at speed 1 and 20 Pa, and the
    // voltage of its curves there.
    std::pair<double, double> calculate()
    {
        CMdbReadBatch batch(product);
        kept.Begin(product);
        CurveCoefficients set;
        const ModelCurveSets* sets = kept.CurveSets(60);
        EXPECT_TRUE(sets && sets->Get(1, set));
        return {kept.Noise(60, kSoundPower, 1, 20.0), set.VOLT};
    }

    CatalogReadCache kept;
};

TEST_F(CatalogReadCacheTest, TheDataStampChangesWithTheFileAndTheOpening)
{
    const mdb::DataStamp first = product.CurrentDataStamp();
    EXPECT_EQ(product.CurrentDataStamp(), first);
    changeProductDatabase("UPDATE RUMOROSITA SET VAL = 35 WHERE PRESS = 25;");
    const mdb::DataStamp changed = product.CurrentDataStamp();
    EXPECT_NE(changed, first);

    product.Close();
    EXPECT_NE(product.CurrentDataStamp(), product.CurrentDataStamp());   // closed: unknown
    ASSERT_TRUE(product.Open(productPath));
    EXPECT_NE(product.CurrentDataStamp(), changed);
}

TEST_F(CatalogReadCacheTest, ANextCalculationReadsNothingAgainUntilTheFileChanges)
{
    EXPECT_EQ(calculate(), std::make_pair(33.0, 4.5));
    {
        const StatementCounter counter(product);
        EXPECT_EQ(calculate(), std::make_pair(33.0, 4.5));
        // Only the read batch and the stamp: the curves and the noise value are kept.
        EXPECT_EQ(counter.statements, 3);
    }

    changeProductDatabase("UPDATE RUMOROSITA SET VAL = 35 WHERE PRESS = 25;"
                          "UPDATE PRESSIONEBATTERIAVAR SET VOLT = 6 WHERE IDMODELLO = 60;");
    EXPECT_EQ(calculate(), std::make_pair(35.0, 6.0));

    // A reopened connection may be another file.
    product.Close();
    changeProductDatabase("UPDATE RUMOROSITA SET VAL = 37 WHERE PRESS = 25;");
    ASSERT_TRUE(product.Open(productPath));
    EXPECT_EQ(calculate(), std::make_pair(37.0, 6.0));
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(CatalogReadCacheTest, WhatFailedIsShownOnceInACalculationAndReadAgainInTheNext)
{
    for (int calculation = 1; calculation <= 2; ++calculation) {
        CMdbReadBatch batch(product);
        kept.Begin(product);
        EXPECT_EQ(kept.Noise(61, kSoundPower, 0, 0.0), 0.0);
        EXPECT_EQ(kept.Noise(61, kSoundPower, 0, 0.0), 0.0);
        EXPECT_EQ(messageTexts().size(), calculation);
    }
    changeProductDatabase("UPDATE RUMOROSITA SET VAL = 28 WHERE IDMODELLO = 61;");
    {
        CMdbReadBatch batch(product);
        kept.Begin(product);
        EXPECT_EQ(kept.Noise(61, kSoundPower, 0, 0.0), 28.0);
    }

    // A model whose curves cannot be read has none.
    changeProductDatabase("DROP TABLE PRESSIONEBATTERIAVAR;");
    CMdbReadBatch batch(product);
    kept.Begin(product);
    EXPECT_EQ(kept.CurveSets(60), nullptr);
    EXPECT_EQ(messageTexts().size(), 3);
}

} // namespace
