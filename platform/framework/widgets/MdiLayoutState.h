#pragma once
// The arrangement of the document tabs as the profile keeps it: how the groups stand, each
// group's documents (by file name) with its active tab and its size, and the active group.
// Stored as one line of JSON text.
#include "MdiTabGroups.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace fw {

struct MdiLayoutState {
    struct Group {
        QStringList documents;   // file names, in tab order
        int activeTab = 0;
        int size = 0;            // width or height, along the way the groups stand
    };
    MdiTabGroups::Alignment alignment = MdiTabGroups::Alignment::None;
    int activeGroup = 0;
    std::vector<Group> groups;

    QString toText() const;
    // The state a text holds; nothing for a text that is not one (damaged, from elsewhere).
    static std::optional<MdiLayoutState> fromText(const QString& text);
};

} // namespace fw
