// The upsert sequence that every table writer of the library shares.
#include "LibraryCloudManager.h"

#include "TableConventions.h"

namespace {

namespace StorageError = fcs::storage::StorageError;
constexpr int kConflict = 409;

} // namespace

bool CLibraryCloudManager::BeginUpsert(UpsertRow& row, InsertRule rule)
{
    row.inserted = false;
    if (m_table.getEntity(row.partitionKey, row.rowKey) == StorageError::Ok) {
        ClearLastError();
        return true;
    }
    m_strLastError = ClientErrorText(m_table);
    if (rule == InsertRule::OnlyWhenMissing && !m_strLastError.contains(QLatin1String("404 Not Found")))
        return false;
    if (m_beforeUpsertInsert)
        m_beforeUpsertInsert();
    const int inserted = m_table.insertEntity(row.partitionKey, row.rowKey);
    if (inserted != StorageError::Ok && inserted != kConflict)
        return CheckClient(inserted, m_table);
    row.inserted = inserted == StorageError::Ok;
    if (!CheckClient(m_table.getEntity(row.partitionKey, row.rowKey), m_table)) {
        AbandonUpsert(row);
        return false;
    }
    ClearLastError();
    return true;
}

bool CLibraryCloudManager::AddUpsertProperty(const QString& name, fcs::storage::PropertyType type,
                                             const QString& value, bool report)
{
    const int code = m_table.addProperty(name, type, value);
    if (code == StorageError::Ok)
        return true;
    if (report)
        m_strLastError = ClientErrorText(m_table);
    return false;
}

bool CLibraryCloudManager::CommitUpsert(const UpsertRow& row)
{
    if (CheckClient(m_table.updateEntity(), m_table))
        return true;
    AbandonUpsert(row);
    return false;
}

void CLibraryCloudManager::AbandonUpsert(const UpsertRow& row)
{
    if (row.inserted)
        m_table.deleteEntity(row.partitionKey, row.rowKey);
}

bool CLibraryCloudManager::QueryTable(const QString& tableName, const QString& filter)
{
    return SelectTable(m_table, tableName) && RunQuery(m_table, filter);
}

bool CLibraryCloudManager::DeleteFoundRows(const QString& filter)
{
    for (int n = m_table.entityCount(); n > 0; --n) {
        if (m_table.setEntityIndex(n - 1) == StorageError::Ok)
            m_table.deleteEntity(m_table.partitionKey(), m_table.rowKey());
    }
    return RunQuery(m_table, filter) && m_table.entityCount() == 0;
}

bool CLibraryCloudManager::ForEachPage(MyTable& client, const std::function<bool()>& eachPage)
{
    QString usedPartition;   // the continuation that gave the current page
    QString usedRow;
    for (;;) {
        if (!eachPage())
            return false;
        const QString nextPartition = client.nextPartitionKey();
        const QString nextRow = client.nextRowKey();
        if (nextPartition.isEmpty() && nextRow.isEmpty())
            return true;
        if (nextPartition == usedPartition && nextRow == usedRow)
            return true;   // a continuation that does not move would give the same page again
        usedPartition = nextPartition;
        usedRow = nextRow;
        if (!CheckClient(client.queryEntities(), client))
            return false;
    }
}

bool CLibraryCloudManager::QueryAllPages(MyTable& client, const QString& filter, const std::function<bool()>& eachPage)
{
    return RunQuery(client, filter) && ForEachPage(client, eachPage);
}

int CLibraryCloudManager::QueryApplicationRows(const QString& tableName)
{
    if (int refused = 0; !CanRunCountQuery(refused))
        return refused;
    if (!QueryTable(tableName, QStringLiteral("PartitionKey eq '%1'").arg(FilterText(m_strAppId))))
        return -1;
    return m_table.entityCount();
}

bool CLibraryCloudManager::PositionOnRow(const QString& tableName, int index, QString& rowKey)
{
    ClearLastError();
    if (m_strAppId.isEmpty() || !RequireOffersTable() || !SelectTable(m_table, tableName)
        || !CheckClient(m_table.setEntityIndex(index), m_table))
        return false;
    rowKey = m_table.rowKey();
    return true;
}

bool CLibraryCloudManager::FetchRowForRead(const QString& tableName, const QString& key, bool useCurrent)
{
    ClearLastError();
    if (m_strAppId.isEmpty() || !RequireOffersTable() || !RequireKey(key))
        return false;
    return useCurrent
           || (SelectTable(m_table, tableName) && CheckClient(m_table.getEntity(m_strAppId, key), m_table));
}

bool CLibraryCloudManager::MakeCodeNumberKey(const QString& code, int number, QString& key)
{
    if (code.size() != 4 || number < 0 || number > 99999) {
        m_strLastError = kInvalidKeyText;
        return false;
    }
    key = code + QString::asprintf("%05d", number);
    return true;
}

bool CLibraryCloudManager::CanRunCountQuery(int& refused)
{
    ClearLastError();
    if (m_strAppId.isEmpty()) {
        refused = 0;
        return false;
    }
    if (!RequireOffersTable()) {
        RelistTables();
        refused = -1;
        return false;
    }
    return true;
}
