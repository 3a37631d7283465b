#include "Language.h"

#include "MdbConnection.h"
#include "MdbRecordset.h"
#include "Services.h"

#include <sqlite3.h>

namespace {
// The text is the third column of a language table.
constexpr int kTextColumn = 2;

CLanguage* g_workingLanguage = nullptr;
CLanguage* g_printLanguage = nullptr;
} // namespace

void SetWorkingLanguage(CLanguage* table)
{
    g_workingLanguage = table;
}

QString WorkingLanguageText(int id)
{
    return g_workingLanguage ? g_workingLanguage->GetText(id) : QStringLiteral(" ");
}

bool IsWorkingLanguageLoaded()
{
    return g_workingLanguage && g_workingLanguage->IsLoaded();
}

void SetPrintLanguage(CLanguage* table)
{
    g_printLanguage = table;
}

QString PrintLanguageText(int id)
{
    return g_printLanguage && g_printLanguage->IsLoaded() ? g_printLanguage->GetText(id) : WorkingLanguageText(id);
}

CLanguage::CLanguage() = default;

CLanguage::~CLanguage()
{
    if (g_workingLanguage == this)
        g_workingLanguage = nullptr;
    if (g_printLanguage == this)
        g_printLanguage = nullptr;
    Unload();
}

void CLanguage::Unload()
{
    m_recordset.reset();
    m_recordsetConnection = nullptr;
    m_loaded = false;
    m_seekable = false;
    m_name.clear();
}

bool CLanguage::Load(const QString& languageName, CMdbConnection& connection)
{
    if (!connection.IsOpen())
        return false;
    if (!m_recordset || m_recordsetConnection != &connection) {
        m_recordset = std::make_unique<CMdbRecordset>(connection);
        m_recordsetConnection = &connection;
    }
    m_loaded = false;
    m_seekable = false;
    m_recordset->Close();
    if (!m_recordset->Open(mdb::adOpenDynamic, languageName, mdb::adLockReadOnly, mdb::adCmdTableDirect))
        return false;
    if (m_recordset->GetFieldCount() <= kTextColumn) {
        ShowComError(ComError::fromSqlite(SQLITE_RANGE,
                                          QStringLiteral("The language table %1 has no text column.").arg(languageName)));
        m_recordset->Close();
        return false;
    }
    if (m_recordset->Supports(mdb::adIndex | mdb::adSeek)) {
        m_recordset->SetIndex(QStringLiteral("PrimaryKey"));
        m_seekable = true;
    }
    m_name = languageName;
    m_loaded = true;
    return true;
}

QString CLanguage::GetText(int id, QString& out)
{
    out = QStringLiteral(" ");
    if (!m_loaded)
        return out;
    try {
        if (m_seekable) {
            m_recordset->Seek(Variant::fromInt(id));
        } else if (!m_recordset->Find(QStringLiteral("IDDESCR = %1").arg(id))) {
            return QString();
        }
    } catch (const ComError& e) {
        if (e.Error() == mdb::kNoIndexError)
            fw::AfxMessageBox(QStringLiteral("Verificare presenza indice per tabella linguaggi"), fw::MB_OK);
        return QString();
    }
    if (m_recordset->IsEOF())
        return QString();
    const Variant value = m_recordset->GetFieldValue(kTextColumn);
    if (value.isNull())
        return QString();
    const QString text = value.toString();
    if (text.size() > kMaxTextLength)
        return QString();
    out = text;
    return text;
}

QString CLanguage::GetText(int id)
{
    QString out;
    return GetText(id, out);
}
