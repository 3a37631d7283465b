#pragma once
// Errors of the database access layer and the boxes that show them.
//
// ComError is the exception of the layer (the "COM error" of the program): callers catch it
// around their own database work and show it with ShowComError. SQLite failures carry
// SQLite's extended result code, its generic text and its message.
//
// AdoErrorInfo is the error information of a provider failure (a database that does not open,
// a filter that cannot be set); ReportAdoError shows it in the layer's fixed record format.
#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

class ComError : public std::exception {
public:
    ComError(int32_t code, QString message, QString description, QString source);

    // An error of SQLite: extended code, sqlite3_errstr() of it, the given description.
    static ComError fromSqlite(int extendedCode, const QString& description);

    int32_t Error() const { return m_code; }
    const QString& ErrorMessage() const { return m_message; }
    const QString& Description() const { return m_description; }
    const QString& Source() const { return m_source; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    int32_t m_code;
    QString m_message;
    QString m_description;
    QString m_source;
    QByteArray m_what;
};

// Shows " Error: <code> Msg: <message> Description: <description>" captioned with the source.
void ShowComError(const ComError& e);

// One provider error record.
struct AdoErrorRecord {
    int32_t result = 0;
    QString description;
    QString source;
    QString sqlState;   // empty: the record has no SQL error information
};

// The error information of a failed provider call. result 0 means success.
struct AdoErrorInfo {
    int32_t result = 0;
    QString description;
    QString source;
    std::vector<AdoErrorRecord> records;

    bool failed() const { return result != 0; }
    // One SQLite failure as one error record.
    static AdoErrorInfo fromSqlite(int extendedCode, const QString& description);
};

// Nothing for a success; otherwise every error record in turn, or, without records, the
// description and source in the "ErrorInfo" form.
void ReportAdoError(const AdoErrorInfo& info);
// Shows record `index` of `records` in the "ErrorRecord" form.
void ReportErrorRecord(int index, const std::vector<AdoErrorRecord>& records);

// Source of the errors raised by SQLite.
inline constexpr const char* kSqliteSource = "SQLite";
