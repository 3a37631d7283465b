/*
 * Turns the tab arrangement into JSON text and back. Reading is strict about the structure, giving
 * up on a bad root, alignment or group, but lenient about the values inside a group, which fall
 * back to 0 or are skipped. Indexes are not checked against the lists, so the caller has to cope
 * with ones that match nothing.
 */
#include "MdiLayoutState.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace fw {

namespace {
// Both directions use these names, so what toText writes is what fromText accepts.
QString alignmentName(MdiTabGroups::Alignment a)
{
    switch (a) {
    case MdiTabGroups::Alignment::Vertical: return QStringLiteral("vertical");
    case MdiTabGroups::Alignment::Horizontal: return QStringLiteral("horizontal");
    default: return QStringLiteral("none");
    }
}
} // namespace

// One group holding a.txt at size 300 gives
// {"activeGroup":0,"alignment":"none","groups":[{"activeTab":0,"documents":["a.txt"],"size":300}]}.
QString MdiLayoutState::toText() const
{
    QJsonArray groupArray;
    for (const Group& g : groups) {
        QJsonObject o;
        o[QStringLiteral("documents")] = QJsonArray::fromStringList(g.documents);
        o[QStringLiteral("activeTab")] = g.activeTab;
        o[QStringLiteral("size")] = g.size;
        groupArray.append(o);
    }
    QJsonObject root;
    root[QStringLiteral("alignment")] = alignmentName(alignment);
    root[QStringLiteral("activeGroup")] = activeGroup;
    root[QStringLiteral("groups")] = groupArray;
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

std::optional<MdiLayoutState> MdiLayoutState::fromText(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    // Empty text is a parse error too, so a profile with nothing stored gives no state.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    MdiLayoutState state;
    // A missing alignment reads as an empty string and is turned down like an unknown name.
    const QString alignment = root.value(QStringLiteral("alignment")).toString();
    if (alignment == alignmentName(MdiTabGroups::Alignment::Vertical))
        state.alignment = MdiTabGroups::Alignment::Vertical;
    else if (alignment == alignmentName(MdiTabGroups::Alignment::Horizontal))
        state.alignment = MdiTabGroups::Alignment::Horizontal;
    else if (alignment != alignmentName(MdiTabGroups::Alignment::None))
        return std::nullopt;
    state.activeGroup = root.value(QStringLiteral("activeGroup")).toInt();
    const QJsonValue groups = root.value(QStringLiteral("groups"));
    if (!groups.isArray())
        return std::nullopt;
    for (const QJsonValue& v : groups.toArray()) {
        if (!v.isObject())
            return std::nullopt;
        const QJsonObject o = v.toObject();
        Group g;
        // Entries that are not strings are left out, and a missing list gives a group without
        // documents, which LoadMDIState passes over.
        for (const QJsonValue& name : o.value(QStringLiteral("documents")).toArray())
            if (name.isString())
                g.documents << name.toString();
        g.activeTab = o.value(QStringLiteral("activeTab")).toInt();
        g.size = o.value(QStringLiteral("size")).toInt();
        state.groups.push_back(g);
    }
    return state;
}

} // namespace fw
