#include "MdbErrors.h"

#include "Services.h"

#include <sqlite3.h>

namespace {
// The layer's own name and line in the record texts, as the error records always showed them.
constexpr const char* kReportFile = "mradors";
constexpr int kReportLine = 243;

QString hex8(int32_t result)
{
    return QStringLiteral("0x%1").arg(static_cast<uint32_t>(result), 8, 16, QLatin1Char('0'));
}
} // namespace

ComError::ComError(int32_t code, QString message, QString description, QString source)
    : m_code(code), m_message(std::move(message)), m_description(std::move(description)), m_source(std::move(source))
{
    m_what = QStringLiteral("%1 (%2)").arg(m_description, QString::number(m_code)).toUtf8();
}

ComError ComError::fromSqlite(int extendedCode, const QString& description)
{
    return ComError(extendedCode, QString::fromUtf8(sqlite3_errstr(extendedCode)), description,
                    QString::fromLatin1(kSqliteSource));
}

void ShowComError(const ComError& e)
{
    const QString text = QStringLiteral(" Error: ") + QString::number(e.Error()) + QStringLiteral(" Msg: ")
        + e.ErrorMessage() + QStringLiteral(" Description: ") + e.Description();
    fw::AfxMessageBox(text, fw::MB_OK, e.Source());
}

AdoErrorInfo AdoErrorInfo::fromSqlite(int extendedCode, const QString& description)
{
    AdoErrorInfo info;
    info.result = extendedCode;
    info.description = description;
    info.source = QString::fromLatin1(kSqliteSource);
    info.records.push_back({extendedCode, description, info.source, QString()});
    return info;
}

void ReportAdoError(const AdoErrorInfo& info)
{
    if (!info.failed())
        return;
    if (!info.records.empty()) {
        for (int i = 0; i < static_cast<int>(info.records.size()); ++i)
            ReportErrorRecord(i, info.records);
        return;
    }
    if (info.description.isEmpty() || info.source.isEmpty())
        return;
    const QString text = QStringLiteral("\nErrorInfo:  HResult: %1, Description: %2\nSource:%3\n File: %4, Line: %5\n")
                             .arg(hex8(info.result), info.description, info.source, QLatin1String(kReportFile),
                                  QString::number(kReportLine));
    fw::AfxMessageBox(text, fw::MB_OK);
}

void ReportErrorRecord(int index, const std::vector<AdoErrorRecord>& records)
{
    if (index < 0 || index >= static_cast<int>(records.size()))
        return;
    const AdoErrorRecord& r = records[static_cast<size_t>(index)];
    QString text;
    if (!r.sqlState.isEmpty())
        text = QStringLiteral("\nErrorRecord:  HResult: %1\nDescription: %2\nSQLErrorInfo: %3\nSource: %4\nFile: %5, Line: %6\n")
                   .arg(hex8(r.result), r.description, r.sqlState, r.source, QLatin1String(kReportFile),
                        QString::number(kReportLine));
    else
        text = QStringLiteral("\nErrorRecord:  HResult: %1\nDescription: %2\nSource: %3\nFile: %4, Line: %5\n")
                   .arg(hex8(r.result), r.description, r.source, QLatin1String(kReportFile),
                        QString::number(kReportLine));
    fw::AfxMessageBox(text, fw::MB_OK);
}
