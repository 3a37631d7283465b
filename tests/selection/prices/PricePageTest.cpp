// The offer and prices page inside the input form on the sample catalogue: positions made on
// the results page, accessories ticked on the chosen-models page, prices from the sample
// price list (ARV 11 with coil 111 costs 713, ARV 12 with coil 121 805, the valve kit KV3S
// 118 and the filter FG4 38.50, all in version 1).
#include "CPriceTabView.h"
#include "ChosenPageFixture.h"
#include "DocumentHints.h"
#include "ExchangeNumber.h"
#include "LocaleNumber.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <map>
#include <set>

namespace fcs::test {
namespace {

// The first number is the coil id, which the result records carry in slot 93; the price checks
// tell the two models apart by it.
const ChosenModel kArv1 = {"ARV 11 3R", 111, 11, 1, 2};
const ChosenModel kArv2 = {"ARV 12 3R", 121, 12, 1, 2};
// The edits of discounts 1 to 4, in that order; netPrices pairs them with its list by index.
constexpr int kDiscounts[] = {1157, 1158, 1159, 1160};

// Drives the page by control id with real clicks and keystrokes, so that its own handlers do the
// work, and checks the outcome in both the controls and the document.
class PricePageTest : public ChosenPageTest {
protected:
    PricePageTest()
    {
        // Set before the selection is made, so that all that follows sees the Italian separators
        // the tests expect, as in 1.674,50.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        context.pages.offer = [this] { return new CPriceTabView(&price); };
        newSelection();
        doc().m_strVersionDescription = QStringLiteral("VM");
        // The sample price list holds the expected prices under version 1.
        doc().m_nVersionId = 1;
        // Starts unmodified, so that a test can tell whether the page itself changed the
        // selection.
        doc().SetModifiedFlag(false);
    }
    // The default locale belongs to the whole process and would otherwise leak into later tests.
    ~PricePageTest() override { QLocale::setDefault(QLocale::c()); }

    CPriceTabView& offer() const
    {
        // Looked up on each call and not kept, so the helpers still work after a test has reopened
        // a selection.
        auto* page = dynamic_cast<CPriceTabView*>(form().page(2));
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // Goes through the document's view update, which makes the page read the document into its
    // controls.
    void showOffer() { doc().UpdateAllViews(nullptr, HINT_OFFER_PAGE); }
    QLineEdit* field(int id) const { return offer().controlAs<QLineEdit>(id); }
    QString text(int id) const { return field(id)->text(); }
    bool enabled(int id) const { return offer().control(id)->isEnabled(); }
    bool checked(int id) const { return offer().controlAs<QAbstractButton>(id)->isChecked(); }
    void click(int id) { offer().controlAs<QAbstractButton>(id)->click(); }
    // The user replaces the text of an edit by typing.
    void type(int id, const QString& entry)
    {
        QLineEdit* edit = field(id);
        // Key events make the edit emit textEdited, which setText does not. An empty entry leaves
        // the edit empty after the Backspace.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, entry);
    }
    // Net prices with the discounts typed in.
    void netPrices(const QStringList& discounts)
    {
        // The net mode comes first: in list mode the discount edits are disabled and would take no
        // keys.
        click(1187);
        for (int i = 0; i < 4; ++i)
            type(kDiscounts[i], discounts[i]);
    }
    // ARV 11 with KV3S and FG4 ticked, and ARV 12 without accessories.
    void chooseTwoModels()
    {
        addPositions({kArv1, kArv2});
        // Ticks go to the selected position, so ARV 12 at position 1 stays without accessories.
        selectPosition(0);
        tick(QStringLiteral("KV3S"));
        tick(QStringLiteral("FG4"));
        services.messages->shown.clear();   // the results page's questions
        showOffer();
    }
};

TEST_F(PricePageTest, InitialStateAndTexts)
{
    const std::pair<int, const char*> texts[] = {
        {1181, "Data"}, {1185, "Numero offerta"}, {1192, "Tipo di prezzo"}, {1186, "Prezzo di listino"},
        {1187, "Prezzo netto"}, {1188, "Sconto 1 %"}, {1191, "Sconto 4 %"}, {1194, "Prezzo totale"},
        {1193, "Prezzo netto totale"}, {1195, "Calcola prezzo totale"}, {1208, "Stampa disegno con dimensioni di ingombro"},
    };
    // Captions are read by kind of control. An id added to the table must be a label, a group box
    // or a button, since the last cast is used unchecked.
    for (const auto& [id, expected] : texts) {
        QWidget* control = offer().control(id);
        const QString shown = qobject_cast<QLabel*>(control)          ? qobject_cast<QLabel*>(control)->text()
                              : qobject_cast<QGroupBox*>(control)     ? qobject_cast<QGroupBox*>(control)->title()
                                                                      : qobject_cast<QAbstractButton*>(control)->text();
        EXPECT_EQ(shown, QString::fromUtf8(expected)) << id;
    }
    // The edit names its discount itself, for assistive tools that read the edit and not the label
    // beside it.
    EXPECT_EQ(field(1159)->accessibleName(), QStringLiteral("Sconto 3 %"));
    for (int id = 1204; id <= 1208; ++id)
        EXPECT_TRUE(checked(id)) << id;
    for (int option = 0; option < CPriceTabView::PrintOptionCount; ++option)
        EXPECT_EQ(offer().printOption(CPriceTabView::PrintOption(option)), 1);
    EXPECT_FALSE(enabled(1202));
    EXPECT_FALSE(enabled(1209));
    EXPECT_TRUE(offer().control(1139)->isHidden());
    EXPECT_TRUE(offer().control(1140)->isHidden());
    EXPECT_EQ(offer().wordProcessorPlace(), offer().control(1210));
    EXPECT_EQ(offer().createWordButton(), offer().control(1202));

    // A print option is the page's own: unticking it changes the option, not the selection.
    click(1206);
    EXPECT_EQ(offer().printOption(CPriceTabView::EconomicOffer), 0);
    showOffer();
    // Showing the page again must not put the option back to its initial state.
    EXPECT_FALSE(checked(1206));
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(PricePageTest, ShowingThePageWithoutPositions)
{
    showOffer();
    // With no position there is nothing to price, so the button is off.
    EXPECT_FALSE(enabled(1195));
    EXPECT_TRUE(checked(1186));
    EXPECT_FALSE(checked(1187));
    for (int id : kDiscounts)
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_EQ(text(1156), QStringLiteral("1"));
    EXPECT_EQ(text(1152), QLocale().toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy")));
    // Not priced: no totals to show, none to type.
    EXPECT_EQ(text(1161), QString());
    EXPECT_TRUE(field(1161)->isReadOnly());

    // Run anyway: nothing to price, but the prices are computed.
    doc().m_dListTotal = 5;
    // Called directly, because click() does nothing on a disabled button. The total of 5 set
    // before shows that the run really overwrites it.
    offer().OnCalculateTotalPrice();
    EXPECT_EQ(doc().m_dListTotal, 0.0);
    EXPECT_EQ(doc().m_dNetTotal, 0.0);
    EXPECT_TRUE(doc().m_bPricesComputed);
    EXPECT_TRUE(doc().IsModified());
    // A computed total of zero is shown as a number, while a total not yet computed is an empty
    // edit.
    EXPECT_EQ(text(1161), QStringLiteral("0,00"));
    EXPECT_FALSE(field(1161)->isReadOnly());
}

TEST_F(PricePageTest, ShowingThePageInNetModeShowsTheDocument)
{
    chooseTwoModels();
    // The values are written straight into the document, so only the refresh in showOffer can
    // bring them to the controls.
    doc().m_wNetPrice = 1;
    doc().m_dDiscount2 = 12.5;
    doc().m_dNetTotal = 1234.5678;
    doc().m_bPricesComputed = true;
    doc().m_strCustomer = QStringLiteral("Rossi S.p.A.");
    doc().m_offerDate = fw::OleDateTime::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(9, 15)));
    showOffer();
    EXPECT_TRUE(enabled(1195));
    EXPECT_TRUE(checked(1187));
    EXPECT_FALSE(checked(1186));
    for (int id : kDiscounts)
        EXPECT_TRUE(enabled(id)) << id;
    // Discounts are shown with a decimal point even under the Italian locale, unlike the totals.
    EXPECT_EQ(text(1158), QStringLiteral("12.5"));
    EXPECT_EQ(text(1162), QStringLiteral("1.234,57"));   // two decimals in the user's locale
    EXPECT_EQ(text(1154), QStringLiteral("Rossi S.p.A."));
    EXPECT_EQ(text(1152), QStringLiteral("05/03/2024"));
}

TEST_F(PricePageTest, NetPricesOfTheSampleOffer)
{
    chooseTwoModels();
    netPrices({"10", "5", "0", "20"});
    click(1195);
    // List: 713 + 118 + 38.5 + 805. Net: the accessories less 20 %, then 10 % of the list
    // total off, then 5 %.
    const double list = 713 + 118 + 38.5 + 805;
    // The accessories come to 156.5 * 0.8 = 125.2, which with the models' 1518 makes 1643.2.
    // Discount 1 is 10 % of the full list total, 167.45, leaving 1475.75; discount 2 then takes 5
    // % of that remainder, giving 1401.9625. Taking discount 1 from 1643.2 instead would give
    // another result.
    const double net = ((713 + 805 + (118 + 38.5) * 0.8) - list * 0.10) * 0.95;
    EXPECT_DOUBLE_EQ(doc().m_dListTotal, list);
    EXPECT_DOUBLE_EQ(doc().m_dNetTotal, net);
    EXPECT_EQ(text(1161), QStringLiteral("1.674,50"));
    EXPECT_EQ(text(1162), fw::FormatLocaleNumber(doc().m_dNetTotal, 2));
    EXPECT_EQ(doc().m_wNetPrice, 1);
    EXPECT_TRUE(doc().m_bPricesComputed);
    EXPECT_TRUE(doc().IsModified());
    EXPECT_EQ(messageTexts(), QStringList());

    // The prices used, written back (the records held the prices of the calculation).
    for (const COILMULTIRESULT& r : doc().m_chosenCooling)
        EXPECT_EQ(r.GetDouble(98), r.GetInt(93) == 111 ? 713.0 : 805.0);
    std::map<QString, std::set<double>> accessoryPrices;   // code -> the prices its lines carry
    for (const AccessoriModelli& line : doc().m_accessoryLines)
        accessoryPrices[line.m_strAccessoryCode].insert(line.m_dPrice);
    // A set with one element means that all lines of this code carry the same price.
    EXPECT_EQ(accessoryPrices[QStringLiteral("KV3S")], std::set<double>{118.0});
    EXPECT_EQ(accessoryPrices[QStringLiteral("FG4")], std::set<double>{38.5});
}

TEST_F(PricePageTest, ListPricesIgnoreDiscountsOneToThree)
{
    chooseTwoModels();
    netPrices({"10", "5", "3", "20"});
    // Back to list prices with the discounts already typed, so they are present but must not
    // count.
    click(1186);
    EXPECT_FALSE(enabled(1157));
    click(1195);
    EXPECT_DOUBLE_EQ(doc().m_dListTotal, 1674.5);
    // Discount 4 still applies to the accessories: 1518 + 125.2 = 1643.2.
    EXPECT_DOUBLE_EQ(doc().m_dNetTotal, 713 + 805 + (118 + 38.5) * 0.8);
    EXPECT_EQ(doc().m_wNetPrice, 0);
}

TEST_F(PricePageTest, PositionsNeverShownOnTheChosenModelsPageArePriced)
{
    // The false keeps the chosen-models page from being shown, so no accessory lines exist yet, as
    // the next assertion confirms.
    addPositions({kArv1, kArv2}, false);
    ASSERT_TRUE(doc().m_accessoryLines.empty());
    doc().SetModifiedFlag(false);
    showOffer();
    // Making the missing lines is not a change by the user, so the selection stays unmodified.
    EXPECT_FALSE(doc().IsModified());
    // One line for each position, with accessory id -1 and quantity 0 because no accessory is
    // chosen.
    ASSERT_EQ(doc().m_accessoryLines.size(), 2u);
    for (int p : {0, 1}) {
        const AccessoriModelli& line = doc().m_accessoryLines[size_t(p)];
        EXPECT_EQ(line.m_nPosition, p);
        EXPECT_EQ(line.m_nModelQuantity, 1);
        EXPECT_EQ(line.m_nAccessoryQuantity, 0);
        EXPECT_EQ(line.m_nAccessoryId, -1);
    }
    EXPECT_TRUE(enabled(1195));
    click(1195);
    EXPECT_DOUBLE_EQ(doc().m_dListTotal, 713 + 805);

    // The chosen-models page then finds the lines a refresh would have made.
    const auto lines = doc().m_accessoryLines;
    showPage();
    // ASSERT, because the loop indexes both lists by the same i.
    ASSERT_EQ(doc().m_accessoryLines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(doc().m_accessoryLines[i].m_nCoilId, lines[i].m_nCoilId);
        EXPECT_EQ(doc().m_accessoryLines[i].m_strModelText, lines[i].m_strModelText);
    }
}

TEST_F(PricePageTest, AnEntryThatDoesNotParseStopsTheCalculation)
{
    chooseTwoModels();
    netPrices({"10", "5", "0", "20"});
    click(1195);
    const double list = doc().m_dListTotal;
    const double net = doc().m_dNetTotal;
    // Discounts take a decimal point, so "5,5" is refused; 31/02/2024 has the right form but names
    // no existing day.
    const struct {
        int id;
        const char* entry;
        const char* prompt;
    } cases[] = {
        {1158, "5,5", "Please enter a number in \"Sconto 2 %\"."},
        {1160, "", "Please enter a number in \"Sconto 4 %\"."},
        {1152, "31/02/2024", "Please enter a date in \"Data\"."},
        {1152, "domani", "Please enter a date in \"Data\"."},
    };
    for (const auto& c : cases) {
        // Kept so that the round can put the entry right and leave the page ready for the next
        // case.
        const QString good = text(c.id);
        type(1157, QStringLiteral("50"));   // taken: the totals go until a calculation gives them again
        type(c.id, QString::fromUtf8(c.entry));
        services.messages->shown.clear();
        click(1195);
        // Exactly one message, naming the field at fault.
        EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.prompt)}) << c.entry;
        EXPECT_FALSE(doc().m_bPricesComputed) << c.entry;
        EXPECT_EQ(doc().m_dNetTotal, 0.0) << c.entry;
        EXPECT_EQ(text(c.id), QString::fromUtf8(c.entry));   // left for the user to correct
        type(c.id, good);
        type(1157, QStringLiteral("10"));
        click(1195);
        // Exact equality is meant: the same entries must give the same totals again, with nothing
        // left over from the 50 % or the refused entry.
        EXPECT_EQ(doc().m_dListTotal, list) << c.entry;
        EXPECT_EQ(doc().m_dNetTotal, net) << c.entry;
    }
    type(1157, QStringLiteral("x"));   // not taken: the totals stay
    click(1195);
    // Here no valid change came before the refused one, so the stopped calculation leaves the
    // earlier result in place.
    EXPECT_TRUE(doc().m_bPricesComputed);
    EXPECT_EQ(doc().m_dNetTotal, net);
}

TEST_F(PricePageTest, RadiosChangeTheModeAndClearTheTotalsWithoutRecomputing)
{
    chooseTwoModels();
    // Net comes first because the page starts in list mode; in this order each click is a real
    // change of mode.
    for (const int radio : {1187, 1186}) {
        click(1195);
        ASSERT_TRUE(doc().m_bPricesComputed);
        // Cleared after the calculation, so that the flag checked below can only come from the
        // radio.
        doc().SetModifiedFlag(false);
        click(radio);
        EXPECT_EQ(doc().m_wNetPrice, radio == 1187 ? 1 : 0);
        EXPECT_EQ(enabled(1159), radio == 1187);
        EXPECT_FALSE(doc().m_bPricesComputed);
        EXPECT_EQ(doc().m_dListTotal, 0.0);
        EXPECT_EQ(doc().m_dNetTotal, 0.0);
        EXPECT_EQ(text(1161), QString());
        EXPECT_EQ(text(1162), QString());
        EXPECT_TRUE(doc().IsModified());
    }
    // The same mode again changes nothing.
    click(1195);
    // The list radio is already checked after the loop, so this click must not discard the totals
    // just computed.
    click(1186);
    EXPECT_TRUE(doc().m_bPricesComputed);

    // A screen reader toggles the radio rather than clicking it.
    offer().controlAs<QAbstractButton>(1187)->toggle();
    // toggle() emits toggled but not clicked, so the mode has to follow the former.
    EXPECT_EQ(doc().m_wNetPrice, 1);
    EXPECT_TRUE(enabled(1157));
    EXPECT_FALSE(doc().m_bPricesComputed);
}

TEST_F(PricePageTest, EntriesGoIntoTheSelectionAsTyped)
{
    showOffer();
    const struct {
        int id;
        const char* entry;
        std::function<bool(const CMIRANTUDoc&)> taken;
    } cases[] = {
        {1153, "Rif. 7", [](const CMIRANTUDoc& d) { return d.m_strReference == QStringLiteral("Rif. 7"); }},
        {1154, "Bianchi & Figli", [](const CMIRANTUDoc& d) { return d.m_strCustomer == QStringLiteral("Bianchi & Figli"); }},
        {1155, "Verdi", [](const CMIRANTUDoc& d) { return d.m_strAgent == QStringLiteral("Verdi"); }},
        {1156, "2024/15", [](const CMIRANTUDoc& d) { return d.m_strOfferNumber == QStringLiteral("2024/15"); }},
        {1152, "05/03/2024", [](const CMIRANTUDoc& d) { return d.m_offerDate.toDateTime().date() == QDate(2024, 3, 5); }},
        // A priced offer's total may be typed over, in the user's locale or the C notation.
        {1161, "1.099,5", [](const CMIRANTUDoc& d) { return d.m_dListTotal == 1099.5; }},
        {1162, "980.25", [](const CMIRANTUDoc& d) { return d.m_dNetTotal == 980.25; }},
    };
    // The totals are read-only until prices are computed, and without positions the button is
    // disabled, hence the direct call.
    offer().OnCalculateTotalPrice();
    for (const auto& c : cases) {
        // Cleared for each entry, so that every field has to mark the selection as modified by
        // itself.
        doc().SetModifiedFlag(false);
        type(c.id, QString::fromUtf8(c.entry));
        EXPECT_TRUE(c.taken(doc())) << c.id;
        EXPECT_TRUE(doc().IsModified()) << c.id;
    }
    // The discount edit takes keys only in net mode.
    click(1187);
    doc().SetModifiedFlag(false);
    type(1160, QStringLiteral("7.5"));
    EXPECT_EQ(doc().m_dDiscount4, 7.5);
    EXPECT_TRUE(doc().IsModified());
    doc().SetModifiedFlag(false);
    // Moves the cursor to the end without selecting, so the x is appended and the edit holds
    // "7.5x".
    field(1160)->end(false);
    QTest::keyClicks(field(1160), QStringLiteral("x"));   // not a number: the document keeps 7.5
    EXPECT_EQ(doc().m_dDiscount4, 7.5);
    EXPECT_FALSE(doc().IsModified());
    // A bad entry is not reported while typing; the prompt comes only with a calculation.
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(PricePageTest, SaveAndReopenKeepTheOffer)
{
    chooseTwoModels();
    type(1153, QStringLiteral("Rif. 7"));
    type(1154, QStringLiteral("Bianchi"));
    type(1155, QStringLiteral("Verdi"));
    type(1156, QStringLiteral("A-15"));
    type(1152, QStringLiteral("05/03/2024"));
    netPrices({"10", "5", "2.5", "20"});
    click(1195);
    // Copied before the reopening, after which doc() holds what was read from the file.
    const double list = doc().m_dListTotal;
    const double net = doc().m_dNetTotal;
    const QString path = workspace.filePath(QStringLiteral("offer"));
    ASSERT_TRUE(doc().DoSave(path));

    openSelection(path);
    // The computed state is saved too, so the totals can be shown without a new calculation.
    EXPECT_TRUE(doc().m_bPricesComputed);
    showOffer();
    EXPECT_TRUE(checked(1187));
    const std::pair<int, QString> shown[] = {
        {1153, "Rif. 7"}, {1154, "Bianchi"}, {1155, "Verdi"}, {1156, "A-15"}, {1152, "05/03/2024"},
        {1157, "10"}, {1158, "5"}, {1159, "2.5"}, {1160, "20"},
        {1161, fw::FormatLocaleNumber(list, 2)}, {1162, fw::FormatLocaleNumber(net, 2)},
    };
    for (const auto& [id, expected] : shown)
        EXPECT_EQ(text(id), expected) << id;
    // Compares the stored value itself, since the text above shows only two decimals.
    EXPECT_EQ(doc().m_dNetTotal, net);
    // Neither loading nor showing the offer counts as a change.
    EXPECT_FALSE(doc().IsModified());
}

} // namespace
} // namespace fcs::test
