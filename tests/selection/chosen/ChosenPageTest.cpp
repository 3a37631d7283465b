// The chosen-models page: the refresh, the accessories of each sample version, the model-id
// test, removing a position, copying the previous position, saving and reopening.
#include "ChosenGridColumns.h"
#include "ChosenPageFixture.h"
#include "ChosenPositions.h"
#include "DocumentHints.h"
#include "GridValues.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace fcs::test {
namespace {

const ChosenModel kArv1 = {"ARV 11 3R", 111, 11, 1, 2};
const ChosenModel kArv3 = {"ARV 13 3R", 131, 13, 1, 2};
// Four pipes, unlike the two above, so KV3H is among its accessories; the tests below tick that
// code on this model.
const ChosenModel kArv4 = {"ARV 14 3R", 141, 14, 1, 4};

TEST_F(ChosenPageTest, RefreshShowsOneRowPerPositionWithPlaceholderLines)
{
    addPositions({kArv1, kArv4});
    EXPECT_EQ(chosen().controlAs<QLabel>(1168)->text(), "Modelli selezionati");
    EXPECT_EQ(chosen().controlAs<QPushButton>(1174)->text(), "Copia accessori della posizione precedente");
    EXPECT_EQ(chosen().controlAs<QLabel>(1167)->text(), "Accessori per modello selezionato");
    EXPECT_EQ(chosen().controlAs<QPushButton>(1173)->text(), "Rimuovi modello");
    EXPECT_EQ(models().GetColumnName(ModelColumn::Name), "Modello");
    EXPECT_EQ(accessories().GetColumnName(AccessoryColumn::Description), "Descrizione");
    for (int c : {ModelColumn::CoilId, ModelColumn::Position})
        EXPECT_FALSE(models().GetColumnVisible(c)) << c;
    for (int c : {AccessoryColumn::VersionId, AccessoryColumn::AccessoryId})
        EXPECT_FALSE(accessories().GetColumnVisible(c)) << c;
    EXPECT_EQ(accessories().GetColumnWidth(AccessoryColumn::Description), 300);

    ASSERT_EQ(models().GetRowCount(), 2);
    const fw::GridRow& first = *models().GetRow(0);
    // The name starts as the position's number counted from 1, while the Position cell and the
    // accessory lines count from 0.
    EXPECT_EQ(first.GetValue(ModelColumn::Name).toString(), "1");
    // Model name and version description, joined by a space; the fixture set the description to
    // "VM".
    EXPECT_EQ(first.GetValue(ModelColumn::ChosenName).toString(), "ARV 11 3R VM");
    // The stored types are checked apart from the values, because toInt() would give the same
    // number for a 2-byte and a 4-byte integer.
    EXPECT_EQ(first.GetValue(ModelColumn::CoilId).type(), VT_I4);
    EXPECT_EQ(first.GetValue(ModelColumn::CoilId).toInt(), 111);
    EXPECT_EQ(first.GetValue(ModelColumn::Quantity).type(), VT_I2);
    EXPECT_EQ(first.GetValue(ModelColumn::Quantity).toInt(), 1);
    EXPECT_EQ(first.GetValue(ModelColumn::Position).toInt(), 0);
    // 511.126: the third decimal shows that the cell holds the price unrounded.
    EXPECT_DOUBLE_EQ(first.GetValue(ModelColumn::Price).toDouble(), 400.126 + 111);
    EXPECT_EQ(models().GetRow(1)->GetValue(ModelColumn::Name).toString(), "2");
    EXPECT_EQ(accessories().GetRowCount(), 0);   // until a model row is selected

    // One placeholder line per position.
    ASSERT_EQ(doc().m_accessoryLines.size(), 2u);
    const AccessoriModelli& line = doc().m_accessoryLines[1];
    EXPECT_EQ(line.m_nAccessoryQuantity, 0);
    EXPECT_EQ(line.m_nModelQuantity, 1);
    EXPECT_EQ(line.m_nPosition, 1);
    EXPECT_EQ(line.m_strModelText, "ARV 14 3R VM");
    EXPECT_EQ(line.m_nCoilId, 141);
    EXPECT_EQ(line.m_nVersionId, 1);
    EXPECT_EQ(line.m_nAccessoryId, -1);
    EXPECT_EQ(line.m_dPrice, -1.0);
    EXPECT_TRUE(line.m_strAccessoryCode.isEmpty());
    EXPECT_TRUE(line.m_strModelName.isEmpty());

    // Showing the page again clears the prices flag, adds no second placeholder and is no
    // change of the selection.
    doc().SetModifiedFlag(false);
    // Raised by hand, so that the check after showPage() sees it go from true to false.
    doc().m_bPricesComputed = true;
    showPage();
    EXPECT_FALSE(doc().m_bPricesComputed);
    EXPECT_EQ(doc().m_accessoryLines.size(), 2u);
    EXPECT_FALSE(doc().IsModified());
}

// A model and the accessory codes its version offers, in the order the grid lists them.
struct VersionCase {
    ChosenModel model;
    QStringList codes;
};

TEST_F(ChosenPageTest, AModelRowShowsTheAccessoriesItsVersionAllows)
{
    // Versions 1 to 10, once each. The codes are compared as ordered lists, so a change of row
    // order fails as well as a missing code. KV3H appears for the four 4-pipe models and for none
    // of the 2-pipe ones.
    const std::vector<VersionCase> cases = {
        {{"ARV 11 VM", 111, 11, 1, 2}, {"KV3S", "KV2S", "PSC10", "FG4", "PIE", "TC3V", "TCEL"}},
        {{"ARV 14 VI", 141, 14, 2, 4}, {"KV3L", "KV2L", "KV3H", "PSC10", "FG4", "PLML", "GRF", "TC3V", "TCEL"}},
        {{"ARV 12 OI", 121, 12, 3, 2}, {"KV3S", "KV2S", "PSC10", "FG4", "PLMS", "TC3V", "TCEL"}},
        {{"BRA 21 VM", 211, 21, 4, 4}, {"KV3S", "KV2S", "KV3H", "PSC10", "PIE", "TC3V", "TCEL"}},
        {{"BRA 25 OC", 251, 25, 5, 2}, {"KV3L", "KV2L", "PSC10", "PLML", "TC3V", "TCEL"}},
        {{"BRA 23 P2", 231, 23, 6, 2}, {"KV3S", "KV2S", "PSC10", "TC3V"}},
        {{"CDR 31 OC", 311, 31, 7, 4}, {"KV3S", "KV2S", "KV3H", "PSC10", "FG4", "FF6", "PLMS", "TCEL"}},
        {{"CDR 35 VM", 351, 35, 8, 2}, {"KV3L", "KV2L", "PSC10", "FG4", "PIE", "TCEL"}},
        {{"CDR 42 OC", 421, 42, 9, 4}, {"KV3S", "KV2S", "KV3H", "PSC10", "FG4", "FF6", "PLMS", "TEC10"}},
        {{"CDR 44 VI", 441, 44, 10, 2}, {"KV3L", "KV2L", "PSC10", "FG4", "GRF", "TEC10"}},
    };
    // Done before any position exists, so every price is looked up in the changed copy. Without
    // the row of accessory 110, PSC10 must show -1.0 under each version, while KV3S still finds
    // its 118.0.
    changePriceDatabase("DELETE FROM ACCESSORI WHERE IDACCESSORIO = 110;");
    std::vector<ChosenModel> chosenModels;
    for (const VersionCase& c : cases)
        chosenModels.push_back(c.model);
    addPositions(chosenModels);

    // addPositions keeps the order of its list, so case p is position p.
    for (int p = 0; p < static_cast<int>(cases.size()); ++p) {
        const VersionCase& c = cases[static_cast<size_t>(p)];
        selectPosition(p);
        EXPECT_EQ(accessoryTexts(AccessoryColumn::Code), c.codes) << "version " << c.model.versionId;
        for (int r = 0; r < accessories().GetRowCount(); ++r) {
            const fw::GridRow& row = *accessories().GetRow(r);
            // The version cell ties the rows to the current model: rows left over from the
            // position selected before would carry another version.
            EXPECT_EQ(row.GetValue(AccessoryColumn::VersionId).toInt(), c.model.versionId);
            EXPECT_EQ(row.GetValue(AccessoryColumn::Quantity).toInt(), 0);
            EXPECT_FALSE(row.GetCheck());
        }
        // The condensate pump has no price row here.
        EXPECT_EQ(accessoryRow(QStringLiteral("PSC10"))->GetValue(AccessoryColumn::Price).toDouble(), -1.0);
    }

    // The cells of one row, as read and looked up.
    selectPosition(0);
    // The loop ended on version 10, which offers KV3L but no KV3S, hence the return to position 0
    // before this lookup.
    const fw::GridRow& valve = *accessoryRow(QStringLiteral("KV3S"));
    EXPECT_EQ(valve.GetValue(AccessoryColumn::Text).toString(), "Valvola 3 vie");
    EXPECT_EQ(valve.GetValue(AccessoryColumn::Description).toString(), "Kit valvola a 3 vie con attuatore on/off 230 V.");
    EXPECT_EQ(valve.GetValue(AccessoryColumn::AccessoryId).toInt(), 101);
    EXPECT_EQ(valve.GetValue(AccessoryColumn::Price).toDouble(), 118.0);
    EXPECT_EQ(accessoryRow(QStringLiteral("FG4"))->GetValue(AccessoryColumn::Price).toDouble(), 38.5);
}

// The model id is searched for as text inside the list, not compared with its items one by one.
TEST(AccessoryFitsModel, IsASubstringTestOrEveryModel)
{
    struct Case {
        const char* list;
        int modelId;
        bool fits;
    };
    // "112" fits model 12 because the digits 12 occur in it, and models 1 and 2 for the same
    // reason; model 13 finds no match. "99" fits models 1 and 35 although neither number occurs in
    // it: that list stands for every model.
    const Case cases[] = {
        {"99", 1, true},          {"99", 35, true},        {"11,12,13", 12, true}, {"11,12,13", 14, false},
        {"112", 112, true},       {"112", 12, true},       {"112", 1, true},       {"112", 2, true},
        {"112", 13, false},       {"22,23", 1, false},     {"", 11, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AccessoryFitsModel(QString::fromLatin1(c.list), c.modelId), c.fits) << c.list << " / " << c.modelId;
}

TEST_F(ChosenPageTest, ModelIdListsAreMatchedAsTextInTheDatabase)
{
    // The feet are listed for model 112 only: a substring match for model 11 and 12 alike.
    changeProductDatabase("UPDATE [ACCESSORI PER MODELLO] SET MODELLI = '112' WHERE IDVERSIONE = 1 AND CODICE = 'PIE';"
                          "UPDATE [ACCESSORI PER MODELLO] SET MODELLI = '14' WHERE IDVERSIONE = 1 AND CODICE = 'FG4';");
    // Positions 0, 1 and 2 are models 11, 12 and 13, all of version 1, whose lists were changed
    // before the positions were made.
    addPositions({kArv1, {"ARV 12 3R", 121, 12, 1, 2}, kArv3});
    // "112" contains both 11 and 12, so PIE is offered to both. FG4 is the counter-check: "14"
    // contains neither, so it has to disappear from both.
    for (int p : {0, 1}) {
        selectPosition(p);
        EXPECT_TRUE(accessoryTexts(AccessoryColumn::Code).contains("PIE")) << p;
        EXPECT_FALSE(accessoryTexts(AccessoryColumn::Code).contains("FG4")) << p;
    }
    // 13 does not occur in "112", so the match is on the whole id and not on its first digit.
    selectPosition(2);
    EXPECT_FALSE(accessoryTexts(AccessoryColumn::Code).contains("PIE"));
}

TEST_F(ChosenPageTest, RemovingAPositionRenumbersTheLaterOnes)
{
    addPositions({kArv1, kArv3, kArv4});
    // Positions 1 and 2 get real accessory lines, so that the renumbering is tested on more than
    // placeholders. Position 0 is selected last because OnRemoveModel works on the current row.
    selectPosition(1);
    tick(QStringLiteral("KV2S"));
    selectPosition(2);
    tick(QStringLiteral("KV3H"));
    selectPosition(0);

    // Cancel keeps everything.
    services.messages->answers = {fw::IDCANCEL};
    chosen().OnRemoveModel();
    EXPECT_EQ(messageTexts().last(), "Confermare la rimozione del modello selezionato dai risultati?");
    EXPECT_EQ(doc().m_chosenNames.size(), 3);

    // Cleared just before the removal, so that the IsModified() check further down speaks for the
    // removal alone.
    doc().SetModifiedFlag(false);
    chosen().OnRemoveModel();
    EXPECT_EQ(doc().m_chosenNames, (QStringList{"ARV 13 3R VM", "ARV 14 3R VM"}));
    // Two records per position make six before the removal. The two of position 0 go, and 1, 1, 2,
    // 2 become 0, 0, 1, 1; the cooling and heating lists have to stay in step.
    for (const auto* list : {&doc().m_chosenCooling, &doc().m_chosenHeating}) {
        ASSERT_EQ(list->size(), 4u);
        std::vector<int> positions;
        for (const COILMULTIRESULT& r : *list)
            positions.push_back(r.GetInt(ChosenSlot::Position));
        EXPECT_EQ(positions, (std::vector<int>{0, 0, 1, 1}));
    }
    // The numbers alone would also fit if the wrong records had gone. Coil 131 first shows that
    // those of ARV 11 were removed.
    EXPECT_EQ(doc().m_chosenCooling[0].GetInt(ChosenSlot::CoilId), 131);
    // No line may keep the old number 2, since only positions 0 and 1 are left.
    EXPECT_TRUE(linesOf(2).empty());
    EXPECT_EQ(linesOf(0).size(), 7u);   // the lines of ARV 13, now position 0
    EXPECT_EQ(doc().m_accessoryLines.front().m_nCoilId, 131);
    EXPECT_TRUE(doc().IsModified());
    // The page is refilled.
    ASSERT_EQ(models().GetRowCount(), 2);
    EXPECT_EQ(models().GetRow(0)->GetValue(ModelColumn::ChosenName).toString(), "ARV 13 3R VM");
    EXPECT_EQ(models().GetRow(1)->GetValue(ModelColumn::Position).toInt(), 1);

    // Without a current row, nothing is removed.
    models().SetCurSel(nullptr);
    chosen().OnRemoveModel();
    EXPECT_EQ(doc().m_chosenNames.size(), 2);
}

TEST_F(ChosenPageTest, CopyingTakesThePreviousPositionsChoice)
{
    addPositions({kArv1, kArv3, kArv4});
    selectPosition(0);
    tick(QStringLiteral("KV3S"));
    tick(QStringLiteral("PIE"));

    // The first position has nothing before it.
    const auto linesBefore = doc().m_accessoryLines.size();
    chosen().OnCopyPreviousPosition();
    EXPECT_EQ(messageTexts().last(), "Funziona abilitata a partire dalla seconda posizione.");
    EXPECT_EQ(doc().m_accessoryLines.size(), linesBefore);

    // Position 1, 4 units, with the thermostat ticked already (kept, not in position 0).
    selectPosition(1);
    // Position 0 keeps its quantity of 1. With 4 here, the checks below show that copied
    // accessories take the quantity of the position they are copied to, not of the one they come
    // from.
    edit(models(), *modelRow(1), ModelColumn::Quantity, 4);
    tick(QStringLiteral("TC3V"));
    // Drops the refusal shown for the first position; otherwise the check for no message would
    // fail on it.
    services.messages->shown.clear();
    chosen().OnCopyPreviousPosition();
    EXPECT_TRUE(services.messages->shown.empty());
    // The copy adds to the ticks already there: KV3S and PIE from position 0 join TC3V. The order
    // is that of the rows, not of the ticking.
    EXPECT_EQ(tickedCodes(), (QStringList{"KV3S", "PIE", "TC3V"}));
    EXPECT_EQ(accessoryRow(QStringLiteral("KV3S"))->GetValue(AccessoryColumn::Quantity).toInt(), 4);
    // Unticked accessories keep their lines, with quantity 0, so all seven codes of the version
    // are listed.
    const std::vector<std::pair<QString, int>> expected = {
        {"KV3S", 4}, {"KV2S", 0}, {"PSC10", 0}, {"FG4", 0}, {"PIE", 4}, {"TC3V", 4}, {"TCEL", 0}};
    EXPECT_EQ(linesOf(1), expected);
    EXPECT_EQ(linesOf(0).size(), 7u);   // the previous position is untouched

    // Without a current model row the command does nothing.
    models().SetCurSel(nullptr);
    services.messages->shown.clear();
    const auto lines = doc().m_accessoryLines.size();
    chosen().OnCopyPreviousPosition();
    EXPECT_TRUE(services.messages->shown.empty());
    EXPECT_EQ(doc().m_accessoryLines.size(), lines);
}

TEST_F(ChosenPageTest, SavedLinesComeBackWithTheSelection)
{
    addPositions({kArv1, kArv4});
    selectPosition(1);
    // Set before the ticks, so the ticked accessories take 2 as their quantity, which is checked
    // again after reopening.
    edit(models(), *modelRow(1), ModelColumn::Quantity, 2);
    edit(models(), *modelRow(1), ModelColumn::Name, QStringLiteral("UTA-2"));
    tick(QStringLiteral("KV3H"));
    tick(QStringLiteral("TCEL"));
    const QString path = workspace.filePath(QStringLiteral("offer"));
    ASSERT_TRUE(doc().DoSave(path));
    // Taken before the file is opened again, as the lines the reopened selection has to match.
    const auto saved = linesOf(1);

    openSelection(path);
    // The hint fills the models grid from the reopened selection; modelRow(1) needs that row.
    showPage();
    EXPECT_EQ(linesOf(1), saved);
    const fw::GridRow& row = *modelRow(1);
    EXPECT_EQ(row.GetValue(ModelColumn::Name).toString(), "UTA-2");
    EXPECT_EQ(row.GetValue(ModelColumn::Quantity).toInt(), 2);
    // The accessories grid follows the current model row, so the saved ticks can be read only
    // after this.
    selectPosition(1);
    EXPECT_EQ(tickedCodes(), (QStringList{"KV3H", "TCEL"}));
    EXPECT_EQ(accessoryRow(QStringLiteral("KV3H"))->GetValue(AccessoryColumn::Quantity).toInt(), 2);
    // Reopening, showing the page and selecting a row only read the saved choice, so none of them
    // may count as a change.
    EXPECT_FALSE(doc().IsModified());
}

} // namespace
} // namespace fcs::test
