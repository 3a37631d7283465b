// Saving as .docx and as PDF through LibreOffice: a real conversion from a temporary folder
// whose path holds a blank, read back by pdftotext; LibreOffice missing, failing, too slow or
// cancelled: nothing written then, and no process of the conversion left behind.
#include "QtPrinters.h"
#include "DocxFixture.h"
#include "SampleImages.h"
#include "ProcessTable.h"
#include "TempWorkspace.h"
#include "TextControl.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

using namespace fcs::wordproc;
using namespace fcs::test;

namespace {

QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A stand-in for soffice: a shell script with the given body.
QString fakeOffice(const TempWorkspace& ws, const QByteArray& body)
{
    const QString path = ws.writeFile(QStringLiteral("bin/soffice"), "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Whether the process whose id the file holds still runs (a killed one may linger as a
// zombie until it is reaped: that counts as stopped). Waits up to two seconds for it to go.
bool alive(const QString& pidFile)
{
    QFile f(pidFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray pid = f.readAll().trimmed();
    for (int i = 0; i < 20; ++i) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const char state = close >= 0 && close + 2 < line.size() ? line.at(close + 2) : '?';
        if (state == 'Z' || state == 'X')
            return false;
        QThread::msleep(100);
    }
    return true;
}

} // namespace

TEST(Save, PdfThroughLibreOfficeShowsTheDocument)
{
    TempWorkspace ws;
    ws.useTemporaryFolder(QStringLiteral("temporary files"));
    TextControl tx;
    ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("testa.docx"),
                                  {.body = Paragraph({"Offerta n. ", "2024-117"}) + Paragraph({"Cliente: /v25/]"}),
                                   .headerText = "Intestazione offerta"})));
    tx.setSelStart(tx.find(QStringLiteral("/v"), 0));
    tx.setSelLength(6);
    tx.setSelText(QStringLiteral("Rossi Impianti"));
    // A model page on a page of its own, with a list and a picture.
    ASSERT_TRUE(tx.append(WriteDocx(ws.filePath("Modello.docx"),
                                    {.body = "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/><w:numId w:val=\"1\"/></w:numPr></w:pPr>"
                                             "<w:r><w:t>Batteria a 3 ranghi</w:t></w:r></w:p><w:p>"
                                             + InlinePicture(QStringLiteral("rIdImg"), 1) + "</w:p>",
                                     .numbering = "<w:abstractNum w:abstractNumId=\"0\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/>"
                                                  "<w:numFmt w:val=\"decimal\"/><w:lvlText w:val=\"%1)\"/></w:lvl></w:abstractNum>"
                                                  "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"0\"/></w:num>",
                                     .parts = {{"word/media/image1.png", SampleImage("PNG", 60, 30), "image/png", "rIdImg",
                                                "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image"}}}),
                          kFormatDocx, kAppendOnNewPage));
    const QString pdf = ws.filePath("2024-117-Offerta.pdf");
    ASSERT_TRUE(tx.save(pdf, kFormatPdf)) << tx.lastError().toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Offerta n. 2024-117"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Cliente: Rossi Impianti"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Intestazione offerta"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\)\\s+Batteria a 3 ranghi")))) << text.toStdString();
    EXPECT_EQ(text.count(u'\f'), 2) << "two pages";
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    images.waitForFinished(60000);
    const QString list = QString::fromUtf8(images.readAllStandardOutput());
    EXPECT_TRUE(list.contains(QRegularExpression(QStringLiteral("\\b60\\s+30\\b")))) << list.toStdString();
}

TEST(Save, WithoutLibreOfficeNoPdfIsWrittenAndAnOldOneStays)
{
    TempWorkspace ws;
    TextControl tx;
    tx.setPdfConversion({.program = ws.filePath("nowhere/soffice")});
    const QString pdf = ws.writeFile(QStringLiteral("old.pdf"), QByteArray("%PDF-old"));
    EXPECT_FALSE(tx.save(pdf, kFormatPdf));
    EXPECT_EQ(tx.lastFailure(), Failure::ConverterMissing);
    EXPECT_TRUE(tx.lastError().contains(QStringLiteral("LibreOffice is not installed"))) << tx.lastError().toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-old"));

    tx.setPdfConversion({.program = QStringLiteral("no-such-office-program")});
    EXPECT_FALSE(tx.save(ws.filePath("new.pdf"), kFormatPdf));
    EXPECT_EQ(tx.lastFailure(), Failure::ConverterMissing);
    EXPECT_FALSE(QFile::exists(ws.filePath("new.pdf")));
}

TEST(Save, AFailedSlowOrCancelledConversionWritesNothing)
{
    TempWorkspace ws;
    TextControl tx;
    const QString pdf = ws.filePath("out.pdf");

    tx.setPdfConversion({.program = fakeOffice(ws, "echo 'Error: source file could not be loaded' >&2\nexit 1")});
    EXPECT_FALSE(tx.save(pdf, kFormatPdf));
    EXPECT_EQ(tx.lastFailure(), Failure::ConversionFailed);
    EXPECT_TRUE(tx.lastError().contains(QStringLiteral("source file could not be loaded"))) << tx.lastError().toStdString();

    // A LibreOffice that never finishes: what it started is stopped with it.
    const QString pidFile = ws.filePath("child.pid");
    const QString hang = fakeOffice(ws, "sleep 60 &\necho $! > '" + pidFile.toUtf8() + "'\nwait");
    tx.setPdfConversion({.program = hang, .timeLimitMs = 500});
    EXPECT_FALSE(tx.save(pdf, kFormatPdf));
    EXPECT_EQ(tx.lastFailure(), Failure::ConversionFailed);
    EXPECT_TRUE(tx.lastError().contains(QStringLiteral("did not finish"))) << tx.lastError().toStdString();
    EXPECT_FALSE(alive(pidFile));

    int polls = 0;
    tx.setPdfConversion({.program = hang, .keepGoing = [&] { return ++polls < 3; }});
    EXPECT_FALSE(tx.save(pdf, kFormatPdf));
    EXPECT_EQ(tx.lastFailure(), Failure::Cancelled);
    EXPECT_EQ(polls, 3);
    EXPECT_FALSE(alive(pidFile));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST(Save, TheProfileIsGivenAsAFullyEncodedFileUrl)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/VovEdez Sorvane-a1B2c3/profile", "-env:UserInstallation=file:///tmp/VovEdez%20Sorvane-a1B2c3/profile"},
        {"/tmp/50% #1/profile", "-env:UserInstallation=file:///tmp/50%25%20%231/profile"},
        {"/home/u/caff\u00e8/profile", "-env:UserInstallation=file:///home/u/caff%C3%A8/profile"},
    };
    for (const auto& [folder, argument] : cases)
        EXPECT_EQ(LibreOfficeProfileArgument(QString::fromUtf8(folder)), QString::fromUtf8(argument)) << folder;
}

// A real LibreOffice stopped while it converts: cancelled, out of time, or left alone by the
// end of the program that started it. Its processes name the test's temporary folder.
class StoppedConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        ws.useTemporaryFolder(QStringLiteral("temporary files"));
        ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("offer.docx"), {.body = Paragraph({"Offerta"})})));
    }
    bool libreOfficeRuns() const { return ProgramRunsMentioning(QStringLiteral("soffice.bin"), ws.path()); }
    // Waits until LibreOffice's own program works on this test's conversion.
    bool waitForLibreOffice() const
    {
        for (int i = 0; i < 600 && !libreOfficeRuns(); ++i)
            QThread::msleep(100);
        return libreOfficeRuns();
    }
    QList<qint64> processesLeft() const { return ProcessesLeft(ws.path(), 10000); }
    QString pdf() const { return ws.filePath(QStringLiteral("offer.pdf")); }

    TempWorkspace ws;
    TextControl tx;
};

TEST_F(StoppedConversion, CancelledOrOutOfTime)
{
    tx.setPdfConversion({.keepGoing = [this] { return !libreOfficeRuns(); }});
    EXPECT_FALSE(tx.save(pdf(), kFormatPdf));
    EXPECT_EQ(tx.lastFailure(), Failure::Cancelled) << tx.lastError().toStdString();
    EXPECT_EQ(processesLeft(), QList<qint64>());

    bool seen = false;
    tx.setPdfConversion({.timeLimitMs = 0, .keepGoing = [&] { return seen = waitForLibreOffice(); }});
    EXPECT_FALSE(tx.save(pdf(), kFormatPdf));
    EXPECT_TRUE(seen);
    EXPECT_TRUE(tx.lastError().contains(QStringLiteral("did not finish"))) << tx.lastError().toStdString();
    EXPECT_EQ(processesLeft(), QList<qint64>());
    EXPECT_FALSE(QFile::exists(pdf()));
}

TEST_F(StoppedConversion, TheProgramEndsDuringTheConversion)
{
    EXPECT_EXIT(
        {
            tx.setPdfConversion({.keepGoing = [this] {
                if (libreOfficeRuns())
                    std::raise(SIGKILL);
                return true;
            }});
            tx.save(pdf(), kFormatPdf);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(processesLeft(), QList<qint64>());
}

TEST(Save, DocxIntoAMissingFolderIsRefused)
{
    TempWorkspace ws;
    TextControl tx;
    const QString path = ws.filePath("WORD/1-Offerta.docx");
    EXPECT_FALSE(tx.save(path, kFormatDocx));
    EXPECT_EQ(tx.lastFailure(), Failure::CannotWrite);
    EXPECT_TRUE(tx.lastError().contains(QStringLiteral("does not exist"))) << tx.lastError().toStdString();
    EXPECT_FALSE(tx.save(ws.filePath("x.rtf"), 7));
    EXPECT_EQ(tx.lastFailure(), Failure::InvalidArgument);
    EXPECT_TRUE(tx.save(ws.filePath("empty.docx"), kFormatDocx));   // an empty document saves
    TextControl back;
    EXPECT_TRUE(back.load(ws.filePath("empty.docx")));
    EXPECT_EQ(back.text(), QStringLiteral("\n"));
}
