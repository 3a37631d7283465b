// The series and model tree: its items from the product database, and what choosing one
// does to the active selection and its form.
#include "FrameFixture.h"

#include "CMIRANTUView.h"
#include "ChildFrame.h"
#include "DocumentHints.h"
#include "MdbConnection.h"
#include "SqliteFixture.h"
#include "WorkSpaceBar.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

using fcs::test::FrameFixture;
using fcs::test::HintRecorder;

class WorkSpaceBarTest : public FrameFixture {
protected:
    QTreeWidget& tree() { return *frame().workspaceBar()->tree(); }
    // "name (id)" of each series, its models in brackets.
    static QStringList describeTree(const QTreeWidget& t)
    {
        // A series reads like "Borea (2) [BRA 12 (21), BRA 22 (22)]", with " expanded" added when
        // it is open. The ids come from the user data of the items, so one string comparison
        // covers names, ids, order and state.
        QStringList series;
        for (int i = 0; i < t.topLevelItemCount(); ++i) {
            const QTreeWidgetItem* s = t.topLevelItem(i);
            QStringList models;
            for (int k = 0; k < s->childCount(); ++k)
                models << QString("%1 (%2)").arg(s->child(k)->text(0)).arg(s->child(k)->data(0, Qt::UserRole).toInt());
            // The models and the state go in through a single arg call, so a percent sign in a
            // model name is not taken for a placeholder.
            series << QString("%1 (%2) [%3]%4")
                          .arg(s->text(0))
                          .arg(s->data(0, Qt::UserRole).toInt())
                          .arg(models.join(", "), s->isExpanded() ? " expanded" : "");
        }
        return series;
    }
    // Searches series and models alike for the whole text, so "CDR 10" does not find "CDR 10 V".
    // The result is null when nothing matches, and click() needs a real item.
    QTreeWidgetItem* item(const QString& text) { return tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0); }
    void click(QTreeWidgetItem* it)
    {
        // The mouse event goes to a point in the viewport, so the item has to be scrolled into
        // view before its rectangle is taken.
        tree().scrollToItem(it);
        QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, tree().visualItemRect(it).center());
    }
    QString productDb() const { return workspace.filePath("ARCHIVI/fcsorvane.mdb"); }
};

TEST_F(WorkSpaceBarTest, TheSampleCatalogueInItsOrderWithCollapsedSeries)
{
    ASSERT_TRUE(start());
    // No entry ends in " expanded", which is how this comparison also checks that every series
    // starts collapsed.
    EXPECT_EQ(describeTree(tree()),
              QStringList({"Arvena (1) [ARV 15 (11), ARV 25 (12), ARV 35 (13), ARV 45 (14), ARV 55 (15)]",
                           "Borea (2) [BRA 12 (21), BRA 22 (22), BRA 32 (23), BRA 42 (24), BRA 52 (25)]",
                           "Cendra EC (3) [CDR 10 (31), CDR 20 (32), CDR 30 (33), CDR 40 (34), CDR 50 (35)]",
                           "Cendra EC 0-10V (4) [CDR 10 V (41), CDR 20 V (42), CDR 30 V (43), CDR 40 V (44), "
                           "CDR 50 V (45)]"}));
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(WorkSpaceBarTest, SeriesComeByTheirOrderThenIdAndOneWithoutModelsIsALeaf)
{
    // The statements change the workspace's database before the program starts and reads it.
    // Series 4 and 9 both get order 5, so the id decides between them and 4 comes first; series 1
    // and 3 lose their models but must still be listed.
    fcs::test::CreateSqliteDatabase(productDb(),
                                    "UPDATE SERIE SET ORDINAMENTO = 5 WHERE IDSERIE = 4;"
                                    "INSERT INTO SERIE (IDSERIE, IDCATEGORIA, NOMESERIE, IMMAGINE, NASCONDIFILTRI, CURVE,"
                                    " CERTIFICATA, ORDINAMENTO, VOLT010) VALUES (9, 1, 'Senza modelli', NULL, 0, 0, 0, 5, 0);"
                                    "DELETE FROM MODELLO WHERE IDSERIE IN (1, 3);");
    ASSERT_TRUE(start());
    EXPECT_EQ(describeTree(tree()),
              QStringList({"Cendra EC 0-10V (4) [CDR 10 V (41), CDR 20 V (42), CDR 30 V (43), CDR 40 V (44), "
                           "CDR 50 V (45)]",
                           "Senza modelli (9) []", "Arvena (1) []",
                           "Borea (2) [BRA 12 (21), BRA 22 (22), BRA 32 (23), BRA 42 (24), BRA 52 (25)]",
                           "Cendra EC (3) []"}));
}

TEST_F(WorkSpaceBarTest, ADatabaseErrorShowsOneBoxAndLeavesTheItemsReadSoFar)
{
    // With MODELLO renamed, the series can still be read but their models cannot. Reading stops at
    // the first series, which is already in the tree by then, so Arvena stays without models and
    // the others never appear.
    fcs::test::CreateSqliteDatabase(productDb(), "ALTER TABLE MODELLO RENAME TO MODELLI_VECCHI;");
    ASSERT_TRUE(start());
    EXPECT_EQ(describeTree(tree()), QStringList({"Arvena (1) []"}));
    // One box for the whole failure, not one per series. This is an ASSERT because front() on the
    // next line needs an element.
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().front().startsWith(" Error: ")) << messageTexts().front().toStdString();
}

TEST_F(WorkSpaceBarTest, WithoutAProductDatabaseTheTreeIsEmpty)
{
    ASSERT_TRUE(start());
    CMIRANTUApp& app = context->theApp;
    // The pointer is set aside only while the second bar is built, as the bar reads its items
    // during construction. It is put back at once so that the rest of the running program has its
    // database again.
    CMdbConnection* productDb = app.m_pProductDb;
    app.m_pProductDb = nullptr;
    CWorkSpaceBar empty(app, frame(), 4711);
    app.m_pProductDb = productDb;
    EXPECT_EQ(empty.tree()->topLevelItemCount(), 0);
    EXPECT_EQ(empty.windowTitle(), "Serie e modelli");
}

TEST_F(WorkSpaceBarTest, ChoosingSetsTheActiveSelectionAndSendsHint1230)
{
    ASSERT_TRUE(start());
    CMIRANTUApp& app = context->theApp;
    CMIRANTUDoc* doc = activeSelection();
    ASSERT_NE(doc, nullptr);
    // Attached to the document as an additional view, it collects the hints that the document
    // sends. It is a local object, so it has to be removed from the document before the test ends.
    HintRecorder recorder;
    doc->AddView(&recorder);
    // The models can be clicked only when their series is open, and the pending events are
    // processed so that the layout is up to date before positions are taken.
    item("Borea")->setExpanded(true);
    QCoreApplication::processEvents();

    struct Case {
        const char* name;
        std::function<void()> choose;
        int series, model;
        size_t hints;
    };
    // The order of the cases matters. The second click on BRA 32 sends one hint because that item
    // is already current from the first case, so only the click counts. A series has no model, so
    // its click sets the model id to -1. The last case changes the current item without a mouse,
    // which leaves only the selection change.
    const Case cases[] = {
        // A click that changes the selection: a selection change and a click.
        {"click on a model", [&] { click(item("BRA 32")); }, 2, 23, 2},
        {"click on the same model again", [&] { click(item("BRA 32")); }, 2, 23, 1},
        {"click on a series", [&] { click(item("Borea")); }, 2, -1, 2},
        {"keyboard: next item", [&] { tree().setCurrentItem(item("BRA 12")); }, 2, 21, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.hints.clear();
        // Both values are spoiled before each choice, so the checks below pass only if this choice
        // itself resets the category to -1 and makes the document active again.
        doc->m_nCategoryId = 7;
        app.g_pActiveDoc = nullptr;
        c.choose();
        EXPECT_EQ(doc->m_nSeriesId, c.series);
        EXPECT_EQ(doc->m_nModelId, c.model);
        EXPECT_EQ(doc->m_nCategoryId, -1);
        EXPECT_EQ(app.g_pActiveDoc, doc);
        // The expected list is the same hint repeated, for example twice for a click on a series,
        // so a hint of another kind would fail as well.
        EXPECT_EQ(recorder.hints, std::vector<long>(c.hints, HINT_SERIES_CHOSEN));
    }
    EXPECT_TRUE(doc->IsModified());   // the ids are part of the selection's file
    doc->RemoveView(&recorder);

    // With every selection closed, choosing in the tree changes nothing.
    context->theApp.CloseAllDocuments();
    // The documents are closed by now, so doc must not be used any more; the checks from here on
    // look only at the application's pointer.
    QCoreApplication::processEvents();
    EXPECT_EQ(app.g_pActiveDoc, nullptr);
    click(item("Arvena"));
    EXPECT_EQ(app.g_pActiveDoc, nullptr);
    EXPECT_TRUE(messageTexts().isEmpty());
}

TEST_F(WorkSpaceBarTest, ClickingASeriesLoadsItsVersionsAndSpeedsIntoTheSelectionForm)
{
    ASSERT_TRUE(start());
    auto* form = dynamic_cast<CMIRANTUView*>(frame().activeFrame()->view());
    ASSERT_NE(form, nullptr);
    // A missing list gives an empty result, so the comparison fails with a readable message
    // instead of the test crashing.
    const auto texts = [form](int comboId) {
        QStringList items;
        const QComboBox* combo = form->controlAs<QComboBox>(comboId);
        for (int i = 0; combo && i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    };
    // Both series offer these speeds. The 0-10V series adds two entries of its own after them.
    const QStringList fixedSpeeds = {"Velocità minima", "Velocità massima", "Velocità media",
                                     "Minima, media e massima", "Tutte le velocità"};
    const struct {
        const char* series;
        QStringList versions;
        QStringList speeds;
    } cases[] = {
        {"Borea", {"A parete, solo 2 tubi", "Orizzontale canalizzabile", "Verticale con mobile"}, fixedSpeeds},
        {"Cendra EC 0-10V", {"Orizzontale canalizzabile", "Verticale da incasso"},
         fixedSpeeds + QStringList{"m3/h", "1V 2V...9.5V 10V"}},
    };
    // Both series are clicked on the same form, so the second round also shows that the lists are
    // replaced: entries left over from Borea would make the comparison fail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.series);
        click(item(c.series));
        EXPECT_EQ(form->controlAs<QLabel>(1103)->text(), c.series);
        EXPECT_EQ(texts(1153), c.versions);
        EXPECT_EQ(texts(1155), c.speeds);
    }
    EXPECT_TRUE(messageTexts().isEmpty());
}
