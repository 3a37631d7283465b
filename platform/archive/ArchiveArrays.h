#pragma once
// Growable arrays in the archive: a count, then each element in index order. A record
// type provides Serialize(Archive&) and kMinArchiveBytes, the fewest bytes its archive
// form can take, so that a count is checked against the input before anything is
// allocated. Loading builds a new array and replaces the old one only when it is complete.
#include "Archive.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace fw {

template <class Record>
void SerializeArray(Archive& ar, std::vector<Record>& items)
{
    if (ar.IsStoring()) {
        ar.WriteCount(qsizetype(items.size()));
        for (Record& item : items)
            item.Serialize(ar);
        return;
    }
    const uint32_t count = ar.ReadCount(Record::kMinArchiveBytes);
    std::vector<Record> loaded(count);
    for (Record& item : loaded)
        item.Serialize(ar);
    items = std::move(loaded);
}

inline void SerializeArray(Archive& ar, QStringList& items)
{
    if (ar.IsStoring()) {
        ar.WriteCount(items.size());
        for (const QString& item : std::as_const(items))
            ar.WriteString(item);
        return;
    }
    const uint32_t count = ar.ReadCount(Archive::kMinStringBytes);
    QStringList loaded;
    loaded.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        loaded.append(ar.ReadString());
    items = std::move(loaded);
}

} // namespace fw
