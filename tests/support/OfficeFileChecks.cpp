#include "OfficeFileChecks.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fcs::test {

namespace {

struct RunResult {
    int exitCode = -1;
    QByteArray output;
};

RunResult run(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    RunResult r;
    if (!p.waitForStarted(timeoutMs)) {
        r.output = QStringLiteral("cannot start %1").arg(program).toUtf8();
        return r;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.output = QStringLiteral("%1 did not finish").arg(program).toUtf8();
        return r;
    }
    r.output = p.readAll();
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

} // namespace

QString OfficePackageProblems(const QString& path)
{
    QString problems;
    const RunResult test = run(QStringLiteral("unzip"), {QStringLiteral("-tq"), path});
    if (test.exitCode != 0)
        problems += QStringLiteral("unzip -t: %1\n").arg(QString::fromUtf8(test.output));

    QTemporaryDir dir;
    const RunResult unpack = run(QStringLiteral("unzip"), {QStringLiteral("-qo"), path, QStringLiteral("-d"), dir.path()});
    if (unpack.exitCode != 0)
        return problems + QStringLiteral("unzip: %1\n").arg(QString::fromUtf8(unpack.output));
    int parts = 0;
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!file.endsWith(QLatin1String(".xml")) && !file.endsWith(QLatin1String(".rels")))
            continue;
        ++parts;
        const RunResult lint = run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
        if (lint.exitCode != 0 || !lint.output.isEmpty())
            problems += QStringLiteral("xmllint %1: %2\n").arg(QDir(dir.path()).relativeFilePath(file),
                                                               QString::fromUtf8(lint.output));
    }
    if (parts == 0)
        problems += QStringLiteral("no XML part found\n");
    return problems;
}

QJsonValue RunPythonJson(const QString& script, const QStringList& arguments)
{
    const RunResult r = run(QStringLiteral("/usr/bin/python3"), QStringList{script} + arguments);
    if (r.exitCode != 0) {
        ADD_FAILURE() << "python3 " << script.toStdString() << " failed: " << r.output.toStdString();
        return QJsonValue();
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(r.output, &error);
    if (error.error != QJsonParseError::NoError) {
        ADD_FAILURE() << "python3 " << script.toStdString() << " printed no JSON: " << r.output.toStdString();
        return QJsonValue();
    }
    return doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
}

QJsonValue ReadDocxWithPython(const QString& path)
{
    return RunPythonJson(QStringLiteral(FCS_TEST_SUPPORT_DIR "/read_docx.py"), {path});
}

QJsonValue ReadXlsxWithPython(const QString& path)
{
    return RunPythonJson(QStringLiteral(FCS_TEST_SUPPORT_DIR "/read_xlsx.py"), {path});
}

} // namespace fcs::test
