// From CALCOLA to the rows of the result grids: the input form on the sample catalogue with
// the coil library, the command pressed as the user presses it, for every sample series.
#include "ResultsPageFixture.h"

#include "GridCtrl.h"
#include "ResultGridColumns.h"

#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <set>
#include <utility>

namespace fcs::test {
namespace {

struct SampleSeries {
    int id;
    const char* name;
    bool curveSeries;
    bool voltageSteps;   // the speed column shows the control voltage
    // The 2-pipe coils of the series, as the sorted grid shows them.
    QStringList coolingCoils;
    QStringList heatingCoils;
};

const SampleSeries kSampleSeries[] = {
    {1, "Arvena", false, false,
     {"ARV 15 3R", "ARV 25 3R", "ARV 35 3R", "ARV 45 3R", "ARV 55 3R"},
     {"ARV 15 3R", "ARV 25 3R", "ARV 35 3R", "ARV 45 3R", "ARV 55 3R"}},
    {2, "Borea (certified)", false, false,
     {"BRA 12 3R", "BRA 22 3R", "BRA 32 3R", "BRA 42 3R", "BRA 52 3R"},
     {"BRA 12 3R", "BRA 22 3R", "BRA 32 3R", "BRA 42 3R", "BRA 52 3R"}},
    {3, "Cendra EC (fan curves)", true, false,
     {"CDR 10 3R", "CDR 10 4R", "CDR 20 3R", "CDR 20 4R", "CDR 30 3R", "CDR 30 4R", "CDR 40 3R", "CDR 40 4R",
      "CDR 50 3R", "CDR 50 4R"},
     {"CDR 10 3R", "CDR 10 4R", "CDR 20 3R", "CDR 20 4R", "CDR 30 3R", "CDR 30 4R", "CDR 40 3R", "CDR 40 4R",
      "CDR 50 3R", "CDR 50 4R"}},
    {4, "Cendra EC 0-10 V", true, true,
     {"CDR 10 V 3R", "CDR 10 V 4R", "CDR 20 V 3R", "CDR 20 V 4R", "CDR 30 V 3R", "CDR 30 V 4R", "CDR 40 V 3R",
      "CDR 40 V 4R", "CDR 50 V 3R", "CDR 50 V 4R"},
     {"CDR 10 V 3R", "CDR 10 V 4R", "CDR 20 V 3R", "CDR 20 V 4R", "CDR 30 V 3R", "CDR 30 V 4R", "CDR 40 V 3R",
      "CDR 40 V 4R", "CDR 50 V 3R", "CDR 50 V 4R"}},
};

class ResultsAfterCalcolaTest : public ResultsPageTest {
protected:
    void calcola() { form().controlAs<QPushButton>(1092)->click(); }

    // The grid shows every record of the list once, top down by name, with the record's
    // name, coil and capacity (in W, net of the fan power for a curve series); the distinct
    // names are `coils`.
    static void expectRowsOf(const CResultGridCtrl& grid, const QStringList& names,
                             const std::vector<COILMULTIRESULT>& records, const SampleSeries& series,
                             const QStringList& coils)
    {
        ASSERT_EQ(grid.GetRowCount(), static_cast<int>(records.size()));
        std::vector<int> shown(records.size(), 0);
        QStringList distinct;
        double lastSpeed = 0.0;
        for (int p = 0; p < grid.GetRowCount(); ++p) {
            const fw::GridRow& row = *grid.GetShownRow(p);
            const int index = row.GetValue(ResultColumn::RecordIndex).toInt();
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int>(records.size()));
            ++shown[static_cast<size_t>(index)];
            const COILMULTIRESULT& record = records[static_cast<size_t>(index)];
            const QString name = row.GetValue(ResultColumn::Name).toString();
            EXPECT_EQ(name, names[index]);
            EXPECT_EQ(row.GetValue(ResultColumn::CoilId).toInt(), record.GetInt(93));
            const double watts = record.GetDouble(0) * 1000.0 - (series.curveSeries ? record.GetDouble(89) : 0.0);
            EXPECT_GT(watts, 0.0) << name.toStdString();
            EXPECT_NEAR(row.GetValue(ResultColumn::TotalCapacity).toDouble(), watts, 1e-9 * watts) << name.toStdString();
            // The speed column: the control voltage of a 0-10 V step, or the speed label.
            const Variant speed = row.GetValue(ResultColumn::Speed);
            if (series.voltageSteps)
                EXPECT_EQ(speed.toDouble(), std::round(record.GetDouble(78) * 10.0) / 10.0) << name.toStdString();
            else
                EXPECT_TRUE(speed.toString().startsWith(QString::number(record.GetInt(90)))) << name.toStdString();
            // Within a coil, the slower speed first.
            const double speedOrder = series.voltageSteps ? speed.toDouble() : record.GetInt(90);
            const bool sameCoil = !distinct.isEmpty() && distinct.last() == name;
            EXPECT_TRUE(!sameCoil || lastSpeed < speedOrder)
                << name.toStdString() << ": speed " << speedOrder << " after " << lastSpeed;
            lastSpeed = speedOrder;
            if (distinct.isEmpty() || distinct.last() != name)
                distinct << name;
        }
        EXPECT_EQ(shown, std::vector<int>(records.size(), 1)) << "every record shown once";
        EXPECT_EQ(distinct, coils) << "rows sorted by name";
    }
};

TEST_F(ResultsAfterCalcolaTest, EverySampleSeriesFillsBothGridsWithThePassesResults)
{
    for (const SampleSeries& series : kSampleSeries) {
        SCOPED_TRACE(series.name);
        chooseSeries(series.id);
        choose(1155, 4);   // every speed
        calcola();
        ASSERT_TRUE(messageTexts().isEmpty()) << messageTexts().join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(doc().m_coolingResults.empty());
        ASSERT_FALSE(doc().m_heatingResults.empty());
        expectRowsOf(summer(), doc().m_coolingNames, doc().m_coolingResults, series, series.coolingCoils);
        expectRowsOf(winter(), doc().m_heatingNames, doc().m_heatingResults, series, series.heatingCoils);
        EXPECT_EQ(summer().GetColumnVisible(ResultColumn::FirstCurveNoise), series.curveSeries);
    }
}

TEST_F(ResultsAfterCalcolaTest, SummerOnlyLeavesTheWinterGridEmpty)
{
    chooseSeries(1);
    calcola();
    ASSERT_GT(winter().GetRowCount(), 0);
    form().controlAs<QRadioButton>(1144)->click();
    calcola();
    expectRowsOf(summer(), doc().m_coolingNames, doc().m_coolingResults, kSampleSeries[0],
                 kSampleSeries[0].coolingCoils);
    EXPECT_EQ(winter().GetRowCount(), 0);
}

TEST_F(ResultsAfterCalcolaTest, AnotherSeriesOrModelLeavesNoResultOfTheEarlierOneToAdd)
{
    const auto resultCount = [this] {
        return std::make_pair(summer().GetRowCount() + winter().GetRowCount(),
                              doc().m_coolingResults.size() + doc().m_heatingResults.size());
    };
    const auto modelsOf = [this] {
        std::set<int> models;
        for (const COILMULTIRESULT& r : doc().m_coolingResults)
            models.insert(r.GetInt(95));
        return models;
    };
    chooseSeries(1);
    calcola();
    ASSERT_EQ(resultCount(), std::make_pair(10, size_t{10}));
    chooseSeries(1);   // the tree sends its hint again for the same choice
    EXPECT_EQ(resultCount(), std::make_pair(10, size_t{10}));

    chooseSeries(3);
    EXPECT_EQ(resultCount(), std::make_pair(0, size_t{0}));
    EXPECT_TRUE(doc().IsModified());

    // A model of the series: the results of its other models go; calculated for the model,
    // its results belong to the series as well.
    chooseSeries(1);
    calcola();
    doc().m_nModelId = 13;
    chooseSeries(1);
    EXPECT_EQ(resultCount(), std::make_pair(0, size_t{0}));
    calcola();
    EXPECT_EQ(modelsOf(), std::set<int>{13});
    doc().m_nModelId = -1;
    chooseSeries(1);
    EXPECT_EQ(modelsOf(), std::set<int>{13});
    EXPECT_EQ(summer().GetRowCount(), 1);
}

} // namespace
} // namespace fcs::test
