// Saving the offer: the Word file and the PDF in their folders, the questions before a file
// is replaced, the checks of each file and the opening of the Word file. LibreOffice is
// stood in for by a script that writes a small PDF (or fails), so these tests stay quick.
#include "DocxFixture.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"
#include "TextControl.h"
#include "WordOfferSave.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using fcs::test::Paragraph;
using fcs::test::ScopedRecordingServices;
using fcs::test::TempWorkspace;
using fcs::test::WriteDocx;
using fcs::wordproc::TextControl;

namespace {

// Compared as whole texts with what the save asks, so a change of wording there has to be repeated
// here.
const QString kQuestionWord = QStringLiteral("Offerta WORD già presente. Sovrascrivere il file?");
const QString kQuestionPdf = QStringLiteral("Offerta PDF già presente. Sovrascrivere il file?");

// Each test gets its own folder, a loaded document and settings that make both files succeed. A
// test spoils one setting or puts a file in the way, calls save(), then compares the outcome flags
// with the files on disk and the recorded messages and openings.
class WordOfferSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(ws.path()).mkpath("docs/WORD"));
        ASSERT_TRUE(QDir(ws.path()).mkpath("docs/PDF"));
        ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("built.docx"), {.body = Paragraph({"Offerta costruita"})})));
        settings.wordFolder = ws.filePath("docs/WORD/");
        settings.pdfFolder = ws.filePath("docs/PDF/");
        settings.pdfProgram = fakeOffice("while [ $# -gt 0 ]; do [ \"$1\" = --outdir ] && out=$2; shift; done\n"
                                         "printf '%%PDF-1.4 offer\\n' > \"$out/document.pdf\"");
    }

    // Writes to the same path on every call, so a test's own script replaces the one from SetUp.
    QString fakeOffice(const QByteArray& body)
    {
        const QString path = ws.writeFile(QStringLiteral("bin/soffice"), "#!/bin/sh\n" + body + "\n");
        // setPermissions replaces the whole set: the shell needs read as well as execute, and
        // write lets a later call replace the script.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // The default number matches word() and pdf(); a test using another number must spell out its
    // own paths.
    offer::OfferSaveOutcome save(const QString& number = QStringLiteral("2024-17"))
    {
        return offer::SaveWordOffer(tx, number, settings, nullptr);
    }
    QString word() const { return ws.filePath("docs/WORD/2024-17-Offerta.docx"); }
    QString pdf() const { return ws.filePath("docs/PDF/2024-17-Offerta.pdf"); }
    QStringList questions() const
    {
        QStringList asked;
        // The low four bits of a style hold its button set, so the mask drops any icon flag: 0x24
        // is counted as 0x04, yes/no.
        for (const auto& m : services.messages->shown)
            if ((m.style & 0x0F) == fw::MB_YESNO)
                asked << m.text;
        return asked;
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        // A file that is missing or can't be opened reads as empty, so a "differs from the old
        // text" check passes for a deleted file too.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempWorkspace ws;
    ScopedRecordingServices services;
    TextControl tx;
    offer::OfferSaveSettings settings;
};

} // namespace

TEST_F(WordOfferSave, WritesBothFilesAndOpensTheWordFile)
{
    const offer::OfferSaveOutcome outcome = save();
    EXPECT_TRUE(outcome.wordSaved && outcome.pdfSaved && outcome.wordOpened);
    // A second control reads the file back, so the check is on what reached the disk and not on
    // the text still held in tx.
    TextControl back;
    ASSERT_TRUE(back.load(word()));
    EXPECT_EQ(back.text(), "Offerta costruita\n");
    EXPECT_TRUE(contents(pdf()).startsWith("%PDF"));
    EXPECT_TRUE(services.messages->shown.empty());
    EXPECT_EQ(services.opener->opened, QStringList{word()});
}

TEST_F(WordOfferSave, AsksBeforeReplacingEitherFile)
{
    struct Case {
        // Used up in the order of asking, Word first and then PDF.
        std::deque<int> answers;
        bool wordReplaced;
        bool pdfReplaced;
        // Refusing the PDF is what stops the opening: with No and Yes the old Word file is still
        // opened, with Yes and No the new one is not.
        bool opened;
    };
    const Case cases[] = {
        {{fw::IDYES, fw::IDYES}, true, true, true},
        {{fw::IDNO, fw::IDYES}, false, true, true},
        {{fw::IDYES, fw::IDNO}, true, false, false},
        {{fw::IDNO, fw::IDNO}, false, false, false},
    };
    for (const Case& c : cases) {
        // Both files are put back each round; otherwise one replaced in an earlier case would
        // spoil the comparison with the old text.
        ws.writeFile("docs/WORD/2024-17-Offerta.docx", "old word");
        ws.writeFile("docs/PDF/2024-17-Offerta.pdf", "old pdf");
        services.messages->shown.clear();
        services.messages->answers = c.answers;
        services.opener->opened.clear();
        save();
        // Both questions come in every case, so a No for the Word file does not end the save.
        EXPECT_EQ(questions(), (QStringList{kQuestionWord, kQuestionPdf}));
        EXPECT_EQ(contents(word()) != "old word", c.wordReplaced);
        EXPECT_EQ(contents(pdf()) != "old pdf", c.pdfReplaced);
        EXPECT_EQ(services.opener->opened.size(), c.opened ? 1 : 0);
    }
}

TEST_F(WordOfferSave, EachFailureNamesItsFileAndNothingIsReportedAsDone)
{
    // no Word folder: the PDF is still made, and no Word file is opened
    settings.wordFolder = ws.filePath("docs/missing/");
    offer::OfferSaveOutcome outcome = save();
    EXPECT_FALSE(outcome.wordSaved);
    EXPECT_TRUE(outcome.pdfSaved);
    EXPECT_FALSE(outcome.wordOpened);
    ASSERT_EQ(services.messages->shown.size(), 1u);
    EXPECT_TRUE(services.messages->shown[0].text.contains("2024-17-Offerta.docx"));
    EXPECT_TRUE(services.messages->shown[0].text.contains("does not exist"));
    EXPECT_TRUE(services.opener->opened.isEmpty());

    // no LibreOffice: the Word file is saved and opened, the PDF named as not made
    services.messages->shown.clear();
    settings.wordFolder = ws.filePath("docs/WORD/");
    settings.pdfProgram = ws.filePath("bin/no-such-office");
    // The first save made this PDF. Left in place, it would bring up the replace question and
    // defeat the check that no PDF exists.
    QFile::remove(pdf());
    outcome = save();
    EXPECT_TRUE(outcome.wordSaved);
    EXPECT_FALSE(outcome.pdfSaved);
    EXPECT_FALSE(QFile::exists(pdf()));
    ASSERT_EQ(services.messages->shown.size(), 1u);
    EXPECT_TRUE(services.messages->shown[0].text.contains("2024-17-Offerta.pdf"));
    EXPECT_TRUE(services.messages->shown[0].text.contains("LibreOffice is not installed"));
    // The list was not cleared between the saves, so a single entry also shows that the first one
    // opened nothing.
    EXPECT_EQ(services.opener->opened, QStringList{word()});
}

TEST_F(WordOfferSave, AFailedConversionKeepsTheExistingPdf)
{
    ws.writeFile("docs/PDF/2024-17-Offerta.pdf", "old pdf");
    settings.pdfProgram = fakeOffice("echo 'Error: source file could not be loaded' >&2\nexit 1");
    const offer::OfferSaveOutcome outcome = save();
    EXPECT_FALSE(outcome.pdfSaved);
    EXPECT_EQ(contents(pdf()), "old pdf");
    ASSERT_FALSE(services.messages->shown.empty());
    // Only the last message is checked, since the question about the existing PDF can be in the
    // list too.
    EXPECT_TRUE(services.messages->shown.back().text.contains("could not convert"));
}

TEST_F(WordOfferSave, AnOfferNumberThatIsNoFileNameWritesNothing)
{
    // "../x" would land in docs, "a/b" in a subfolder; ".." and the empty number are refused even
    // though adding "-Offerta.docx" would give a possible file name.
    for (const char* number : {"../x", "a/b", "..", ""}) {
        services.messages->shown.clear();
        const offer::OfferSaveOutcome outcome = save(QString::fromUtf8(number));
        EXPECT_FALSE(outcome.wordSaved || outcome.pdfSaved || outcome.wordOpened) << number;
        ASSERT_EQ(services.messages->shown.size(), 1u) << number;
        // The one message has to be a notice, not a yes/no question.
        EXPECT_NE(services.messages->shown[0].style & 0x0F, unsigned(fw::MB_YESNO));
    }
    EXPECT_FALSE(QFile::exists(ws.filePath("docs/x-Offerta.docx")));
    // Needs its own check: a name starting with a dot is hidden on Unix, and QDir::isEmpty leaves
    // hidden files out by default.
    EXPECT_FALSE(QFile::exists(ws.filePath("docs/WORD/..-Offerta.docx")));
    EXPECT_TRUE(QDir(ws.filePath("docs/WORD")).isEmpty());
    EXPECT_TRUE(QDir(ws.filePath("docs/PDF")).isEmpty());
}

TEST_F(WordOfferSave, EmptyFolderValuesMeanTheWordAndPdfFoldersOfTheInstallation)
{
    settings.wordFolder.clear();
    // Blanks alone count as empty.
    settings.pdfFolder = QStringLiteral("  ");
    // These lie directly under the workspace, apart from docs/WORD and docs/PDF, and are made
    // first because a missing folder is refused.
    ASSERT_TRUE(QDir(ws.path()).mkpath("WORD"));
    ASSERT_TRUE(QDir(ws.path()).mkpath("PDF"));
    const offer::OfferSaveOutcome outcome = save();
    EXPECT_TRUE(outcome.wordSaved && outcome.pdfSaved);
    EXPECT_TRUE(QFile::exists(ws.filePath("WORD/2024-17-Offerta.docx")));
    EXPECT_TRUE(QFile::exists(ws.filePath("PDF/2024-17-Offerta.pdf")));
}

TEST_F(WordOfferSave, CancellingTheProgressNoteMakesNoPdf)
{
    // Says stop the first time it is asked, and records the path given to begin() and whether
    // end() was reached.
    struct CancelAtOnce : offer::PdfProgress {
        void begin(const QString& path) override { begun = path; }
        bool keepGoing() override { return false; }
        void end() override { ended = true; }
        QString begun;
        bool ended = false;
    } progress;
    // Long enough that the conversion is still running when the cancel is noticed.
    settings.pdfProgram = fakeOffice("sleep 30");
    const offer::OfferSaveOutcome outcome = offer::SaveWordOffer(tx, "2024-17", settings, &progress);
    // The note is given the final PDF path, not that of the converter's working file.
    EXPECT_EQ(progress.begun, pdf());
    EXPECT_TRUE(progress.ended);
    EXPECT_FALSE(outcome.pdfSaved);
    EXPECT_FALSE(QFile::exists(pdf()));
    ASSERT_FALSE(services.messages->shown.empty());
    EXPECT_TRUE(services.messages->shown.back().text.contains("cancelled"));
}
