/*
 * Translates between the table service's JSON and the client's entities, whose property values are
 * kept as text beside a type. Reading goes through parse(), then entityFrom() for each object and
 * propertyFrom() for each member, and unusable input gives nullopt rather than an exception.
 * Writing goes the other way in entityBody(), which converts the value texts without checking
 * them, so they must have passed normalisedValue() first. Both directions share doubleText() and
 * dateTimeText(), so that a value has the same text whether it was read or entered.
 */
#include "EntityJson.h"

#include "JsonTextRepair.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <charconv>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace fcs::storage {

namespace {

using Json = nlohmann::ordered_json;

// Without a precision, to_chars writes the shortest text that reads back as the same double,
// whatever the locale: 0.1 gives "0.1" and 5.0 gives "5". That takes far fewer than 64 characters,
// so the result needs no error check.
QByteArray doubleText(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QByteArray(buffer, int(result.ptr - buffer));
}

// "2021-03-10T00:00:00.0000000Z" -> "2021-03-10T00:00:00Z"; other fractions are kept
// without their trailing zeros.
QByteArray dateTimeText(const QByteArray& text)
{
    const qsizetype dot = text.indexOf('.');
    if (dot < 0 || !text.endsWith('Z'))
        return text;
    // The length leaves out the dot and the "Z": in "2021-03-10T00:00:00.50Z" the dot is at 19 and
    // the size is 23, so two characters, "50", remain and become "5".
    QByteArray fraction = text.mid(dot + 1, text.size() - dot - 2);
    while (fraction.endsWith('0'))
        fraction.chop(1);
    return text.left(dot) + (fraction.isEmpty() ? QByteArray() : '.' + fraction) + 'Z';
}

// The type an "@odata.type" annotation names; a name the service does not use reads as a
// string, so its text at least stays readable.
PropertyType typeFromAnnotation(const std::string& edmType)
{
    static const std::pair<const char*, PropertyType> types[] = {
        {"Edm.Binary", PropertyType::Binary}, {"Edm.Boolean", PropertyType::Boolean},
        {"Edm.DateTime", PropertyType::DateTime}, {"Edm.Double", PropertyType::Double},
        {"Edm.Guid", PropertyType::Guid}, {"Edm.Int32", PropertyType::Int32},
        {"Edm.Int64", PropertyType::Int64}, {"Edm.String", PropertyType::String},
    };
    for (const auto& [name, type] : types)
        if (edmType == name)
            return type;
    return PropertyType::String;
}

// The annotation a written value needs; nullptr where the JSON value's own kind tells the
// service its type (strings, 32-bit integers, Booleans).
const char* annotationOf(PropertyType type)
{
    switch (type) {
    case PropertyType::Binary: return "Edm.Binary";
    case PropertyType::DateTime: return "Edm.DateTime";
    case PropertyType::Double: return "Edm.Double";
    case PropertyType::Guid: return "Edm.Guid";
    case PropertyType::Int64: return "Edm.Int64";
    case PropertyType::Boolean:
    case PropertyType::Int32:
    case PropertyType::String: break;
    }
    return nullptr;
}

// The spellings of the doubles that are not numbers, as the service writes them in JSON.
bool isSpecialDouble(const QByteArray& text)
{
    return text == "NaN" || text == "Infinity" || text == "-Infinity";
}

std::optional<TableProperty> propertyFrom(const std::string& name, const Json& value, const Json& object)
{
    TableProperty property;
    property.name = QString::fromStdString(name);
    // The annotation is looked up in the whole object, so it may stand before or after its
    // property.
    const auto annotation = object.find(name + "@odata.type");
    const bool annotated = annotation != object.end() && annotation->is_string();
    if (value.is_string()) {
        property.value = QByteArray::fromStdString(value.get<std::string>());
        property.type = annotated ? typeFromAnnotation(annotation->get<std::string>()) : PropertyType::String;
        if (property.type == PropertyType::DateTime)
            property.value = dateTimeText(property.value);
    } else if (value.is_boolean()) {
        property.type = PropertyType::Boolean;
        property.value = value.get<bool>() ? "true" : "false";
    } else if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX)
               && !annotated) {
        // A whole number beyond every integer type of the service: only a double holds it.
        property.value = doubleText(value.get<double>());
        property.type = PropertyType::Double;
    } else if (value.is_number_integer()) {
        // nlohmann's integers include the unsigned ones; those beyond a long long went above.
        property.value = QByteArray::fromStdString(value.dump());
        const long long number = value.is_number_unsigned() ? static_cast<long long>(value.get<unsigned long long>())
                                                            : value.get<long long>();
        // Without an annotation the size decides: 2147483647 is an Int32, 2147483648 an Int64.
        const bool fitsInt32 = number >= INT_MIN && number <= INT_MAX;
        property.type = annotated ? typeFromAnnotation(annotation->get<std::string>())
                                  : (fitsInt32 ? PropertyType::Int32 : PropertyType::Int64);
    } else if (value.is_number_float()) {
        // Whole numbers too long for 64 bits arrive here as well, because nlohmann reads them as
        // floating point.
        property.value = doubleText(value.get<double>());
        property.type = annotated ? typeFromAnnotation(annotation->get<std::string>()) : PropertyType::Double;
    } else {
        return std::nullopt;   // null or a structure: not a property value
    }
    return property;
}

std::optional<TableEntity> entityFrom(const Json& object)
{
    if (!object.is_object())
        return std::nullopt;
    TableEntity entity;
    const auto pk = object.find("PartitionKey");
    const auto rk = object.find("RowKey");
    // A query whose $select leaves the keys out gives entities without them.
    if ((pk != object.end() && !pk->is_string()) || (rk != object.end() && !rk->is_string()))
        return std::nullopt;
    // Needs both keys; an entity with just one of them keeps that key's text but counts as having
    // none.
    entity.hasKeys = pk != object.end() && rk != object.end();
    if (pk != object.end())
        entity.partitionKey = QString::fromStdString(pk->get<std::string>());
    if (rk != object.end())
        entity.rowKey = QString::fromStdString(rk->get<std::string>());
    if (const auto etag = object.find("odata.etag"); etag != object.end() && etag->is_string())
        entity.etag = QByteArray::fromStdString(etag->get<std::string>());
    for (const auto& [name, value] : object.items()) {
        if (name == "PartitionKey" || name == "RowKey" || name == "Timestamp"
            || name.rfind("odata.", 0) == 0 || name.find("@odata.") != std::string::npos)
            continue;
        if (auto property = propertyFrom(name, value, object))
            entity.properties.push_back(std::move(*property));
    }
    return entity;
}

// A number from a text that normalisedValue() accepted (C locale whatever the process's).
template <typename Number>
Number parsed(const QByteArray& text)
{
    Number value{};
    std::from_chars(text.constData(), text.constData() + text.size(), value);
    return value;
}

Json parse(const QByteArray& json)
{
    const QByteArray readable = withUnreadableTextReplaced(json);
    // The last argument turns exceptions off: broken JSON gives a discarded value, for which
    // is_object() is false, so the callers' first check covers it.
    return Json::parse(readable.begin(), readable.end(), nullptr, false);
}

} // namespace

std::optional<TableEntity> parseEntity(const QByteArray& json)
{
    return entityFrom(parse(json));
}

std::optional<std::vector<TableEntity>> parseEntityList(const QByteArray& json)
{
    const Json body = parse(json);
    // The order matters: body is const, and its operator[] may not be used with a key that is
    // absent, so contains() has to come first.
    if (!body.is_object() || !body.contains("value") || !body["value"].is_array())
        return std::nullopt;
    std::vector<TableEntity> entities;
    for (const Json& item : body["value"]) {
        auto entity = entityFrom(item);
        // One unusable item fails the whole list, so a caller never takes a partial result for a
        // complete one.
        if (!entity)
            return std::nullopt;
        entities.push_back(std::move(*entity));
    }
    return entities;
}

std::optional<QStringList> parseTableNames(const QByteArray& json)
{
    const Json body = parse(json);
    if (!body.is_object() || !body.contains("value") || !body["value"].is_array())
        return std::nullopt;
    QStringList names;
    for (const Json& item : body["value"]) {
        if (!item.is_object() || !item.contains("TableName") || !item["TableName"].is_string())
            return std::nullopt;
        names << QString::fromStdString(item["TableName"].get<std::string>());
    }
    return names;
}

QByteArray entityBody(const QString& partitionKey, const QString& rowKey,
                      const std::vector<TableProperty>& properties)
{
    // Starts as an object, because a default Json is null and would be written as "null" when
    // there are neither keys nor properties.
    Json body = Json::object();
    // Null and empty differ here: a null key is left out, while an empty one is written, as "" is
    // a valid key.
    if (!partitionKey.isNull())
        body["PartitionKey"] = partitionKey.toStdString();
    if (!rowKey.isNull())
        body["RowKey"] = rowKey.toStdString();
    for (const TableProperty& property : properties) {
        const std::string name = property.name.toStdString();
        switch (property.type) {
        case PropertyType::Boolean:
            // Compares with lower-case "true" only, which is the form normalisedValue() gives.
            body[name] = property.value == "true";
            break;
        case PropertyType::Double:
            // JSON has no number for these, and nlohmann would write them as null. They go out as
            // strings, and the annotation marks them as doubles.
            if (isSpecialDouble(property.value))
                body[name] = property.value.toStdString();
            else
                body[name] = parsed<double>(property.value);
            break;
        case PropertyType::Int32:
            body[name] = parsed<int>(property.value);
            break;
        default:
            // Int64 goes out as a string too, with its annotation, so no digit is lost to a reader
            // that holds JSON numbers as doubles.
            body[name] = property.value.toStdString();
            break;
        }
        if (const char* annotation = annotationOf(property.type))
            body[name + "@odata.type"] = annotation;
    }
    return QByteArray::fromStdString(body.dump());
}

// Parses the text as the type and writes it anew, so different spellings of a number end up alike:
// " +007 " as Int32 gives "7", and "1.50" as Double gives "1.5".
std::optional<QByteArray> normalisedValue(PropertyType type, const QByteArray& utf8Text)
{
    // Spaces around a String belong to the value; for the other types they are dropped.
    const QByteArray text = type == PropertyType::String ? utf8Text : utf8Text.trimmed();
    // from_chars does not accept a leading "+", so it is stepped over here.
    const char* begin = text.constData() + (text.startsWith('+') ? 1 : 0);
    const char* end = text.constData() + text.size();
    // The whole text (after an optional "+") as a number of the type.
    const auto whole = [&](auto& value) {
        const auto result = std::from_chars(begin, end, value);
        // The end check refuses leftovers as in "12abc", and the error code refuses values out of
        // range, such as "2147483648" for an Int32.
        return !text.isEmpty() && result.ec == std::errc() && result.ptr == end;
    };
    switch (type) {
    case PropertyType::String:
        return text;
    case PropertyType::Int32: {
        int value = 0;
        return whole(value) ? std::optional(QByteArray::number(value)) : std::nullopt;
    }
    case PropertyType::Int64: {
        qint64 value = 0;
        return whole(value) ? std::optional(QByteArray::number(value)) : std::nullopt;
    }
    case PropertyType::Double: {
        // Tested first because isfinite() below refuses whatever from_chars reads as infinite or
        // not a number, including spellings such as "inf".
        if (isSpecialDouble(text))
            return text;
        double value = 0;
        return whole(value) && std::isfinite(value) ? std::optional(doubleText(value)) : std::nullopt;
    }
    case PropertyType::Boolean: {
        const QByteArray lower = text.toLower();
        return lower == "true" || lower == "false" ? std::optional(lower) : std::nullopt;
    }
    case PropertyType::Guid: {
        static const QRegularExpression form(
            QStringLiteral("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$"));
        return form.match(QString::fromLatin1(text)).hasMatch() ? std::optional(text) : std::nullopt;
    }
    case PropertyType::Binary: {
        const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
        // The length check insists on full padding: "QQ==" is accepted, "QQ" is not.
        return decoded && text.size() % 4 == 0 ? std::optional(text) : std::nullopt;
    }
    case PropertyType::DateTime: {
        static const QRegularExpression form(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}(\\.\\d{1,7})?Z$"));
        const QString string = QString::fromLatin1(text);
        // The pattern checks the form, and QDateTime checks that the date exists:
        // "2021-02-30T00:00:00Z" passes the first and fails the second. The first 19 characters
        // are the part before the fraction and "Z".
        if (!form.match(string).hasMatch()
            || !QDateTime::fromString(string.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss")).isValid())
            return std::nullopt;
        return dateTimeText(text);
    }
    }
    return std::nullopt;
}

} // namespace fcs::storage

