// The upsert sequence that every table writer of the library shares, and the query helpers
// of the table operations.
#include "LibraryCloudManager.h"

#include "TableConventions.h"

namespace {

namespace StorageError = fcs::storage::StorageError;
constexpr int kNotFound = 404;

} // namespace

// First step of an upsert: the state left in the row decides which write CommitUpsert makes. A
// missing row is a normal outcome here and not an error.
bool CLibraryCloudManager::ReadRowForUpsert(UpsertRow& row, InsertRule rule)
{
    switch (const int code = m_table.getEntity(row.partitionKey, row.rowKey)) {
    case StorageError::Ok:
        row.state = RowState::Found;
        return true;
    case kNotFound:
        row.state = RowState::Missing;
        return true;
    default:
        row.state = RowState::Unknown;
        // Under AfterAnyGetFailure the sequence goes on with the state Unknown, which CommitUpsert
        // handles like a missing row. Under another rule CheckClient judges the code.
        return rule == InsertRule::AfterAnyGetFailure || CheckClient(code, m_table);
    }
}

bool CLibraryCloudManager::AddUpsertProperty(const QString& name, fcs::storage::PropertyType type,
                                             const QString& value, bool report)
{
    const int code = m_table.addProperty(name, type, value);
    if (code == StorageError::Ok)
        return true;
    // Without `report` the last-error text stays as it was, and the caller learns of the failure
    // from the result alone.
    if (report)
        m_strLastError = ClientErrorText(m_table);
    return false;
}

bool CLibraryCloudManager::CommitUpsert(const UpsertRow& row)
{
    // A row that was found is updated through the entity the client holds, so no other row may be
    // fetched between ReadRowForUpsert and this call.
    if (row.state == RowState::Found)
        return CheckClient(m_table.updateEntity(), m_table);
    // The optional hook runs just before an insert-or-merge, not before an update.
    if (m_beforeUpsertWrite)
        m_beforeUpsertWrite();
    return CheckClient(m_table.insertOrMergeEntity(row.partitionKey, row.rowKey), m_table);
}

bool CLibraryCloudManager::QueryTable(const QString& tableName, const QString& filter)
{
    return SelectTable(m_table, tableName) && RunQuery(m_table, filter);
}

bool CLibraryCloudManager::DeleteFoundRows(const QString& filter)
{
    // The count is read once and the indexes run from the last down to 0. Results of single
    // deletions are not checked; the query repeated below decides, and only an empty answer counts
    // as success.
    for (int n = m_table.entityCount(); n > 0; --n) {
        if (m_table.setEntityIndex(n - 1) == StorageError::Ok)
            m_table.deleteEntity(m_table.partitionKey(), m_table.rowKey());
    }
    return RunQuery(m_table, filter) && m_table.entityCount() == 0;
}

int CLibraryCloudManager::QueryApplicationRows(const QString& tableName)
{
    // `refused` becomes the returned count: 0 without an application id, -1 without the offers
    // table.
    if (int refused = 0; !CanRunCountQuery(refused))
        return refused;
    if (!QueryTable(tableName, QStringLiteral("PartitionKey eq '%1'").arg(FilterText(m_strAppId))))
        return -1;
    return m_table.entityCount();
}

bool CLibraryCloudManager::PositionOnRow(const QString& tableName, int index, QString& rowKey)
{
    ClearLastError();
    // The checks stop at the first failure, and `rowKey` is written only after all have passed.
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
    // With `useCurrent` nothing is fetched and the entity already current is read, so the caller
    // must have positioned the client before, for instance with PositionOnRow.
    return useCurrent
           || (SelectTable(m_table, tableName) && CheckClient(m_table.getEntity(m_strAppId, key), m_table));
}

bool CLibraryCloudManager::MakeCodeNumberKey(const QString& code, int number, QString& key)
{
    // The limits fix every key at nine characters: "ABCD" and 42 give "ABCD00042", while 100000
    // would need a sixth digit.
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
        // The tables are listed again, but this call still answers -1; the check is not repeated
        // here.
        RelistTables();
        refused = -1;
        return false;
    }
    return true;
}
