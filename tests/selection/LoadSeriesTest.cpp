// LoadSeries: the series members from the SERIE table of the product database.
#include "CMIRANTUDoc.h"
#include "MdbConnection.h"
#include "RecordingServices.h"
#include "SqliteFixture.h"
#include "TempWorkspace.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kSeriesTable = R"(
CREATE TABLE SERIE (IDSERIE INTEGER PRIMARY KEY, IDCATEGORIA INTEGER, NOMESERIE TEXT, IMMAGINE TEXT,
  NASCONDIFILTRI INTEGER, CURVE INTEGER, CERTIFICATA INTEGER, ORDINAMENTO INTEGER, VOLT010 INTEGER);
INSERT INTO SERIE VALUES (4, 1, 'Serie Vela', 'vela.bmp', 1, 1, 0, 1, 1);
INSERT INTO SERIE VALUES (5, 1, 'Serie Onda', NULL, 0, 0, 1, 2, 0);
)";

// A SERIE whose rows fail while they are read (an integer overflow inside the query).
constexpr const char* kFailingSeries = R"(
CREATE VIEW SERIE AS SELECT 4 AS IDSERIE, 1, 'x', NULL, 0, 0, 0, 0, abs(-9223372036854775807 - 1) AS VOLT010;
)";

class LoadSeries : public ::testing::Test {
protected:
    void openDatabase(const char* sql)
    {
        ASSERT_TRUE(database.Open(fcs::test::CreateSqliteDatabase(workspace.filePath("fcsorvane.mdb"), sql)));
    }
    const std::vector<fcs::test::RecordedMessage>& shown() const { return services.messages->shown; }

    fcs::test::TempWorkspace workspace;
    fcs::test::ScopedRecordingServices services;
    CMdbConnection database;
};

TEST_F(LoadSeries, FillsTheSeriesMembersFromItsRow)
{
    openDatabase(kSeriesTable);
    CMIRANTUDoc doc(&database);
    ASSERT_TRUE(doc.LoadSeries(4));
    EXPECT_EQ(doc.m_strSeriesName, QStringLiteral("Serie Vela"));
    EXPECT_EQ(doc.m_strSeriesPicture, QStringLiteral("vela.bmp"));
    EXPECT_TRUE(doc.m_bHideFilters);
    EXPECT_EQ(doc.m_nCurveSeries, 1);
    EXPECT_EQ(doc.m_nCertifiedSeries, 0);
    EXPECT_TRUE(doc.m_bVoltageSeries);
    EXPECT_TRUE(doc.IsModified());   // the stored series name changed

    doc.SetModifiedFlag(false);
    ASSERT_TRUE(doc.LoadSeries(5));
    EXPECT_EQ(doc.m_strSeriesName, QStringLiteral("Serie Onda"));
    EXPECT_EQ(doc.m_strSeriesPicture, QString());   // NULL picture
    EXPECT_FALSE(doc.m_bHideFilters);
    EXPECT_EQ(doc.m_nCurveSeries, 0);
    EXPECT_EQ(doc.m_nCertifiedSeries, 1);
    EXPECT_FALSE(doc.m_bVoltageSeries);
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(false);
    ASSERT_TRUE(doc.LoadSeries(5));   // the same series again changes nothing stored
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(shown().empty());
}

TEST_F(LoadSeries, SeriesWithoutRowIsReportedOnceAndChangesNothing)
{
    openDatabase(kSeriesTable);
    CMIRANTUDoc doc(&database);
    ASSERT_TRUE(doc.LoadSeries(4));
    ASSERT_FALSE(doc.LoadSeries(99));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("Serie non selezionata o serie non trovata"));
    EXPECT_EQ(doc.m_strSeriesName, QStringLiteral("Serie Vela"));
    EXPECT_EQ(doc.m_strSeriesPicture, QStringLiteral("vela.bmp"));
    EXPECT_TRUE(doc.m_bHideFilters);
    EXPECT_EQ(doc.m_nCurveSeries, 1);
}

TEST_F(LoadSeries, DatabaseErrorIsAFailure)
{
    openDatabase(kFailingSeries);
    CMIRANTUDoc doc(&database);
    doc.m_strSeriesName = QStringLiteral("before");
    EXPECT_FALSE(doc.LoadSeries(4));
    ASSERT_FALSE(shown().empty());
    EXPECT_TRUE(shown()[0].text.startsWith(QStringLiteral(" Error: "))) << shown()[0].text.toStdString();
    EXPECT_EQ(doc.m_strSeriesName, QStringLiteral("before"));
}

TEST_F(LoadSeries, WithoutProductDatabaseTheSeriesIsNotFound)
{
    CMIRANTUDoc doc;
    EXPECT_FALSE(doc.LoadSeries(4));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("Serie non selezionata o serie non trovata"));
}

} // namespace
