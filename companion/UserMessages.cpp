#include "UserMessages.h"

#include "PropertyIndex.h"
#include "TableClient.h"
#include "TableConventions.h"

namespace {

namespace StorageError = fcs::storage::StorageError;
using fcs::storage::TableClient;

const QString kChatTable = QStringLiteral("CHAT");
const QString kReadByProperty = QStringLiteral("lettoda");
// How often a read-by list changed by another user meanwhile is read again and extended.
constexpr int kReadByRetries = 5;
constexpr int kPreconditionFailed = 412;

struct ChatMessage {
    QString sender;
    QString text;
    QString readBy;
};

ChatMessage ReadMessage(TableClient& client)
{
    ChatMessage message;
    const PropertyIndex properties(client);
    ReadTextProperty(properties, QStringLiteral("Mittente"), message.sender);
    ReadTextProperty(properties, QStringLiteral("testo"), message.text);
    ReadTextProperty(properties, kReadByProperty, message.readBy);
    return message;
}

// The list holds the user key as one of its entries (not inside another key).
bool HasRead(const QString& readBy, const QString& userKey)
{
    return readBy.split(QLatin1Char(';')).contains(userKey);
}

class MessageCheck {
public:
    MessageCheck(const UserMessageCheckContext& context, TableClient& client, const QString& userKey)
        : m_context(context), m_client(client), m_userKey(userKey),
          m_partition(QString::asprintf("%05ld", long(context.applicationNumber)))
    {
    }

    // One pass: the row's message, shown and recorded unless the user has read it.
    void Pass(const QString& logText, const QString& rowKey)
    {
        if (m_context.log)
            m_context.log(logText);
        m_lastCode = GetEntity(rowKey);
        if (m_lastCode != StorageError::Ok || m_client.entityCount() <= 0)
            return;
        const ChatMessage message = ReadMessage(m_client);
        if (HasRead(message.readBy, m_userKey))
            return;
        if (!m_context.show || !m_context.show(message.text, message.sender))
            return;   // stays unread: shown at the next check
        m_lastCode = RecordAsRead(message.readBy, rowKey);
    }

    int LastCode() const { return m_lastCode; }

private:
    // The row, over HTTPS first; plain HTTP after a failed TLS attempt on an endpoint on this
    // computer (the cloud start's fallback). The check has no start-up budget, so a TLS
    // attempt that timed out (a loaded machine) goes on over plain HTTP as well.
    int GetEntity(const QString& rowKey)
    {
        const auto get = [&] { return m_client.getEntity(m_partition, rowKey); };
        const int code = m_client.withPlainHttpFallback(get);
        if (code != StorageError::TimedOut || !m_client.useHttps() || !m_client.plainHttpAllowed())
            return code;
        m_client.setUseHttps(false);
        return get();
    }

    // Appends the user key to the read-by list of the row as read; when another user wrote
    // the list meanwhile, reads it again and appends to the new list.
    int RecordAsRead(QString readBy, const QString& rowKey)
    {
        for (int attempt = 0;; ++attempt) {
            int code = m_client.addProperty(kReadByProperty, fcs::storage::PropertyType::String,
                                            readBy + m_userKey + u';');
            if (code == StorageError::Ok)
                code = m_client.updateEntityIfUnchanged();
            if (code != kPreconditionFailed || attempt == kReadByRetries)
                return code;
            if ((code = m_client.getEntity(m_partition, rowKey)) != StorageError::Ok)
                return code;
            readBy = ReadMessage(m_client).readBy;
            if (HasRead(readBy, m_userKey))
                return StorageError::Ok;
        }
    }

    const UserMessageCheckContext& m_context;
    TableClient& m_client;
    const QString m_userKey;
    const QString m_partition;
    int m_lastCode = StorageError::Ok;
};

int ConnectClient(TableClient& client, const UserMessageCheckContext& context)
{
    if (!context.tableEndpoint.isEmpty())
        if (const int code = client.setEndpoint(context.tableEndpoint); code != StorageError::Ok)
            return code;
    int code = client.setUseHttps(true);
    if (code == StorageError::Ok)
        code = client.setAccountName(context.accountName);
    if (code == StorageError::Ok)
        code = client.setAccessKey(context.accessKey);
    if (code == StorageError::Ok)
        code = client.setTableName(kChatTable);
    return code;
}

} // namespace

int CheckUserMessages(const UserMessageCheckContext& context, const QString& agency, int userId)
{
    if (context.accountName.isEmpty() || context.accessKey.isEmpty())
        return StorageError::NotConfigured;
    TableClient client;
    client.setStallTimeout(context.stallTimeout);
    client.shareCallBudget(context.callBudget);
    if (const int code = ConnectClient(client, context); code != StorageError::Ok)
        return code;

    const QString userKey = agency + QString::asprintf("%05d", userId);
    MessageCheck check(context, client, userKey);
    check.Pass(QStringLiteral("Ricerca messaggi per tutti"), QStringLiteral("000000000"));
    check.Pass(QStringLiteral("Ricerca messaggi per agenzia"), agency);
    check.Pass(QStringLiteral("Ricerca messaggi per singolo utente"), userKey);
    return check.LastCode();
}
