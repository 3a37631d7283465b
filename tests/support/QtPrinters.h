#pragma once
// Readable Qt values in test failures: texts in quotes, lists and JSON as JSON.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QJsonArray& a, std::ostream* os)
{
    *os << QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

inline void PrintTo(const QJsonValue& v, std::ostream* os)
{
    if (v.isArray())
        PrintTo(v.toArray(), os);
    else if (v.isObject())
        *os << QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact).toStdString();
    else if (v.isString())
        PrintTo(v.toString(), os);
    else if (v.isDouble())
        *os << v.toDouble();
    else if (v.isBool())
        *os << (v.toBool() ? "true" : "false");
    else
        *os << (v.isNull() ? "null" : "undefined");
}
