// Writing the offer workbook: where it goes, the question before replacing a file, and the
// failures that write nothing. The sample template of the installation folder fills
// completely.
#include "OfferWorkbookFixture.h"

#include "OfficeFileChecks.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

namespace fcs::test {
namespace {

using Write = OfferWorkbookTest;

QByteArray ReadBytes(const QString& path)
{
    // A file that cannot be opened gives an empty array, so comparing with a non-empty text also
    // fails when the file is gone.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(Write, AnExistingOfferIsReplacedOnlyWhenTheUserSaysYes)
{
    addPosition(kArvena);
    // The content is deliberately not a workbook: unchanged bytes prove that the refusal left the
    // file alone, and the package check after the second write can pass only if it was replaced.
    const QString path = workspace.writeFile(QStringLiteral("EXCEL/24-117-Offerta.xlsx"), "earlier offer");

    services.messages->answers = {fw::IDNO};
    EXPECT_EQ(write(), QString());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Offerta già presente. Sovrascrivere il file?")});
    // The low four bits of a message box style hold the button set; icon and default button flags
    // lie above them and are not compared.
    EXPECT_EQ(services.messages->shown.back().style & 0x0F, unsigned(fw::MB_YESNO));
    EXPECT_EQ(ReadBytes(path), QByteArray("earlier offer"));
    EXPECT_TRUE(services.opener->opened.isEmpty());

    services.messages->answers = {fw::IDYES};
    EXPECT_EQ(write(), path);
    EXPECT_EQ(writtenSheets().size(), 1);
    EXPECT_EQ(services.opener->opened, QStringList{path});
}

TEST_F(Write, FailuresSayWhyAndWriteNothing)
{
    // The arrange function spoils one thing and runs only after the loop has restored everything,
    // so the cases do not depend on their order.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString message;
    };
    const Case cases[] = {
        {"template missing", [&] { QFile::remove(workspace.filePath(QStringLiteral("PRINT/template.xlsx"))); },
         QStringLiteral("Impossibile leggere file template")},
        {"template damaged", [&] { workspace.writeFile(QStringLiteral("PRINT/template.xlsx"), "no workbook"); },
         QStringLiteral("Impossibile leggere file template")},
        {"logo missing", [&] { QFile::remove(workspace.filePath(QStringLiteral("BMP/logo_tarvesa.jpg"))); },
         QStringLiteral("logo logo_tarvesa.jpg not found")},
        {"output folder missing", [&] { folders.output = QStringLiteral(".\\nowhere\\"); },
         QStringLiteral("Errore nel salvataggio del file excel")},
        {"offer number naming another folder", [&] { doc.m_strOfferNumber = QStringLiteral("../24-117"); },
         QStringLiteral("../24-117")},
        {"offer number making a hidden file", [&] { doc.m_strOfferNumber = QStringLiteral(".24-117"); },
         QStringLiteral("hidden")},
    };
    addPosition(kArvena);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back the template and logo that an earlier case removed or damaged. This and the
        // resets below must come before arrange, or they would undo the fault being tested.
        writeInputs();
        doc.m_strOfferNumber = QStringLiteral("24-117");
        folders.output = QStringLiteral(".\\EXCEL\\");
        services.messages->shown.clear();
        c.arrange();

        EXPECT_EQ(write(), QString());
        // ASSERT, because the next line reads the first message.
        ASSERT_EQ(messages().size(), 1);
        EXPECT_TRUE(messages()[0].contains(c.message)) << messages()[0].toStdString();
        EXPECT_EQ(QDir(workspace.filePath(QStringLiteral("EXCEL"))).entryList(QDir::Files), QStringList());
        // From EXCEL, the number "../24-117" would lead to this path one folder up, which the
        // listing of EXCEL does not cover.
        EXPECT_FALSE(QFile::exists(workspace.filePath(QStringLiteral("24-117-Offerta.xlsx"))));
        // The list is not cleared between cases, so it must stay empty over the whole loop.
        EXPECT_TRUE(services.opener->opened.isEmpty());
    }
}

TEST_F(Write, AWorkbookThatCannotBeOpenedIsNamedInAMessage)
{
    addPosition(kArvena);
    // A failing opener does not undo the write: the path is still returned and the file stays, and
    // the message tells the user where it is.
    services.opener->result = false;
    EXPECT_EQ(write(), outputPath());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("File creato :") + outputPath()});
    EXPECT_EQ(writtenSheets().size(), 1);
}

TEST_F(Write, AnEmptyExcelFolderWritesIntoTheInstallationFolder)
{
    addPosition(kArvena);
    folders.output.clear();
    // outputPath and writtenSheets look into EXCEL, so this test forms its own path and checks the
    // package directly.
    const QString path = workspace.filePath(QStringLiteral("24-117-Offerta.xlsx"));
    EXPECT_EQ(write(), path);
    EXPECT_EQ(OfficePackageProblems(path), QString());
}

TEST_F(Write, TheSampleTemplateIsFilledThroughout)
{
    // QFile::copy does not overwrite an existing file, so the fixture's small template has to go
    // first.
    QFile::remove(workspace.filePath(QStringLiteral("PRINT/template.xlsx")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(FCS_RUN_DIR "/PRINT/template.xlsx"),
                            workspace.filePath(QStringLiteral("PRINT/template.xlsx"))));
    // Positions 0 and 2 share the Arvena sheet and position 1 gets the Borea sheet, so both a
    // copied block and a second sheet are searched for leftover codes.
    const int a = addPosition(kArvena, 3);
    addPosition(kBorea, 2);
    addPosition(kArvena, 2);
    addLine(a, QStringLiteral("Valvola"), 2, 45.5);
    ASSERT_FALSE(write().isEmpty());

    const QJsonArray sheets = writtenSheets();
    ASSERT_EQ(sheets.size(), 2);
    for (const QJsonValue& sheet : sheets) {
        SCOPED_TRACE(sheet[QStringLiteral("name")].toString().toStdString());
        const QJsonObject cells = sheet[QStringLiteral("cells")].toObject();
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            const QString value = it.value()[QStringLiteral("value")].toString();
            // A code counts as left over anywhere in the text, not just at its start. Cells that
            // hold no text read as empty and pass.
            EXPECT_FALSE(value.contains(QLatin1String("/v")) || value.contains(QLatin1String("/d")))
                << it.key().toStdString() << " " << value.toStdString();
        }
        EXPECT_EQ(sheet[QStringLiteral("pictures")].toArray().size(), 1);
    }
    EXPECT_EQ(text(sheets[0], 23, 2), QStringLiteral("Pos 0"));
    EXPECT_EQ(text(sheets[1], 23, 2), QStringLiteral("Pos 1"));

    // A winter field of a record that has no winter record cannot be formed: said (after the
    // small product database's own complaints), and nothing written.
    doc.m_chosenHeating.pop_back();
    // With the earlier workbook still there, the write could stop at the question about replacing
    // it, and the last check would find the old file.
    QFile::remove(outputPath());
    services.messages->shown.clear();
    // The three positions made 3 + 2 + 2 = 7 cooling records, which now face 6 heating records.
    EXPECT_EQ(write(), QString());
    // ASSERT, because last() must not be called on an empty list.
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains(QStringLiteral("do not match"))) << messages().last().toStdString();
    EXPECT_FALSE(QFile::exists(outputPath()));
}

} // namespace
} // namespace fcs::test
