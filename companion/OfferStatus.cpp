// The status rows of remote offers in the table STATUSIDREMOTEOFFER.
#include "CloudDates.h"
#include "LibraryCloudManager.h"
#include "OfferKeys.h"
#include "Services.h"
#include "TableConventions.h"

namespace {

const QString kOfferStatusTable = QStringLiteral("STATUSIDREMOTEOFFER");

} // namespace

// Writes one status row. The key is checked before the table is selected or a property added, so a
// record with a negative or five-digit unique id or key number stores nothing and leaves
// kInvalidKeyText as the error.
bool CLibraryCloudManager::WriteOfferStatus(const OfferStatusRecord& record)
{
    using fcs::storage::PropertyType;
    ClearLastError();
    if (!RequireOffersTable())
        return false;
    // The clock is read once, so msgdate and msglocaldate come from the same moment, one passed in
    // UTC and the other in local time.
    const QDateTime now = fw::services().clock().now();
    const QDateTime local = now.toLocalTime();
    UpsertRow row{m_strAppId, QString()};
    if (!MakeOfferStatusRowKey(record, row.rowKey)) {
        m_strLastError = kInvalidKeyText;
        return false;
    }
    if (m_table.setTableName(kOfferStatusTable) != fcs::storage::StorageError::Ok)
        return false;   // the Part's rule: no text for a refused table
    AddUpsertProperty(QStringLiteral("idunivoco"), PropertyType::Int32, QString::number(record.uniqueId));
    AddUpsertProperty(QStringLiteral("idutente"), PropertyType::Int32, QString::number(record.userId));
    AddUpsertProperty(QStringLiteral("nomeutente"), PropertyType::String, EscapedAmpersands(record.userName));
    AddUpsertProperty(QStringLiteral("riferimento"), PropertyType::String, EscapedAmpersands(record.reference));
    AddUpsertProperty(QStringLiteral("cliente"), PropertyType::String, EscapedAmpersands(record.customer));
    AddUpsertProperty(QStringLiteral("msgdate"), PropertyType::DateTime, StoredDateText(local.toUTC()));
    AddUpsertProperty(QStringLiteral("msglocaldate"), PropertyType::DateTime, StoredDateText(local));
    AddUpsertProperty(QStringLiteral("status"), PropertyType::Int32, QString::number(record.status));
    AddUpsertProperty(QStringLiteral("messaggio"), PropertyType::String, EscapedAmpersands(record.message));
    // The adds return nothing here, so a failure among them shows only in m_strLastError. It is
    // saved before the commit and put back after a successful one, so that the result still
    // reports it. When the commit fails, the text it left stands.
    const QString failedAdd = m_strLastError;
    if (!CommitUpsert(row))
        return false;
    m_strLastError = failedAdd;
    return Succeeded();
}
