#include "PdfConverter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <csignal>
#include <unistd.h>

namespace fcs::wordproc {

namespace {

ConversionResult failure(ConversionStatus status, const QString& message)
{
    return {status, message};
}

QString resolveProgram(const QString& program)
{
    if (program.contains(u'/')) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

// The last lines LibreOffice printed, to say why it failed.
QString tailOf(const QByteArray& output)
{
    const QStringList lines = QString::fromLocal8Bit(output).split(u'\n', Qt::SkipEmptyParts);
    return lines.mid(std::max<qsizetype>(0, lines.size() - 3)).join(QStringLiteral(" / ")).trimmed();
}

// Stops LibreOffice and whatever it started: they share the process group it was given.
void stopAll(QProcess& process)
{
    const qint64 pid = process.processId();
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
    process.kill();
    process.waitForFinished(5000);
}

} // namespace

ConversionResult convertDocxToPdf(const QByteArray& docx, const QString& pdfPath, const PdfConversionOptions& options)
{
    const QString program = resolveProgram(options.program);
    if (program.isEmpty())
        return failure(ConversionStatus::NotInstalled,
                       QStringLiteral("LibreOffice is not installed (the program \"%1\" was not found), so no PDF can be made.")
                           .arg(options.program));
    const QFileInfo target(pdfPath);
    if (!target.dir().exists())
        return failure(ConversionStatus::CannotWrite, QStringLiteral("The folder \"%1\" does not exist.")
                                                          .arg(QDir::toNativeSeparators(target.absolutePath())));

    QTemporaryDir work;   // private to this user (mode 0700), removed afterwards
    if (!work.isValid())
        return failure(ConversionStatus::Failed, QStringLiteral("No temporary folder can be made for the conversion."));
    const QString input = work.filePath(QStringLiteral("document.docx"));
    const QString outDir = work.filePath(QStringLiteral("out"));
    QDir().mkpath(outDir);
    {
        QFile in(input);
        if (!in.open(QIODevice::WriteOnly) || in.write(docx) != docx.size())
            return failure(ConversionStatus::Failed, QStringLiteral("The document cannot be written for the conversion."));
    }

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(work.path());
    // A process group of its own, so that everything LibreOffice starts can be stopped.
    process.setChildProcessModifier([] { ::setsid(); });
    const QStringList arguments = {
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
        QStringLiteral("--nodefault"), QStringLiteral("--nologo"),
        QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir, input};
    process.start(program, arguments);
    if (!process.waitForStarted(30000))
        return failure(ConversionStatus::NotInstalled,
                       QStringLiteral("LibreOffice (\"%1\") cannot be started: %2.").arg(program, process.errorString()));

    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(100)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (options.keepGoing && !options.keepGoing()) {
            stopAll(process);
            return failure(ConversionStatus::Cancelled, QStringLiteral("The PDF conversion was cancelled."));
        }
        if (clock.elapsed() > options.timeLimitMs) {
            stopAll(process);
            return failure(ConversionStatus::TimedOut,
                           QStringLiteral("LibreOffice did not finish the PDF within %1 seconds.").arg(options.timeLimitMs / 1000));
        }
    }
    const QByteArray output = process.readAll();
    const QString produced = QDir(outDir).filePath(QStringLiteral("document.pdf"));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !QFileInfo(produced).isFile()
        || QFileInfo(produced).size() == 0) {
        const QString detail = tailOf(output);
        return failure(ConversionStatus::Failed,
                       detail.isEmpty() ? QStringLiteral("LibreOffice could not convert the document to PDF.")
                                        : QStringLiteral("LibreOffice could not convert the document to PDF (%1).").arg(detail));
    }

    QFile pdf(produced);
    if (!pdf.open(QIODevice::ReadOnly))
        return failure(ConversionStatus::Failed, QStringLiteral("The PDF LibreOffice made cannot be read."));
    const QByteArray bytes = pdf.readAll();
    QSaveFile out(pdfPath);
    if (target.isDir() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return failure(ConversionStatus::CannotWrite,
                       QStringLiteral("Cannot write \"%1\": %2.").arg(pdfPath, target.isDir() ? QStringLiteral("it is a folder") : out.errorString()));
    return {};
}

} // namespace fcs::wordproc
