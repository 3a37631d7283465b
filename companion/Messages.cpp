// The messages of the application's users in the table MESSAGES, with their attachments in
// the blob container "messages".
#include "CloudDates.h"
#include "LibraryCloudManager.h"
#include "OfferKeys.h"
#include "Services.h"
#include "TableConventions.h"

#include <QFile>

namespace {

using fcs::storage::PropertyType;

const QString kMessagesTable = QStringLiteral("MESSAGES");
const QString kAttachmentContainer = QStringLiteral("messages");
const QString kAttachmentFailedText = QStringLiteral("Error on loading attachment\n");

QString Encoded(const QString& text)
{
    return EncodedText(int(fcs::storage::EncoderFormat::EscapedBytes), text);
}

} // namespace

// Writes the message's row and, when a path is given, uploads the attachment as a blob named by
// the same row key, so one key finds both. The upload is tried even when the table part failed.
bool CLibraryCloudManager::WriteMessage(const MessageRecord& record, const QString& attachmentPath)
{
    if (m_strAppId.isEmpty())
        return false;
    ClearLastError();
    if (!RequireOffersTable())
        return false;
    UpsertRow row{m_strAppId, QString()};
    // Without a key, one is made from agency code and user id, and a refusal ends the call before
    // anything is stored. A given key is encoded and names the row to write.
    if (record.key.isEmpty()) {
        if (!MakeCodeNumberKey(record.agencyCode, record.userId, row.rowKey))
            return false;
    } else {
        row.rowKey = Encoded(record.key);
    }

    // The table part; its failure stays the result whatever the attachment does.
    if (SelectTable(m_table, kMessagesTable)) {
        AddUpsertProperty(QStringLiteral("ready"), PropertyType::Int32, record.ready != 0 ? QStringLiteral("1") : QStringLiteral("0"));
        AddUpsertProperty(QStringLiteral("data"), PropertyType::DateTime,
                          StoredDateText(fw::services().clock().now().toUTC()), false);
        AddUpsertProperty(QStringLiteral("header"), PropertyType::String, Encoded(record.header));
        AddUpsertProperty(QStringLiteral("message"), PropertyType::String, Encoded(record.message));
        AddUpsertProperty(QStringLiteral("Tipo"), PropertyType::Int32, QString::number(record.type));
        AddUpsertProperty(QStringLiteral("guid"), PropertyType::String, record.guid);
        // The number is zero-padded to five digits: code "ABCD" and user 42 give "ABCD00042".
        AddUpsertProperty(QStringLiteral("USERID"), PropertyType::String,
                          record.agencyCode + QString::asprintf("%05d", record.userId));
        CommitUpsert(row);
    }
    // Saved because the attachment step overwrites m_strLastError either way: a good upload clears
    // it, a failed one sets its own text. Without this copy, a good upload would hide a failed
    // row.
    const QString tableFailure = m_strLastError;

    if (!attachmentPath.isEmpty()) {
        // The temporary file object only tests that the file can be read and closes at the end of
        // the statement, before UploadBlob gets the path.
        const bool readable = QFile(attachmentPath).open(QIODevice::ReadOnly);
        if (!readable || !UploadBlob(attachmentPath, row.rowKey, kAttachmentContainer))
            m_strLastError = kAttachmentFailedText;
        else
            ClearLastError();
    }
    if (!tableFailure.isEmpty())
        m_strLastError = tableFailure;
    return Succeeded();
}

// Gives the number of rows found, -1 when a key or the query fails, or the value CanRunCountQuery
// put into refused. User id -1 asks for all users of the agency.
int CLibraryCloudManager::QueryMessages(const QString& agencyCode, int userId)
{
    if (int refused = 0; !CanRunCountQuery(refused))
        return refused;
    QString low;
    QString high;
    // User 42 gives the same key twice, so the range closes on that one key; -1 spans the numbers
    // 0 to 99999. Both bounds belong to the range.
    if (!MakeCodeNumberKey(agencyCode, userId == -1 ? 0 : userId, low)
        || !MakeCodeNumberKey(agencyCode, userId == -1 ? 99999 : userId, high))
        return -1;
    const QString filter = QStringLiteral("PartitionKey eq '%1' and RowKey ge'%2' and RowKey le '%3'")
                               .arg(FilterText(m_strAppId), FilterText(low), FilterText(high));
    if (!QueryTable(kMessagesTable, filter))
        return -1;
    return m_table.entityCount();
}

bool CLibraryCloudManager::ReadMessageAt(int index, MessageRecord& record)
{
    QString key;
    if (!PositionOnRow(kMessagesTable, index, key))
        return false;
    record.key = key;
    // Characters 5 to 9 of the key hold the user number: "ABCD00042" gives 42. A key of four
    // characters or fewer gives 0.
    record.userId = LeadingInt(QStringView(key).mid(4, 5));
    const PropertyIndex properties(m_table);
    ReadIntProperty(properties, QStringLiteral("read"), record.ready);
    ReadFormat9OrText(properties, QStringLiteral("header"), record.header);
    ReadFormat9OrText(properties, QStringLiteral("message"), record.message);
    QByteArray date;
    // "2024-05-01T10:20:30Z" is parsed as "2024-05-01 10:20:30". Without the property the record
    // keeps the date it came with.
    if (properties.value(QStringLiteral("data"), date))
        record.date = ParseStoredDate(QString::fromUtf8(date).replace(u'T', u' ').remove(u'Z'));
    return true;
}
