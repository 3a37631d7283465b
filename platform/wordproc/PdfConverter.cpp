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
#include <sys/prctl.h>
#include <unistd.h>

namespace fcs::wordproc {

namespace {

// The watcher LibreOffice runs under: it starts LibreOffice (its arguments are the script's
// positional parameters, never parsed as a command line) and waits for it. It is the leader
// of the conversion's process group and gets SIGTERM when this program goes away; it then
// ends the whole group, LibreOffice's own helpers included.
const QString kWatcherScript = QStringLiteral("trap 'kill -KILL 0' TERM HUP INT\n\"$@\" &\nwait $!\n");
const QString kWatcherShell = QStringLiteral("/bin/sh");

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

// The conversion's process group: ended when the conversion is over, however it ends.
class ConversionGroup {
public:
    explicit ConversionGroup(QProcess& process) : m_process(process) {}
    ConversionGroup(const ConversionGroup&) = delete;
    ConversionGroup& operator=(const ConversionGroup&) = delete;
    ~ConversionGroup() { end(); }

    void started() { m_group = pid_t(m_process.processId()); }

    // Stops every process of the group at once and waits for the watcher to go.
    void end()
    {
        if (m_group > 0)
            ::kill(-m_group, SIGKILL);
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        m_group = 0;
    }

private:
    QProcess& m_process;
    pid_t m_group = 0;
};

} // namespace

QString LibreOfficeProfileArgument(const QString& folder)
{
    return QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
}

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

    // Private to this user (mode 0700), removed afterwards.
    QTemporaryDir work(QDir::temp().filePath(QStringLiteral("offer-pdf-XXXXXX")));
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
    // A session and process group of their own, so that everything LibreOffice starts can be
    // ended together; the watcher hears of this program's end.
    const pid_t self = ::getpid();
    process.setChildProcessModifier([self] {
        ::setsid();
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != self)   // this program went away before the watcher was told
            ::_exit(127);
    });
    const QStringList arguments = {
        QStringLiteral("-c"), kWatcherScript, QStringLiteral("offer-pdf"), program,
        LibreOfficeProfileArgument(work.filePath(QStringLiteral("profile"))),
        QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
        QStringLiteral("--nodefault"), QStringLiteral("--nologo"),
        QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), outDir, input};
    ConversionGroup group(process);
    process.start(kWatcherShell, arguments);
    if (!process.waitForStarted(30000))
        return failure(ConversionStatus::NotInstalled,
                       QStringLiteral("LibreOffice (\"%1\") cannot be started: %2.").arg(program, process.errorString()));
    group.started();

    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(100)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (options.keepGoing && !options.keepGoing())
            return failure(ConversionStatus::Cancelled, QStringLiteral("The PDF conversion was cancelled."));
        if (clock.elapsed() > options.timeLimitMs)
            return failure(ConversionStatus::TimedOut,
                           QStringLiteral("LibreOffice did not finish the PDF within %1 seconds.").arg(options.timeLimitMs / 1000));
    }
    // What LibreOffice may have left running ends with the conversion.
    group.end();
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
