// The input form on a series chosen in the tree (hint 1230) and on a version chosen in the
// form, for every sample series.
#include "InputFormFixture.h"

#include "DocumentHints.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>

using fcs::test::InputFormTest;

namespace {

struct SeriesCase {
    int series;
    const char* name;
    QStringList versions;      // in the order the combo lists them
    int selectedVersion;       // IDVERSIONE chosen for a new selection
    const char* description;
    bool pressureSelectable;
    bool customPressure;       // edit 1166 instead of combo 1165
    bool pipesFixed;
    bool filtersShown;
    QStringList extraSpeeds;   // after the five fixed speed modes
};

const SeriesCase kSeries[] = {
    {1, "Arvena", {"Orizzontale da incasso", "Verticale con mobile", "Verticale da incasso"}, 1, "VM",
     false, false, false, true, {}},
    // The stored version 1 is not one of this series: the first listed is chosen.
    {2, "Borea", {"A parete, solo 2 tubi", "Orizzontale canalizzabile", "Verticale con mobile"}, 6, "P2",
     false, false, true, false, {}},
    {3, "Cendra EC", {"Orizzontale canalizzabile", "Verticale con mobile"}, 7, "OC", true, true, false, true,
     {"m3/h"}},
    {4, "Cendra EC 0-10V", {"Orizzontale canalizzabile", "Verticale da incasso"}, 9, "OC", true, true, false, true,
     {"m3/h", "1V 2V...9.5V 10V"}},
};

} // namespace

TEST_F(InputFormTest, EverySampleSeriesLoadsItsVersionsSpeedsPressureAndPipes)
{
    const QStringList fixedSpeeds = {"Velocità minima", "Velocità massima", "Velocità media",
                                     "Minima, media e massima", "Tutte le velocità"};
    for (const SeriesCase& c : kSeries) {
        SCOPED_TRACE(c.name);
        CMIRANTUView& view = newSelection();
        chooseSeries(c.series);

        EXPECT_EQ(view.controlAs<QLabel>(1103)->text(), c.name);
        EXPECT_EQ(itemTexts(1153), c.versions);
        EXPECT_EQ(doc().m_nVersionId, c.selectedVersion);
        EXPECT_EQ(combo(1153)->currentData(Qt::UserRole).toInt(), c.selectedVersion);
        EXPECT_EQ(doc().m_strVersionDescription, c.description);

        EXPECT_EQ(doc().m_bPressureSelectable, c.pressureSelectable);
        EXPECT_EQ(combo(1165)->isEnabled(), c.pressureSelectable);
        EXPECT_EQ(combo(1165)->isVisibleTo(&view), !c.customPressure);
        EXPECT_EQ(view.control(1166)->isVisibleTo(&view), c.customPressure);
        if (!c.pressureSelectable) {
            EXPECT_EQ(combo(1165)->currentText(), "0");
            EXPECT_EQ(doc().m_dExternalPressure, 0.0);
        }

        EXPECT_EQ(doc().m_bPipesFixed, c.pipesFixed);
        EXPECT_EQ(combo(1058)->isEnabled(), !c.pipesFixed);
        EXPECT_EQ(combo(1058)->currentIndex(), 0);
        EXPECT_EQ(doc().m_nPipes, 2);

        for (int id : {1142, 1136, 1137, 1138})
            EXPECT_EQ(view.control(id)->isVisibleTo(&view), c.filtersShown) << id;

        EXPECT_EQ(itemTexts(1155), fixedSpeeds + c.extraSpeeds);
        EXPECT_EQ(combo(1155)->currentIndex(), 0);   // the new selection's speed mode
        EXPECT_FALSE(view.control(1055)->isVisibleTo(&view));
        EXPECT_TRUE(services.messages->shown.empty());
    }
}

TEST_F(InputFormTest, ChoosingAVersionSetsItsPressureAndPipesControls)
{
    CMIRANTUView& view = newSelection();
    chooseSeries(1);
    page(0)->hints.clear();

    // A version whose external pressure can be chosen, on a series without fan curves.
    choose(1153, indexOf(1153, "Orizzontale da incasso"));
    EXPECT_EQ(page(0)->count(HINT_RESET_RESULTS), 1);
    EXPECT_EQ(doc().m_nVersionId, 3);
    EXPECT_EQ(doc().m_strVersionDescription, "OI");
    EXPECT_TRUE(combo(1165)->isEnabled());
    EXPECT_TRUE(combo(1165)->isVisibleTo(&view));
    choose(1165, indexOf(1165, "30"));

    // Back to a version without the choice: the pressure returns to 0.
    choose(1153, indexOf(1153, "Verticale con mobile"));
    EXPECT_FALSE(combo(1165)->isEnabled());
    EXPECT_EQ(combo(1165)->currentText(), "0");
    EXPECT_EQ(doc().m_dExternalPressure, 0.0);
    EXPECT_FALSE(doc().m_bPressureSelectable);

    // A version with fixed pipes forces two pipes, also in the number the calculation uses.
    chooseSeries(2);
    choose(1153, indexOf(1153, "Orizzontale canalizzabile"));
    EXPECT_TRUE(combo(1058)->isEnabled());
    choose(1058, 1);
    ASSERT_EQ(doc().m_nPipes, 4);
    choose(1153, indexOf(1153, "A parete, solo 2 tubi"));
    EXPECT_FALSE(combo(1058)->isEnabled());
    EXPECT_EQ(combo(1058)->currentIndex(), 0);
    EXPECT_EQ(doc().m_nPipes, 2);
    EXPECT_EQ(doc().m_nPipesIndex, 1);
    EXPECT_TRUE(doc().m_bPipesFixed);
}

TEST_F(InputFormTest, ASeriesWithoutVersionsLeavesNoVersionChosen)
{
    changeProductDatabase("DELETE FROM VERSIONE WHERE IDSERIE = 1;");
    newSelection();
    chooseSeries(1);
    EXPECT_EQ(combo(1153)->count(), 0);
    EXPECT_EQ(doc().m_nVersionId, -1);
    EXPECT_EQ(doc().m_strVersionDescription, "");
    EXPECT_FALSE(combo(1165)->isEnabled());
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(InputFormTest, TheSpeedModesFollowTheSeriesAndTheStoredMode)
{
    const struct {
        int series;
        int storedMode;
        int selected;
    } cases[] = {
        {3, 6, 2},   // beyond the six modes of a curve series: the third item
        {4, 6, 6},   // the 0-10 V mode of a 0-10 V series
        {1, 5, 2},   // "m3/h" is offered by curve series only
        {3, 5, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series * 10 + c.storedMode);
        CMIRANTUView& view = newSelection();
        doc().m_nSpeedMode = c.storedMode;
        chooseSeries(c.series);
        EXPECT_EQ(combo(1155)->currentIndex(), c.selected);
        EXPECT_EQ(view.control(1055)->isVisibleTo(&view), c.selected == 5);
    }

    // The user's air flow edit follows the choice of "m3/h".
    CMIRANTUView& view = newSelection();
    chooseSeries(3);
    choose(1155, 5);
    EXPECT_TRUE(view.control(1055)->isVisibleTo(&view));
    EXPECT_EQ(doc().m_nSpeedMode, 5);
    choose(1155, 1);
    EXPECT_FALSE(view.control(1055)->isVisibleTo(&view));
    EXPECT_EQ(doc().m_nSpeedMode, 1);
}

TEST_F(InputFormTest, ACategoryLoadsItsFirstSeries)
{
    CMIRANTUView& view = newSelection();
    chooseSeries(4, 2);
    EXPECT_EQ(view.controlAs<QLabel>(1103)->text(), "Cendra EC");
    EXPECT_EQ(doc().m_strSeriesName, "Cendra EC");
    // The versions are those of the chosen series.
    EXPECT_EQ(itemTexts(1153), QStringList({"Orizzontale canalizzabile", "Verticale da incasso"}));
}

TEST_F(InputFormTest, SeriesAndVersionPicturesLoadWhenTheirFilesExist)
{
    CMIRANTUView& view = newSelection();
    chooseSeries(1);
    EXPECT_TRUE(view.seriesPicture().isNull()) << "no picture files yet";

    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QDir().mkpath(workspace.filePath("bmp"));
    ASSERT_TRUE(image.save(workspace.filePath("bmp/arvena.bmp"), "BMP"));
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(workspace.filePath("bmp/arvena_oi.bmp"), "BMP"));

    chooseSeries(1);
    ASSERT_FALSE(view.seriesPicture().isNull());
    EXPECT_EQ(view.seriesPicture().toImage().pixelColor(0, 0), QColor(Qt::blue));
    choose(1153, indexOf(1153, "Orizzontale da incasso"));
    EXPECT_EQ(view.seriesPicture().toImage().pixelColor(0, 0), QColor(Qt::green));
    choose(1153, indexOf(1153, "Verticale con mobile"));
    EXPECT_EQ(view.seriesPicture().toImage().pixelColor(0, 0), QColor(Qt::blue));
    // The picture control is never shown.
    EXPECT_FALSE(view.control(1151)->isVisibleTo(&view));
}
