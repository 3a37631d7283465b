// The remote offers of the table REMOTEOFFERCTA and their files.
#include "CloudDates.h"
#include "LibraryCloudManager.h"
#include "OfferKeys.h"
#include "Services.h"
#include "TableConventions.h"
#include "WaitCursor.h"

namespace {

namespace StorageError = fcs::storage::StorageError;
using fcs::storage::PropertyType;

// Keeps the remote offers as table rows in m_table and their files as blobs in m_blob.
// SetOffersAccount stores the credentials and ConnectOffersAccount hands them to both clients. A
// save builds the row key from the record, uploads the file under that key and then commits the
// row. Changes to a single column first load the row into the client, add the property and send
// the update, so the order of these calls matters. Failures leave their text in m_strLastError,
// which most operations clear at the start.
constexpr int kOrdered = 3;
// Also what ShareRemoteOffer assumes for a row without the property.
constexpr int kUnshared = -1;

// The record's fields from the current entity: its key first, then each property by name
// (a missing one keeps the field's default).
void ReadOfferEntity(fcs::storage::TableClient& client, RemoteOfferRecord& record)
{
    // Filled apart from the caller's record, because the old date and spareText are still needed
    // from it further down.
    RemoteOfferRecord read;
    ReadOfferRowKey(client.rowKey(), read);
    const PropertyIndex properties(client);
    QByteArray blobName;
    if (properties.value(QStringLiteral("blobname"), blobName))
        read.blobName = QString::fromUtf8(blobName);
    ReadTextOrFormat11(properties, QStringLiteral("cliente"), read.customer);
    QByteArray date;
    if (properties.value(QStringLiteral("dataoffer"), date)) {
        // "2024-03-05T10:20:00Z" becomes "2024-03-05 10:20:00". The record keeps this text as well
        // as the date parsed from it.
        read.offerDateText = QString::fromUtf8(date).replace(u'T', u' ').remove(u'Z');
        read.offerDate = ParseStoredDate(read.offerDateText);
    } else {
        read.offerDate = record.offerDate;   // left as it was
    }
    ReadIntProperty(properties, QStringLiteral("nmacchine"), read.machineCount);
    ReadEncodedText(properties, QStringLiteral("revisione"), read.revision);
    ReadIntProperty(properties, QStringLiteral("ordine"), read.orderState);
    ReadTextOrFormat11(properties, QStringLiteral("riferimento"), read.reference);
    ReadRealProperty(properties, QStringLiteral("totale"), read.total);
    ReadIntProperty(properties, QStringLiteral("shared"), read.shared);
    ReadTextOrFormat11(properties, QStringLiteral("OffertaS"), read.offerNumberText);
    ReadIntProperty(properties, QStringLiteral("statoLavoro"), read.workState);
    ReadTextOrFormat11(properties, QStringLiteral("oneriAggiuntivi"), read.extraCharges);
    // SaveRemoteOffer escapes these same three texts. They are restored here after decoding,
    // whichever form they were stored in.
    read.customer = UnescapedAmpersands(read.customer);
    read.reference = UnescapedAmpersands(read.reference);
    read.extraCharges = UnescapedAmpersands(read.extraCharges);
    // Not a column of the table; the assignment below would otherwise wipe the caller's value.
    read.spareText = record.spareText;
    record = read;
}

QString Number(int value)
{
    return QString::number(value);
}

} // namespace

void CLibraryCloudManager::SetOffersAccount(const QString& accountName, const QString& accessKey)
{
    // Only remembered here. The clients get name and key when ConnectOffersAccount runs with keep
    // 0.
    m_offersAccountName = accountName;
    m_offersAccountKey = accessKey;
}

int CLibraryCloudManager::ConnectOffersAccount(short keep)
{
    // The result is a StorageError code, not a flag; without both name and key nothing is touched.
    if (m_offersAccountName.isEmpty() || m_offersAccountKey.isEmpty())
        return StorageError::NotConfigured;
    // Any other value of keep leaves the account the clients already have. The reset comes first,
    // so name and key are set on clients that start afresh.
    if (keep == 0) {
        m_table.reset();
        m_table.setAccountName(m_offersAccountName);
        m_table.setAccessKey(m_offersAccountKey);
        m_blob.reset();
        m_blob.setAccountName(m_offersAccountName);
        m_blob.setAccessKey(m_offersAccountKey);
    }
    m_table.setTableName(QLatin1String(kRemoteOffersTable));
    // Offline the result is Ok without a request, so Ok does not prove that the account was
    // reached.
    if (!fw::services().online().isOnline())
        return StorageError::Ok;
    const int code = m_table.withPlainHttpFallback([this] { return m_table.listTables(); });
    // The listing may have fallen back to plain HTTP; the blob client follows the table client, so
    // both use the same protocol.
    m_blob.setUseHttps(m_table.useHttps());
    m_table.setTableName(QLatin1String(kRemoteOffersTable));
    return code;
}

bool CLibraryCloudManager::SaveRemoteOffer(const RemoteOfferRecord& record, const QString& localFilePath)
{
    ClearLastError();
    if (!RequireOffersTable())
        return false;
    UpsertRow row{m_strAppId, QString()};
    // The key comes from the record's fields, and a record that gives none is refused before any
    // request.
    if (!MakeOfferRowKey(record, row.rowKey)) {
        m_strLastError = kInvalidKeyText;
        return false;
    }
    // Besides preparing the upsert, this sets row.state, which decides below whether an uploaded
    // file may be removed again.
    if (!SelectTable(m_table, QLatin1String(kRemoteOffersTable)) || !ReadRowForUpsert(row, InsertRule::AfterAnyGetFailure))
        return false;

    // An empty revision is stored as "0", so the column is never written empty.
    const QString revision = record.revision.isEmpty() ? QStringLiteral("0") : record.revision;
    struct Property {
        const char* name;
        PropertyType type;
        QString value;
    };
    // `ordine` is written as 0 whatever record.orderState holds; the value 3 comes from
    // SetRemoteOfferOrdered. `blobname` repeats the row key, under which the file is uploaded. The
    // total is rounded to two decimals: 12.345678 is stored as 12.35.
    const Property properties[] = {
        {"cliente", PropertyType::String, EscapedAmpersands(record.customer)},
        {"riferimento", PropertyType::String, EscapedAmpersands(record.reference)},
        {"totale", PropertyType::Double, QString::asprintf("%.2f", record.total)},
        {"nmacchine", PropertyType::Int32, Number(record.machineCount)},
        {"dataoffer", PropertyType::DateTime, OfferDateText(record.offerDate)},
        {"blobname", PropertyType::String, row.rowKey},
        {"revisione", PropertyType::String, EncodedText(int(fcs::storage::EncoderFormat::EscapedBytes), revision)},
        {"statoLavoro", PropertyType::Int32, Number(record.workState)},
        {"oneriAggiuntivi", PropertyType::String, EscapedAmpersands(record.extraCharges)},
        {"ordine", PropertyType::Int32, QStringLiteral("0")},
        {"shared", PropertyType::Int32, Number(record.shared)},
        {"OffertaS", PropertyType::String, record.offerNumberText},
        {"anno", PropertyType::Int32, Number(record.year)},
        {"idofferta", PropertyType::Int32, Number(record.offerId)},
    };
    // Holds the text of a failed add, as the upload and the commit may change m_strLastError. If
    // several fail, the last one counts.
    QString failedAdd;
    for (const Property& property : properties) {
        // A date that cannot be added does not make the save fail.
        const bool reported = qstrcmp(property.name, "dataoffer") != 0;
        if (!AddUpsertProperty(QLatin1String(property.name), property.type, property.value, reported) && reported)
            failedAdd = m_strLastError;
    }

    // The file first, then the row in one request: a row is never there without its file,
    // and a save that fails leaves no row of keys alone.
    const QString blobName = row.rowKey;
    // The container is "txp" followed by the application code.
    if (!UploadBlob(localFilePath, blobName, QStringLiteral("txp") + m_strAppId)) {
        if (m_strLastError.isEmpty())   // the upload stops without text when the code is missing
            m_strLastError = ClientErrorText(m_table);
        return false;
    }
    if (!CommitUpsert(row)) {
        // The file of a new offer goes again; not when the write timed out, as the row may
        // still land, naming it. An offer that existed keeps its row (and the new file).
        if (row.state == RowState::Missing && m_table.lastErrorCode() != StorageError::TimedOut)
            m_blob.deleteBlob(blobName);
        return false;
    }
    // The row and file are stored by now, yet a failed add brings its text back and the call
    // returns false. False therefore does not mean that nothing was saved.
    m_strLastError = failedAdd;
    return Succeeded();
}

bool CLibraryCloudManager::ReadRemoteOffer(const QString& rowKey, RemoteOfferRecord& record)
{
    ClearLastError();
    // getEntity makes the row the client's current one, which ReadOfferEntity then reads.
    if (m_strAppId.isEmpty() || !RequireOffersTable() || !RequireKey(rowKey)
        || !SelectTable(m_table, QLatin1String(kRemoteOffersTable))
        || !CheckClient(m_table.getEntity(m_strAppId, rowKey), m_table))
        return false;
    ReadOfferEntity(m_table, record);
    return true;
}

bool CLibraryCloudManager::ReadRemoteOfferAt(int index, RemoteOfferRecord& record)
{
    ClearLastError();
    // No request is made for a row: the index refers to the rows m_table holds from the last
    // query. Any operation that loads another result in between changes what an index means.
    if (m_strAppId.isEmpty() || !RequireOffersTable() || !CheckClient(m_table.setEntityIndex(index), m_table))
        return false;
    ReadOfferEntity(m_table, record);
    return true;
}

bool CLibraryCloudManager::DeleteRemoteOffer(const RemoteOfferRecord& record)
{
    ClearLastError();
    if (m_strAppId.isEmpty() || !RequireOffersTable())
        return false;
    // The key is built again from the record, so its key fields must be those the offer was saved
    // with. Only the row is deleted here, not its file.
    QString rowKey;
    if (!MakeOfferRowKey(record, rowKey)) {
        m_strLastError = kInvalidKeyText;
        return false;
    }
    return SelectTable(m_table, QLatin1String(kRemoteOffersTable))
           && CheckClient(m_table.deleteEntity(m_strAppId, rowKey), m_table);
}

bool CLibraryCloudManager::DeleteAllRemoteOffers()
{
    ClearLastError();
    // The filter below names nothing but the partition, so an empty application code must not get
    // that far.
    if (m_strAppId.isEmpty() || !RequireOffersTable())
        return false;
    const QString filter = QStringLiteral("PartitionKey eq '%1'").arg(FilterText(m_strAppId));
    if (!QueryTable(QLatin1String(kRemoteOffersTable), filter))
        return false;
    return DeleteFoundRows(filter);
}

bool CLibraryCloudManager::ShareRemoteOffer(const QString& rowKey, int sharedValue)
{
    ClearLastError();
    if (m_strAppId.isEmpty() || !RequireOffersTable() || !RequireKey(rowKey)
        || !SelectTable(m_table, QLatin1String(kRemoteOffersTable))
        || !CheckClient(m_table.getEntity(m_strAppId, rowKey), m_table))
        return false;
    int stored = kUnshared;
    // A row without `shared` leaves -1 in place and can be shared.
    ReadIntProperty(PropertyIndex(m_table), QStringLiteral("shared"), stored);
    // Already shared: the call returns false without setting an error text, which tells this case
    // from a failed request.
    if (stored > 0)
        return false;
    // The update depends on the row being unchanged since it was read, so the test above still
    // holds when the value is written.
    return CheckClient(m_table.addProperty(QStringLiteral("shared"), PropertyType::Int32, Number(sharedValue)), m_table)
           && CheckClient(m_table.updateEntityIfUnchanged(), m_table);
}

bool CLibraryCloudManager::UnshareRemoteOffer(const QString& rowKey)
{
    ClearLastError();
    // Unlike sharing, this does not look at the stored value and updates without a condition, so
    // repeating it gives the same row.
    return !m_strAppId.isEmpty() && RequireOffersTable() && RequireKey(rowKey)
           && SelectTable(m_table, QLatin1String(kRemoteOffersTable))
           && CheckClient(m_table.getEntity(m_strAppId, rowKey), m_table)
           && CheckClient(m_table.addProperty(QStringLiteral("shared"), PropertyType::Int32, Number(kUnshared)), m_table)
           && CheckClient(m_table.updateEntity(), m_table);
}

bool CLibraryCloudManager::SetRemoteOfferOrdered(const QString& rowKey)
{
    if (m_strAppId.isEmpty())
        return false;
    const QString filter = QStringLiteral("PartitionKey eq '%1' and RowKey eq '%2'").arg(FilterText(m_strAppId), FilterText(rowKey));
    if (!QueryTable(QLatin1String(kRemoteOffersTable), filter))
        return false;
    // Finding no row is not a failed query, so the count is tested separately. The property must
    // go onto exactly one row.
    if (m_table.entityCount() != 1) {
        m_strLastError = ClientErrorText(m_table);
        return false;
    }
    return CheckClient(m_table.addProperty(QStringLiteral("ordine"), PropertyType::Int32, Number(kOrdered)), m_table)
           && CheckClient(m_table.updateEntity(), m_table);
}

bool CLibraryCloudManager::WriteOfferKeyProperties(const QString& rowKey)
{
    ClearLastError();
    if (!SelectTable(m_table, QLatin1String(kRemoteOffersTable)) || !CheckClient(m_table.getEntity(m_strAppId, rowKey), m_table))
        return false;
    // The three properties in one update.
    const QStringView key(rowKey);
    // The key has fixed places: "AB01000072024000123" followed by "0000045" gives year 2024 from
    // position 9, offer number 123 from position 13 and the id from the last seven digits. A key
    // shorter than seven characters gives the id "0".
    const QString offerIdText = key.size() >= 7 ? rowKey.right(7) : QStringLiteral("0");
    CheckClient(m_table.addProperty(QStringLiteral("anno"), PropertyType::Int32, Number(LeadingInt(key.mid(9, 4)))), m_table);
    CheckClient(m_table.addProperty(QStringLiteral("idofferta"), PropertyType::Int32, offerIdText), m_table);
    CheckClient(m_table.addProperty(QStringLiteral("OffertaS"), PropertyType::String, Number(LeadingInt(key.mid(13, 6)))),
                m_table);
    // The results of the three adds are not tested one by one; Succeeded catches a failure among
    // them, and then no update is sent.
    return Succeeded() && CheckClient(m_table.updateEntity(), m_table);
}

QString CLibraryCloudManager::GetRemoteOfferPdfName(const QString& rowKey)
{
    ClearLastError();
    if (m_strAppId.isEmpty() || !RequireOffersTable())
        return QString();
    const WaitCursor waiting;
    const QString filter =
        QStringLiteral("PartitionKey eq '%1' and RowKey eq'%2' ").arg(FilterText(m_strAppId), FilterText(rowKey));
    // A failed query, an unknown offer and an offer without a PDF name all give an empty text;
    // only the first is expected to leave an error.
    if (!QueryTable(QLatin1String(kRemoteOffersTable), filter) || m_table.entityCount() != 1)
        return QString();
    QByteArray name;
    // SaveRemoteOffer does not write `pdfname`, so a row may lack it; the name then stays empty.
    PropertyIndex(m_table).value(QStringLiteral("pdfname"), name);
    return QString::fromUtf8(name);
}
