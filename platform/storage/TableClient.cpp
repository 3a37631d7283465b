/*
 * Carries out the table operations as REST requests and keeps the last answer as a result set with
 * one current entity. The reading methods look only at that stored result; they send nothing.
 * Properties gather in m_pending through addProperty() and go out with the next insert or merge,
 * so they must be added after the entity is chosen: selecting an entity, changing the table or
 * replacing the result drops them. A query leaves its continuation in m_nextPartitionKey and
 * m_nextRowKey, and the next queryEntities() goes on from there until something clears it.
 * Operations check their arguments first, then send, and end in succeed() or fail(), which set the
 * last error.
 */
#include "TableClient.h"

#include "EntityJson.h"
#include "HttpSession.h"
#include "QueryOptions.h"
#include "StorageRequest.h"
#include "UrlEncoding.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <iterator>

namespace fcs::storage {

namespace {

const HeaderList& jsonHeaders()
{
    // Full metadata makes the service annotate entities with their etag and with property types
    // that bare JSON cannot express; an Int64, for instance, travels as a JSON string.
    static const HeaderList headers = {
        {"Accept", "application/json;odata=fullmetadata"},
        {"DataServiceVersion", "3.0;NetFx"},
        {"MaxDataServiceVersion", "3.0;NetFx"},
    };
    return headers;
}

StorageRequest tableRequest(const QByteArray& method, const QByteArray& path)
{
    StorageRequest request;
    request.method = method;
    request.path = path;
    // This is a copy of the shared static list, so callers may append If-Match or Content-Type for
    // their own request without affecting later ones.
    request.headers = jsonHeaders();
    return request;
}

void setJsonBody(StorageRequest& request, const QByteArray& body)
{
    request.headers.emplace_back("Content-Type", "application/json");
    // A successful write then answers without a body, which is why the write methods build the new
    // local state from what they sent and take only the etag from the answer.
    request.headers.emplace_back("Prefer", "return-no-content");
    request.body = body;
    request.hasBody = true;
}

bool isValidTableName(const QString& name)
{
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z][A-Za-z0-9]{2,62}$"));
    return valid.match(name).hasMatch();
}

// What the service forbids in a key: "/", "\", "#", "?" and control characters.
bool isValidKey(const QString& key)
{
    // Works on single UTF-16 units: U+0085 is refused, U+00A0 passes. An empty key passes as well,
    // and so does an apostrophe, which quotedKey() escapes.
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == u'/' || u == u'\\' || u == u'#' || u == u'?' || u < 0x20 || (u >= 0x7F && u <= 0x9F))
            return false;
    }
    return true;
}

bool isValidUtf8(const QByteArray& bytes)
{
    // Stateless makes an incomplete sequence at the end an error too, such as a lone last byte
    // 0xC3; a stateful decoder would keep it and wait for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding happens on the conversion to QString, so this variable is needed although its text
    // is not used: hasError() means something only afterwards.
    const QString text = decoder(bytes);
    return !decoder.hasError();
}

QByteArray quotedKey(const QString& key)
{
    // The apostrophes inside the key are doubled before the encoding, and the enclosing ones are
    // added after it, so the enclosing pair stays literal in the path.
    return '\'' + encodePathLiteral(TableClient::escapeODataQuotes(key).toUtf8()) + '\'';
}

} // namespace

TableClient::TableClient() : StorageClient(StorageService::Table) {}

TableClient::~TableClient() = default;

// ---- settings ---------------------------------------------------------------------------

int TableClient::setTableName(const QString& name)
{
    if (!isValidTableName(name))
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("The table name must be a letter followed by letters and digits, "
                                   "3 to 63 in all: %1").arg(name));
    m_tableName = name;
    // The continuation and the added properties were meant for the former table. A refused name
    // returns before this and leaves both, and the former table name, in place.
    clearContinuation();
    m_pending.clear();
    return succeed();
}

int TableClient::setEntityIndex(int index)
{
    if (index < 0 || index >= entityCount())
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("Entity %1 is not in the last result (%2 entities)").arg(index).arg(entityCount()));
    m_current = index;
    // Properties added for one entity must not be merged into another. This also happens when the
    // index is the one already current. The continuation stays, so walking through a page does not
    // disturb the next queryEntities().
    m_pending.clear();
    return succeed();
}

// The pointer leads into m_entities and is valid only until the result is replaced; null stands
// for no current entity (m_current is -1 for an empty result).
const TableEntity* TableClient::current() const
{
    return m_current >= 0 && m_current < entityCount() ? &m_entities[size_t(m_current)] : nullptr;
}

QString TableClient::partitionKey() const
{
    return current() ? current()->partitionKey : QString();
}

QString TableClient::rowKey() const
{
    return current() ? current()->rowKey : QString();
}

int TableClient::propertyCount() const
{
    return current() ? int(current()->properties.size()) : 0;
}

QString TableClient::propertyName(int index) const
{
    return index >= 0 && index < propertyCount() ? current()->properties[size_t(index)].name : QString();
}

int TableClient::propertyValue(int index, QByteArray& value)
{
    // Cleared first, so after a failure the caller holds an empty value and not that of an earlier
    // call.
    value.clear();
    if (!current())
        return fail(StorageError::NoCurrentEntity, QStringLiteral("There is no current entity"));
    if (index < 0 || index >= propertyCount())
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("Property %1 is not in the entity (%2 properties)").arg(index).arg(propertyCount()));
    value = current()->properties[size_t(index)].value;
    return succeed();
}

PropertyType TableClient::propertyType(int index) const
{
    // An index out of range gives String and records no error; compare with propertyCount() to
    // tell it from a real String property.
    return index >= 0 && index < propertyCount() ? current()->properties[size_t(index)].type : PropertyType::String;
}

TableEntity TableClient::currentEntity() const
{
    return current() ? *current() : TableEntity();
}

// ---- operations -------------------------------------------------------------------------

int TableClient::addProperty(const QString& name, PropertyType type, const QString& value)
{
    return addProperty(name, int(type), value.toUtf8());
}

int TableClient::addProperty(const QString& name, int typeCode, const QByteArray& utf8Value)
{
    static const QRegularExpression validName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,254}$"));
    if (!validName.match(name).hasMatch() || name == QLatin1String("PartitionKey")
        || name == QLatin1String("RowKey") || name == QLatin1String("Timestamp"))
        return fail(StorageError::InvalidArgument, QStringLiteral("Not a property name that can be written: %1").arg(name));
    // The range test relies on the codes being contiguous from Binary (0) to String (7). A new
    // type code outside these ends needs this line changed as well.
    if (typeCode < int(PropertyType::Binary) || typeCode > int(PropertyType::String))
        return fail(StorageError::InvalidArgument, QStringLiteral("Unknown type code %1 for property %2").arg(typeCode).arg(name));
    const auto type = static_cast<PropertyType>(typeCode);
    if (!isValidUtf8(utf8Value))
        return fail(StorageError::InvalidArgument, QStringLiteral("The value of property %1 is not valid UTF-8").arg(name));
    const auto value = normalisedValue(type, utf8Value);
    if (!value)
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("The value of property %1 does not fit type code %2").arg(name).arg(typeCode));
    // The last value given for a name wins: adding A=1, B=2, A=3 leaves B=2, A=3. It runs after
    // all checks, so a refused value leaves the earlier one pending.
    std::erase_if(m_pending, [&](const TableProperty& p) { return p.name == name; });
    m_pending.push_back({name, type, *value});
    return succeed();
}

int TableClient::configure(const QString& setting)
{
    const auto options = parseQueryStringSetting(setting);
    if (!options)
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("Unknown setting; expected QueryString=$filter=..."));
    // Reached only once the setting has been parsed, so a refused one keeps the former query. The
    // new parameters replace the old ones as a whole: a setting without $filter leaves m_filter
    // empty.
    m_queryParameters.clear();
    m_filter.clear();
    for (const auto& [name, value] : *options) {
        m_queryParameters.push_back({name, value});
        if (name == QLatin1String("$filter"))
            m_filter = value;
    }
    // A continuation belongs to the query that produced it; the next queryEntities() starts at the
    // first page of the new one.
    clearContinuation();
    return succeed();
}

int TableClient::deleteEntity(const QString& partitionKey, const QString& rowKey)
{
    if (const int code = checkTableAndKeys(partitionKey, rowKey); code != StorageError::Ok)
        return code;
    StorageRequest request = tableRequest("DELETE", entityPath(partitionKey, rowKey));
    // "*" matches whatever version the service holds, so the entity is deleted even if it changed
    // since it was read. The local result is not touched: a deleted entity that was loaded stays
    // in it.
    request.headers.emplace_back("If-Match", "*");
    HttpResponse response;
    if (const int code = send(request, response); code != StorageError::Ok)
        return code;
    return succeed();
}

int TableClient::getEntity(const QString& partitionKey, const QString& rowKey)
{
    if (const int code = checkTableAndKeys(partitionKey, rowKey); code != StorageError::Ok)
        return code;
    // Emptied before sending, so a failed read leaves no current entity that could be taken for
    // the requested one. This also drops added properties and ends a paged query.
    replaceResult({});
    HttpResponse response;
    if (const int code = send(tableRequest("GET", entityPath(partitionKey, rowKey)), response);
        code != StorageError::Ok)
        return code;
    auto entity = parseEntity(response.body);
    if (!entity)
        return fail(StorageError::BadResponse, QStringLiteral("The table service sent an entity the client cannot read"));
    // The header's etag takes precedence; without one, the entity keeps what parseEntity() gave
    // it.
    if (const QByteArray etag = response.header("etag"); !etag.isEmpty())
        entity->etag = etag;
    replaceResult({std::move(*entity)});
    return succeed();
}

int TableClient::insertEntity(const QString& partitionKey, const QString& rowKey)
{
    // The URL names only the table, so the keys travel in the body. The path is built before the
    // table name is checked, but writeWithAddedProperties() checks it before anything is sent.
    return writeWithAddedProperties(tableRequest("POST", '/' + m_tableName.toUtf8()), partitionKey, rowKey, true);
}

int TableClient::insertOrMergeEntity(const QString& partitionKey, const QString& rowKey)
{
    // A merge without If-Match: the service makes the entity when it is missing.
    return writeWithAddedProperties(tableRequest("MERGE", entityPath(partitionKey, rowKey)), partitionKey, rowKey,
                                    false);
}

int TableClient::writeWithAddedProperties(StorageRequest request, const QString& partitionKey, const QString& rowKey,
                                          bool keysInBody)
{
    if (const int code = checkTableAndKeys(partitionKey, rowKey); code != StorageError::Ok)
        return code;
    // Must come before replaceResult(), which clears m_pending. From here on the properties belong
    // to this call: if sending fails they are gone and have to be added again, unlike in
    // mergeCurrent().
    std::vector<TableProperty> properties = std::move(m_pending);
    replaceResult({});
    setJsonBody(request, keysInBody ? entityBody(partitionKey, rowKey, properties)
                                    : entityBody(QString(), QString(), properties));
    HttpResponse response;
    if (const int code = send(request, response); code != StorageError::Ok)
        return code;
    // The new current entity holds just the properties sent. After a merge into an existing entity
    // the service may hold more; getEntity() fetches them all.
    replaceResult({TableEntity{partitionKey, rowKey, std::move(properties), true, response.header("etag")}});
    return succeed();
}

int TableClient::queryEntities()
{
    if (const int code = requireTable(); code != StorageError::Ok)
        return code;
    StorageRequest request = tableRequest("GET", '/' + m_tableName.toUtf8() + "()");
    for (const auto& [name, value] : m_queryParameters)
        request.query.emplace_back(name.toUtf8(), value.toUtf8());
    // Either key alone counts as a continuation. With none, this is a first page and the walk
    // starts afresh; otherwise m_queryWalk remembers the earlier pages across calls, so the page
    // limit and the repeat check also hold for an owner who pages by hand.
    if (!m_nextPartitionKey.isEmpty() || !m_nextRowKey.isEmpty()) {
        request.query.emplace_back("NextPartitionKey", m_nextPartitionKey.toUtf8());
        if (!m_nextRowKey.isEmpty())
            request.query.emplace_back("NextRowKey", m_nextRowKey.toUtf8());
    } else {
        m_queryWalk.restart();
    }
    // Clears the continuation too, so it must follow the lines that copy it into the request.
    // After a failure the next call therefore starts again at the first page.
    replaceResult({});
    HttpResponse response;
    if (const int code = send(request, response); code != StorageError::Ok)
        return code;
    auto entities = parseEntityList(response.body);
    if (!entities)
        return fail(StorageError::BadResponse, QStringLiteral("The table service sent a query result the client cannot read"));
    const QByteArray nextPartitionKey = response.header("x-ms-continuation-nextpartitionkey");
    const QByteArray nextRowKey = response.header("x-ms-continuation-nextrowkey");
    // The zero byte keeps the two parts apart: "ab" with "c" and "a" with "bc" would otherwise
    // look like the same continuation and stop the query as repeated.
    const QByteArray continuation = nextPartitionKey.isEmpty() && nextRowKey.isEmpty()
        ? QByteArray()
        : nextPartitionKey + '\0' + nextRowKey;
    const auto next = m_queryWalk.afterPage(continuation);
    if (next == PageWalk::Next::Repeated || next == PageWalk::Next::TooManyPages)
        return stopListing(next, QStringLiteral("query"));
    replaceResult(std::move(*entities));
    // Stored after replaceResult(), which would wipe them.
    m_nextPartitionKey = QString::fromUtf8(nextPartitionKey);
    m_nextRowKey = QString::fromUtf8(nextRowKey);
    return succeed();
}

int TableClient::queryAllEntities()
{
    if (const int code = requireTable(); code != StorageError::Ok)
        return code;
    // Puts all pages under one deadline; without it each queryEntities() request would get a full
    // operation time-out of its own.
    Operation operation(*this);
    clearContinuation();   // from the first page
    std::vector<TableEntity> all;
    do {
        // A page may be short, or empty, while more follow: only the continuation tells.
        if (const int code = queryEntities(); code != StorageError::Ok)
            return code;
        // The entities are moved out, and the next queryEntities() or the final replaceResult()
        // discards the emptied ones. If a later page fails, the collected ones are dropped with
        // the local vector, so the caller sees the whole result or none.
        std::move(m_entities.begin(), m_entities.end(), std::back_inserter(all));
    } while (!m_nextPartitionKey.isEmpty() || !m_nextRowKey.isEmpty());
    replaceResult(std::move(all));
    return succeed();
}

int TableClient::listTables()
{
    Operation operation(*this);
    PageWalk walk(kMaxPages);
    QByteArray nextTable;
    for (;;) {
        StorageRequest request = tableRequest("GET", "/Tables");
        if (!nextTable.isEmpty())
            request.query.emplace_back("NextTableName", nextTable);
        HttpResponse response;
        if (const int code = send(request, response); code != StorageError::Ok)
            return code;
        const auto names = parseTableNames(response.body);
        if (!names)
            return fail(StorageError::BadResponse, QStringLiteral("The table service sent a table list the client cannot read"));
        // Names are reported page by page, before the continuation is judged, so a listing that
        // fails later has already reported its earlier tables.
        for (const QString& name : *names)
            onTableListed(name);
        nextTable = response.header("x-ms-continuation-nexttablename");
        switch (const auto next = walk.afterPage(nextTable)) {
        case PageWalk::Next::Done:
            return succeed();
        case PageWalk::Next::Continue:
            // Leaves only the switch; the loop then asks for the page that nextTable names.
            break;
        default:
            return stopListing(next, QStringLiteral("table listing"));
        }
    }
}

int TableClient::stopListing(PageWalk::Next why, const QString& listing)
{
    // Leaves no partial result behind. The table listing comes through here too, so stopping it
    // also empties the entity result.
    replaceResult({});
    if (why == PageWalk::Next::Repeated)
        return fail(StorageError::BadResponse,
                    QStringLiteral("The table service gave a continuation of the %1 a second time; the %1 was stopped")
                        .arg(listing));
    return fail(StorageError::BadResponse,
                QStringLiteral("The %1 was stopped after %2 pages, the most one listing may take").arg(listing).arg(kMaxPages));
}

int TableClient::reset()
{
    forgetAccount();
    m_tableName.clear();
    // Also drops the added properties and the continuation; with no continuation left, the next
    // query restarts m_queryWalk by itself.
    replaceResult({});
    m_queryParameters.clear();
    m_filter.clear();
    return succeed();
}

int TableClient::updateEntity()
{
    return mergeCurrent("*");
}

int TableClient::updateEntityIfUnchanged()
{
    const TableEntity* entity = current();
    if (entity && entity->etag.isEmpty())
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("The current entity has no version to compare with"));
    // Without a current entity the empty etag is never sent: mergeCurrent() fails before it uses
    // it. Otherwise the service refuses the merge when its version differs from this etag.
    return mergeCurrent(entity ? entity->etag : QByteArray());
}

int TableClient::mergeCurrent(const QByteArray& ifMatch)
{
    if (const int code = requireTable(); code != StorageError::Ok)
        return code;
    const TableEntity* entity = current();
    if (!entity)
        return fail(StorageError::NoCurrentEntity, QStringLiteral("There is no current entity to update"));
    // Empty keys pass isValidKey(), so emptiness cannot show that keys were not read; the hasKeys
    // flag does.
    if (!entity->hasKeys)
        return fail(StorageError::NoCurrentEntity,
                    QStringLiteral("The current entity was read without its keys ($select) and cannot be written"));
    StorageRequest request = tableRequest("MERGE", entityPath(entity->partitionKey, entity->rowKey));
    request.headers.emplace_back("If-Match", ifMatch);
    setJsonBody(request, entityBody(QString(), QString(), m_pending));
    HttpResponse response;
    // On failure the added properties and the local entity stay as they were, so the caller can
    // repeat the update without adding them again.
    if (const int code = send(request, response); code != StorageError::Ok)
        return code;
    TableEntity& written = m_entities[size_t(m_current)];
    // The new version lets a following updateEntityIfUnchanged() compare against this write and
    // not against the earlier read.
    written.etag = response.header("etag");
    // Repeats the merge locally: an entity with A=1, B=2 and added B=3, C=4 becomes A=1, B=3, C=4.
    // Properties that were not added keep their values.
    for (TableProperty& added : m_pending) {
        auto same = std::find_if(written.properties.begin(), written.properties.end(),
                                 [&](const TableProperty& p) { return p.name == added.name; });
        if (same != written.properties.end())
            *same = std::move(added);
        else
            written.properties.push_back(std::move(added));
    }
    m_pending.clear();
    return succeed();
}

// Does not select the new table; setTableName() is still needed before working on its entities.
int TableClient::createTable(const QString& name)
{
    if (!isValidTableName(name))
        return fail(StorageError::InvalidArgument, QStringLiteral("Not a table name: %1").arg(name));
    StorageRequest request = tableRequest("POST", "/Tables");
    setJsonBody(request, QByteArray(R"({"TableName":")") + name.toUtf8() + R"("})");
    HttpResponse response;
    if (const int code = send(request, response); code != StorageError::Ok)
        return code;
    return succeed();
}

int TableClient::deleteTable(const QString& name)
{
    if (!isValidTableName(name))
        return fail(StorageError::InvalidArgument, QStringLiteral("Not a table name: %1").arg(name));
    HttpResponse response;
    if (const int code = send(tableRequest("DELETE", "/Tables('" + name.toUtf8() + "')"), response);
        code != StorageError::Ok)
        return code;
    return succeed();
}

// Turns "O'Neil" into "O''Neil", the form of an apostrophe inside an OData string literal. Apply
// it once only, as a second pass doubles again. Keys given to the entity methods must be plain,
// since quotedKey() does this itself.
QString TableClient::escapeODataQuotes(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
}

// Default that ignores the name. listTables() does not look at the returned value, so it cannot
// end the listing.
int TableClient::onTableListed(const QString&)
{
    return 0;
}

// ---- helpers ----------------------------------------------------------------------------

int TableClient::requireTable()
{
    if (m_tableName.isEmpty())
        return fail(StorageError::NotConfigured, QStringLiteral("No table is set"));
    // Returns the code without succeed(): a passed check is not yet a finished operation and
    // leaves the last error alone.
    return StorageError::Ok;
}

int TableClient::checkTableAndKeys(const QString& partitionKey, const QString& rowKey)
{
    if (const int code = requireTable(); code != StorageError::Ok)
        return code;
    if (!isValidKey(partitionKey) || !isValidKey(rowKey))
        return fail(StorageError::InvalidArgument,
                    QStringLiteral("A key may not hold \"/\", \"\\\", \"#\", \"?\" or control characters"));
    return StorageError::Ok;
}

// The one place where the result changes as a whole, keeping m_current at 0, or at -1 when empty.
// Callers that still need m_pending or the continuation must take them out beforehand.
void TableClient::replaceResult(std::vector<TableEntity> entities)
{
    m_entities = std::move(entities);
    m_current = m_entities.empty() ? -1 : 0;
    m_pending.clear();
    clearContinuation();
}

void TableClient::clearContinuation()
{
    m_nextPartitionKey.clear();
    m_nextRowKey.clear();
}

// For table T1 with keys A and 7 this gives /T1(PartitionKey='A',RowKey='7').
QByteArray TableClient::entityPath(const QString& partitionKey, const QString& rowKey) const
{
    return '/' + m_tableName.toUtf8() + "(PartitionKey=" + quotedKey(partitionKey) + ",RowKey="
        + quotedKey(rowKey) + ')';
}

} // namespace fcs::storage
