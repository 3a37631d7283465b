// The further customers of a remote offer in the table REMOTEOFFERADDITIONALCUSTOMERS.
#include "LibraryCloudManager.h"
#include "OfferKeys.h"
#include "TableConventions.h"

namespace {

const QString kAdditionalCustomersTable = QStringLiteral("REMOTEOFFERADDITIONALCUSTOMERS");

// The customer rows of one offer: its key followed by "001" up to "00" and any number.
QString CustomersFilter(const QString& partitionKey, const QString& offerRowKey)
{
    const QString key = FilterText(offerRowKey);
    // Keys compare as text, so a suffix longer than three digits still fits: "0010" sorts after
    // "000" and before "999".
    return QStringLiteral("PartitionKey eq '") + FilterText(partitionKey) + QStringLiteral("' and RowKey ge'") + key
           + QStringLiteral("000' and RowKey le '") + key + QStringLiteral("999'");
}

} // namespace

bool CLibraryCloudManager::WriteAdditionalCustomer(const RemoteOfferRecord& offer, const QString& customerName,
                                                   int position)
{
    ClearLastError();
    // Without an application code the result is false with an empty error text, because the text
    // was just cleared and the table check is skipped.
    if (m_strAppId.isEmpty() || !RequireOffersTable())
        return false;
    QString offerKey;
    UpsertRow row{m_strAppId, QString()};
    // The customer key is built from the offer key, so the order matters; a refused key ends the
    // call before the table is selected.
    if (!MakeOfferRowKey(offer, offerKey) || !MakeAdditionalCustomerRowKey(offerKey, position, row.rowKey)) {
        m_strLastError = kInvalidKeyText;
        return false;
    }
    // The chain stops at the first failure, so nothing is committed unless the name was added.
    return SelectTable(m_table, kAdditionalCustomersTable)
           && AddUpsertProperty(QStringLiteral("cliente"), fcs::storage::PropertyType::String, customerName)
           && CommitUpsert(row);
}

bool CLibraryCloudManager::DeleteAdditionalCustomers(const RemoteOfferRecord& offer)
{
    ClearLastError();
    if (m_strAppId.isEmpty() || !RequireOffersTable())
        return false;
    QString offerKey;
    if (!MakeOfferRowKey(offer, offerKey)) {
        m_strLastError = kInvalidKeyText;
        return false;
    }
    const QString filter = CustomersFilter(m_strAppId, offerKey);
    if (!QueryTable(kAdditionalCustomersTable, filter))
        return false;
    return DeleteFoundRows(filter);
}

// The rows found stay in m_table, where ReadAdditionalCustomer picks them by index, from 0 to the
// returned count minus one. Another query on that client replaces them.
int CLibraryCloudManager::QueryAdditionalCustomers(const QString& offerRowKey)
{
    if (int refused = 0; !CanRunCountQuery(refused))
        return refused;
    if (!QueryTable(kAdditionalCustomersTable, CustomersFilter(m_strAppId, offerRowKey)))
        return -1;
    return m_table.entityCount();
}

bool CLibraryCloudManager::ReadAdditionalCustomer(int index, AdditionalCustomerRecord& record)
{
    ClearLastError();
    if (!RequireOffersTable() || !SelectTable(m_table, kAdditionalCustomersTable)
        || !CheckClient(m_table.setEntityIndex(index), m_table))
        return false;
    // The record is first touched here, after the index was accepted, so a failed call leaves it
    // as it was.
    record.rowKey = m_table.rowKey();
    // Cleared first so that a row without "cliente" does not keep the name of a previously read
    // customer.
    record.customerName.clear();
    ReadTextOrFormat11(PropertyIndex(m_table), QStringLiteral("cliente"), record.customerName);
    return true;
}
