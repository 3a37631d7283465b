// The operations by dispatch id reach the named methods.
#include "QtPrinters.h"
#include "DispatchTable.h"
#include "DocxFixture.h"
#include "TempWorkspace.h"
#include "TextControl.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace fcs::wordproc;
using namespace fcs::test;

TEST(Dispatch, EveryOperationOfTheOfferPageHasItsId)
{
    QSet<int> ids;
    for (const DispatchEntry& e : dispatchTable())
        ids.insert(e.id);
    for (int id : {99, 65, 286, 130, 31, 30, 32, 120, 268, 159, 119, 100, 90, 285})
        EXPECT_TRUE(ids.contains(id)) << id;
}

TEST(Dispatch, AnOfferFillDrivenByIds)
{
    TempWorkspace ws;
    const QString path = WriteDocx(ws.filePath("testa.docx"),
                                   {.body = Paragraph({"Data: /v26/]"})
                                       + "<w:tbl><w:tblGrid><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr><w:tc><w:p><w:r>"
                                         "<w:t>[TAG]</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>"});
    TextControl tx;
    using K = DispatchKind;
    EXPECT_EQ(invoke(tx, kDispLoad, K::Method, {path, 0, 13, 0}), QVariant(0));
    invoke(tx, kDispEditMode, K::PropertyPut, {0});
    const int pos = invoke(tx, kDispFind, K::Method, {QStringLiteral("/v"), 0, 24}).toInt();
    const int end = invoke(tx, kDispFind, K::Method, {QStringLiteral("/]"), pos + 1, 24}).toInt();
    invoke(tx, kDispSelStart, K::PropertyPut, {pos});
    invoke(tx, kDispSelLength, K::PropertyPut, {end - pos + 2});
    EXPECT_EQ(invoke(tx, kDispSelText, K::PropertyGet, {}), QVariant(QStringLiteral("/v26/]")));
    invoke(tx, kDispSelText, K::PropertyPut, {QStringLiteral("01/02/2025")});
    invoke(tx, kDispSelStart, K::PropertyPut, {invoke(tx, kDispFind, K::Method, {QStringLiteral("[TAG]"), 0, 24})});
    const QVariant table = invoke(tx, kDispTableAtCaret, K::PropertyGet, {});
    EXPECT_EQ(table, QVariant(1));
    EXPECT_EQ(invoke(tx, kDispTableInsertRows, K::Method, {2, 1}), QVariant(true));
    invoke(tx, kDispTableGoToCell, K::Method, {table, 2, 1});
    invoke(tx, kDispSelText, K::PropertyPut, {QStringLiteral("row two")});
    invoke(tx, kDispTableCellText, K::PropertyPut, {table, 1, 1, QStringLiteral("row one")});
    EXPECT_EQ(tx.text(), QStringLiteral("Data: 01/02/2025\nrow one\nrow two\n\n"));
    EXPECT_EQ(invoke(tx, kDispSave, K::Method, {ws.filePath("out.docx"), 0, 13, 0}), QVariant(0));
    EXPECT_TRUE(tx.load(ws.filePath("out.docx")));
    EXPECT_EQ(tx.text(), QStringLiteral("Data: 01/02/2025\nrow one\nrow two\n\n"));
}

TEST(Dispatch, UnknownIdsAndWrongArgumentsChangeNothing)
{
    TextControl tx;
    const QString before = tx.text();
    EXPECT_FALSE(invoke(tx, 4242, DispatchKind::Method, {}).isValid());
    EXPECT_EQ(tx.lastFailure(), Failure::InvalidArgument);
    EXPECT_FALSE(invoke(tx, kDispSelText, DispatchKind::Method, {QStringLiteral("x")}).isValid());
    EXPECT_FALSE(invoke(tx, kDispSelText, DispatchKind::PropertyPut, {}).isValid());
    EXPECT_TRUE(tx.lastError().contains(QStringLiteral("takes 1 arguments"))) << tx.lastError().toStdString();
    EXPECT_EQ(tx.text(), before);
}
