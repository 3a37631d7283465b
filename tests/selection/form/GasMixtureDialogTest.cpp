// The gas-mixture dialog, run by the form's mixture handler on the active selection: the
// density it writes by volume and by weight, the totals it refuses, and "Annulla".
#include "InputFormFixture.h"

#include "CGasPropertyTab.h"
#include "GridCtrl.h"
#include "ModalDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>
#include <map>

using fcs::test::InputFormTest;

namespace {

// Runs the dialog through the form's own button, so that the handler's writing to the document is
// tested too. Each test closes the dialog inside its `drive` function, with OK or Annulla, and
// checks the document after runMixture has returned, when the handler is done.
class GasMixtureDialogTest : public InputFormTest {
protected:
    // Clicks the form's mixture button (the form keeps it hidden and disabled) and lets
    // `drive` act on the dialog while it is up.
    void runMixture(const std::function<void(CGasPropertyTab&)>& drive)
    {
        auto* button = qobject_cast<QAbstractButton*>(form().control(1139));
        // click() does nothing on a disabled button, so it is enabled first; being hidden does not
        // stop a click.
        button->setEnabled(true);
        fcs::test::RunModal<CGasPropertyTab>([button] { button->click(); }, drive);
    }

    // Types `text` into the cell of `gas` in `column`, as the cell's editor hands it over.
    static void type(CGasPropertyTab& dlg, const QString& gas, int column, const QString& text)
    {
        // The row is found by the gas name, so callers do not depend on the order of the gases. An
        // unknown name is a test failure, not a silent skip.
        QAbstractItemModel* model = dlg.grid().table()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, CGasPropertyTab::COLUMN_GAS).data().toString() == gas) {
                EXPECT_TRUE(model->setData(model->index(row, column), text, Qt::EditRole)) << gas.toStdString();
                return;
            }
        ADD_FAILURE() << "no gas " << gas.toStdString();
    }
};

} // namespace

TEST_F(GasMixtureDialogTest, OpensWithTheStandardGasesByVolume)
{
    newSelection();
    runMixture([](CGasPropertyTab& dlg) {
        EXPECT_EQ(dlg.windowTitle(), "Gas");
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(dlg.control(CGasPropertyTab::IDC_VOLUMETRICO))->isChecked());
        EXPECT_FALSE(qobject_cast<QAbstractButton*>(dlg.control(CGasPropertyTab::IDC_PONDERALE))->isChecked());
        const fw::GridCtrl& grid = dlg.grid();
        ASSERT_EQ(grid.GetColumnCount(), 3);
        EXPECT_EQ(grid.GetColumnName(0), "GAS");
        EXPECT_EQ(grid.GetColumnName(1), "kg/m3");
        EXPECT_EQ(grid.GetColumnName(2), "%");
        ASSERT_EQ(grid.GetRowCount(), 21);
        // Rows count from 0, so this is the fourth gas. A new mixture starts with every density
        // filled in and, as here, a share of 0.
        EXPECT_EQ(grid.GetShownRow(3)->GetValue(0).toString(), "Ossigeno");
        EXPECT_EQ(grid.GetShownRow(3)->GetValue(1).toDouble(), 1.429);
        EXPECT_EQ(grid.GetShownRow(3)->GetValue(2).toDouble(), 0.0);
        const QAbstractItemModel* model = grid.table()->model();
        // The text as displayed, checked apart from the stored numbers above.
        EXPECT_EQ(model->index(0, 1).data().toString(), "1.784");
        EXPECT_TRUE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
        // Densities can be edited as well as shares; two of the tests below type one.
        EXPECT_TRUE(model->flags(model->index(0, 1)) & Qt::ItemIsEditable);
        dlg.OnAnnulla();
    });
}

TEST_F(GasMixtureDialogTest, OkWritesTheDensityOfAWholeMixture)
{
    struct Case {
        const char* what;
        std::map<QString, QString> percents;
        int radio;
        double density;
    };
    // By volume, the shares weight the densities: 0.5 * 1.2505 + 0.5 * 1.429 = 1.33975. By weight,
    // the result is one over the sum of share / density: 1 / (0.5 / 1.2505 + 0.5 / 1.429) =
    // 1.333804. A single gas at 100 % gives its own density either way. 0.1, 64.1 and 35.8 have no
    // exact binary form, so their sum need not be exactly 100, yet it has to be accepted. The -10
    // counts neither in the total, which stays 100, nor in the density.
    const Case cases[] = {
        {"dry air by volume", {{"Aria secca", "100"}}, CGasPropertyTab::IDC_VOLUMETRICO, 1.2928},
        {"dry air by weight", {{"Aria secca", "100"}}, CGasPropertyTab::IDC_PONDERALE, 1.2928},
        {"N2/O2 by volume", {{"Azoto", "50"}, {"Ossigeno", "50"}}, CGasPropertyTab::IDC_VOLUMETRICO, 1.33975},
        {"N2/O2 by weight", {{"Azoto", "50"}, {"Ossigeno", "50"}}, CGasPropertyTab::IDC_PONDERALE, 1.333804},
        {"total shown as 100.00", {{"Argo", "0.1"}, {"Elio", "64.1"}, {"Aria secca", "35.8"}},
         CGasPropertyTab::IDC_VOLUMETRICO, 0.001 * 1.784 + 0.641 * 0.1785 + 0.358 * 1.2928},
        {"negative share skipped", {{"Metano", "100"}, {"Etano", "-10"}}, CGasPropertyTab::IDC_VOLUMETRICO, 0.717},
    };
    for (const Case& c : cases) {
        // A new selection for each case, so that neither the density nor the modified flag carries
        // over from the one before.
        newSelection();
        ASSERT_FALSE(doc().IsModified());
        runMixture([&](CGasPropertyTab& dlg) {
            qobject_cast<QAbstractButton*>(dlg.control(c.radio))->click();
            for (const auto& [gas, percent] : c.percents)
                type(dlg, gas, CGasPropertyTab::COLUMN_PERCENT, percent);
            dlg.OnOk();
            EXPECT_FALSE(dlg.isVisible()) << c.what;
            // 1 is the result of an accepted dialog; the tests that cancel expect 0.
            EXPECT_EQ(dlg.result(), 1) << c.what;
        });
        // The tolerance is needed because 1.333804 is itself rounded to six decimals.
        EXPECT_NEAR(doc().m_dFluidDensity, c.density, 1e-6) << c.what;
        EXPECT_TRUE(doc().IsModified()) << c.what;
        EXPECT_TRUE(services.messages->shown.empty()) << c.what;
    }
}

TEST_F(GasMixtureDialogTest, RefusedMixturesLeaveTheSelectionAsItWas)
{
    struct Case {
        const char* what;
        std::map<QString, QString> percents;
        const char* density;   // typed for "Azoto", or null
        int radio;
        const char* message;
    };
    // 49 + 50 = 99, and the message shows the total with two decimals. In the second case the
    // shares do make 100, so only the density can be refused: by weight, each share is divided by
    // its gas's density, and 0 cannot be a divisor.
    const Case cases[] = {
        {"99 %", {{"Azoto", "49"}, {"Ossigeno", "50"}}, nullptr, CGasPropertyTab::IDC_VOLUMETRICO,
         "Tot. gas = 99.00"},
        {"zero density by weight", {{"Azoto", "50"}, {"Ossigeno", "50"}}, "0", CGasPropertyTab::IDC_PONDERALE,
         "Densità di \"Azoto\" non valida: deve essere maggiore di 0"},
    };
    for (const Case& c : cases) {
        newSelection();
        // The messages pile up across cases, and the check below expects exactly one.
        services.messages->shown.clear();
        runMixture([&](CGasPropertyTab& dlg) {
            qobject_cast<QAbstractButton*>(dlg.control(c.radio))->click();
            for (const auto& [gas, percent] : c.percents)
                type(dlg, gas, CGasPropertyTab::COLUMN_PERCENT, percent);
            if (c.density)
                type(dlg, "Azoto", CGasPropertyTab::COLUMN_DENSITY, c.density);
            dlg.OnOk();
            EXPECT_TRUE(dlg.isVisible()) << c.what;   // stays open for a correction
            // OK left the dialog open, so it has to be cancelled here for runMixture to return.
            dlg.OnAnnulla();
            EXPECT_EQ(dlg.result(), 0);
        });
        EXPECT_EQ(messageTexts(), QStringList({c.message})) << c.what;
        // 1.205 is the density a new selection starts with, so nothing was written.
        EXPECT_EQ(doc().m_dFluidDensity, 1.205) << c.what;
        EXPECT_FALSE(doc().IsModified()) << c.what;
    }
}

TEST_F(GasMixtureDialogTest, AnnullaWritesNothing)
{
    newSelection();
    runMixture([&](CGasPropertyTab& dlg) {
        // A complete mixture that OK would accept, giving 1.2928; the unchanged density below is
        // therefore the work of Annulla.
        type(dlg, "Aria secca", CGasPropertyTab::COLUMN_PERCENT, "100");
        // Clicks the button instead of calling OnAnnulla(), which also tests that the two are
        // connected.
        qobject_cast<QAbstractButton*>(dlg.control(CGasPropertyTab::IDC_ANNULLA))->click();
        EXPECT_EQ(dlg.result(), 0);
    });
    EXPECT_EQ(doc().m_dFluidDensity, 1.205);
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(GasMixtureDialogTest, ASharePutInByKeyboardCounts)
{
    newSelection();
    runMixture([&](CGasPropertyTab& dlg) {
        QTableView* table = dlg.grid().table();
        // A widget gets the keyboard focus only in the active window; without this, focusWidget()
        // below might not return the cell's editor.
        QApplication::setActiveWindow(&dlg);
        table->setFocus();
        table->setCurrentIndex(table->model()->index(2, CGasPropertyTab::COLUMN_PERCENT));   // "Aria secca"
        QTest::keyClick(table, Qt::Key_F2);   // opens the cell's editor
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), "0");
        // The typed text has to replace the "0" in the editor, not be added to it.
        editor->selectAll();
        QTest::keyClicks(editor, "100");
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();   // the editor hands its text over
    QApplication::processEvents();   // the editor hands its text over
        EXPECT_TRUE(dlg.isVisible());   // Enter ends the cell's edit, not the dialog
        qobject_cast<QAbstractButton*>(dlg.control(CGasPropertyTab::IDC_OK))->click();
    });
    // An exact comparison will do: one gas at 100 % gives its own density.
    EXPECT_EQ(doc().m_dFluidDensity, 1.2928);
}

TEST_F(GasMixtureDialogTest, ADensityIsEditedWithAllItsDigits)
{
    newSelection();
    runMixture([&](CGasPropertyTab& dlg) {
        QTableView* table = dlg.grid().table();
        QApplication::setActiveWindow(&dlg);
        table->setFocus();
        // Row 5 by index, because the view needs a current cell before F2 can open an editor.
        table->setCurrentIndex(table->model()->index(5, CGasPropertyTab::COLUMN_DENSITY));   // "Azoto"
        QTest::keyClick(table, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // The editor has to open with all four decimals: a shortened text would change the density
        // as soon as the edit was ended.
        EXPECT_EQ(editor->text(), "1.2505");
        // One decimal more than the density had, so rounding to four places on the way back would
        // show.
        editor->setText("1.25055");
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegate queues the commit when Enter is pressed, so the cell has the new
        // value only after the events have run.
        QApplication::processEvents();
        EXPECT_EQ(dlg.grid().GetRow(5)->GetValue(CGasPropertyTab::COLUMN_DENSITY).toDouble(), 1.25055);
        // The cell's value is all this test checks, and with no shares entered there is no mixture
        // to accept, so the dialog is cancelled.
        dlg.OnAnnulla();
    });
}
