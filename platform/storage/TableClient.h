#pragma once
// Client of the cloud table service (OData JSON). The numbers of its settings and
// operations are in StorageNumbers.h (TableSetting, TableOperation, PropertyType).
//
// State kept between calls:
//   - the current table (setTableName), which every entity operation addresses;
//   - the last result: the entities of the last query page, or the one entity of the last
//     get or insert; one of them is the current entity (setEntityIndex);
//   - the properties added since (addProperty), written by updateEntity();
//   - the filter of the next query (configure) and the continuation of the last query.
//
// Paging: queryEntities() returns one page (the service gives at most 1000 entities, and
// may end a page early, even empty, while more follow). When the page was not the last,
// nextPartitionKey()/nextRowKey() are not empty, and the next queryEntities() on the same
// table and filter returns the following page. After the last page both are empty and the
// next query starts again at the first page. Changing the table or the filter, and every
// other operation that replaces the result (get, insert), clears the continuation. The pages
// from a first page on are one listing: it fails (BadResponse, empty result, no
// continuation) when the service repeats a continuation or the listing would go past
// kMaxPages pages. queryAllEntities() reads every page of the query in one call, and
// listTables() every page of the table listing, under the same two limits.
//
// Writes: insertEntity() and insertOrMergeEntity() send the entity with its added
// properties in one request, so a write that fails or times out never leaves an entity
// with its keys alone: the service has either the whole entity or nothing of the write.
//
// Keys and values: any text (blanks, quotes, non-ASCII) travels safely: keys are quoted as
// OData literals and percent-encoded in URLs, values travel as JSON strings in UTF-8.
// Refused (InvalidArgument) are only what the service forbids in a key: "/", "\", "#", "?"
// and control characters.
#include "PageWalk.h"
#include "StorageClient.h"
#include "StorageNumbers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace fcs::storage {

struct StorageRequest;

// One property of an entity as the client holds it: the value as text (UTF-8 bytes) with
// its type. Numbers and dates use the forms of PropertyType.
struct TableProperty {
    QString name;
    PropertyType type = PropertyType::String;
    QByteArray value;
};

struct TableEntity {
    QString partitionKey;
    QString rowKey;
    std::vector<TableProperty> properties;   // in the order the service returned them
    bool hasKeys = true;                     // false when a $select left the keys out
    QByteArray etag;                         // the version the service gave for this state
};

class TableClient : public StorageClient {
public:
    TableClient();
    ~TableClient() override;

    // ---- settings -------------------------------------------------------------------
    // 47: table of the following operations: a letter, then letters and digits, 3 to 63 in
    // all (InvalidArgument otherwise). Clears the continuation and the properties added for
    // a write.
    int setTableName(const QString& name);
    QString tableName() const { return m_tableName; }

    // 4: entities in the last result (one page, or every page of queryAllEntities()); 0
    // after a failed get or query.
    int entityCount() const { return int(m_entities.size()); }
    // 6: makes entity i of the last result current (InvalidArgument when out of range).
    // Properties added and not yet written are dropped.
    int setEntityIndex(int index);
    int entityIndex() const { return m_current; }

    // 8, 13: keys of the current entity ("" when there is none, or when the query's $select
    // left them out).
    QString partitionKey() const;
    QString rowKey() const;
    // 9: properties of the current entity, without PartitionKey, RowKey and Timestamp.
    int propertyCount() const;
    // 10: name of property i ("" when out of range).
    QString propertyName(int index) const;
    // 12: value of property i as UTF-8 bytes (numbers and dates in their PropertyType text).
    // Returns 0, or NoCurrentEntity / InvalidArgument with value emptied.
    int propertyValue(int index, QByteArray& value);
    // Type of property i (PropertyType::String when out of range).
    PropertyType propertyType(int index) const;
    // The current entity, for a caller that wants all of it at once (empty when none).
    TableEntity currentEntity() const;

    // 25, 26: continuation of the last query; both "" when no further page exists.
    QString nextPartitionKey() const { return m_nextPartitionKey; }
    QString nextRowKey() const { return m_nextRowKey; }

    // 53 is StorageClient::setUseHttps / useHttps.

    // ---- operations -----------------------------------------------------------------
    // 2: sets a property on the entity the next write (insert, insert-or-merge, update)
    // writes. The value text must fit the type (PropertyType: DateTime
    // "2021-03-10T00:00:00Z", Double "12.50" or "NaN", Int32 "-7", Boolean "true", ...); a
    // property read is written back with its type and value as read. Adding a name twice
    // keeps the last value. The UTF-8 form must be valid UTF-8.
    int addProperty(const QString& name, PropertyType type, const QString& value);
    int addProperty(const QString& name, int typeCode, const QByteArray& utf8Value);

    // 3: one setting text. Supported: "QueryString=<query>", where <query> holds
    // "$filter=<OData filter>" (and optionally "$select=" or "$top=", joined by "&").
    // Blanks may be written as "%20" (any %XX is decoded); the client encodes every
    // parameter again itself, so nothing in a value can add a parameter or change the URL.
    // An "&" splits the query only outside a quoted literal and where a "$name=" follows,
    // so a value between quotes (its own quotes doubled) stays whole. An empty text, or an empty
    // query, removes the filter. Clears the continuation.
    int configure(const QString& setting);
    QString queryFilter() const { return m_filter; }

    // 5: deletes the entity (whatever its version).
    int deleteEntity(const QString& partitionKey, const QString& rowKey);
    // 8: reads the entity; it becomes the only entity of the result, current. When it is
    // missing the result is empty and lastErrorText() holds "404 Not Found".
    int getEntity(const QString& partitionKey, const QString& rowKey);
    // 9: creates the entity with the properties added since (none: an entity with no
    // properties), in one request; it becomes the only, current entity. An existing entity
    // is a failure ("409 Conflict"). The write takes the added properties, also when it fails.
    int insertEntity(const QString& partitionKey, const QString& rowKey);
    // 17: writes the added properties into the entity, making it when it is missing (merge:
    // properties it has and that were not added keep their values), in one request,
    // whatever its version. It becomes the only, current entity, holding the properties
    // written. The write takes the added properties, also when it fails.
    int insertOrMergeEntity(const QString& partitionKey, const QString& rowKey);
    // 11: runs the configured filter on the current table: one page, entity 0 current.
    int queryEntities();
    // 18: runs the configured filter on the current table through every page, from the
    // first: all entities in the result, entity 0 current, no continuation left. Fails
    // (empty result) when a page fails, and as a listing that must stop (above).
    int queryAllEntities();
    // 12: lists every table of the account, all pages; onTableListed() once per table.
    int listTables();
    // 14: forgets the account, table, result, added properties, filter and continuation, so
    // the client can be given another account. Endpoint and HTTPS setting stay.
    int reset();
    // 16: writes the added properties into the current entity (merge: properties the
    // entity has and that were not added keep their values). On success the current entity
    // holds the new values and the added properties are cleared. An entity read without its
    // keys (a $select that left them out) cannot be written (NoCurrentEntity).
    int updateEntity();
    // 16, conditional: as updateEntity(), but only while the entity in the service is still
    // the version this client read or last wrote (If-Match with its ETag). When another writer
    // changed it since, nothing is written and the result is 412 ("412 Precondition
    // Failed"); the added properties stay, so the caller can read the entity again.
    int updateEntityIfUnchanged();

    // ---- account set-up (no numbers: the program finds its tables made) ------------------
    // Create or delete a table, used to prepare an account (for example the emulator in
    // tests). Creating an existing table fails with "409 Conflict".
    int createTable(const QString& name);
    int deleteTable(const QString& name);

    // The text with each single quote doubled, for a value inside '...' of a filter.
    static QString escapeODataQuotes(const QString& text);

protected:
    // Table-listing event: once for each table listTables() finds. The result is ignored.
    virtual int onTableListed(const QString& tableName);

private:
    struct QueryParameter { QString name; QString value; };

    int requireTable();
    void replaceResult(std::vector<TableEntity> entities);
    void clearContinuation();
    const TableEntity* current() const;
    QByteArray entityPath(const QString& partitionKey, const QString& rowKey) const;
    int checkTableAndKeys(const QString& partitionKey, const QString& rowKey);
    // Ends a listing that must stop (PageWalk::Next::Repeated or TooManyPages) as a failure.
    int stopListing(PageWalk::Next why, const QString& listing);
    int mergeCurrent(const QByteArray& ifMatch);
    // Sends the added properties (with the keys in the body, or in the request's path) in
    // `request`; on success the entity written is the only, current entity.
    int writeWithAddedProperties(StorageRequest request, const QString& partitionKey, const QString& rowKey,
                                 bool keysInBody);

    QString m_tableName;
    std::vector<TableEntity> m_entities;
    int m_current = -1;
    std::vector<TableProperty> m_pending;
    QString m_filter;
    std::vector<QueryParameter> m_queryParameters;
    QString m_nextPartitionKey;
    QString m_nextRowKey;
    PageWalk m_queryWalk{kMaxPages};   // the pages of the current query since its first
};

} // namespace fcs::storage
