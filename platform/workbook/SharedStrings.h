#pragma once
// The shared strings of a workbook: the template's, read once (texts with formatting runs
// keep their runs while a cell shows them unchanged), and the table written on save,
// holding each text once.
#include <QHash>
#include <QString>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace fcs::workbook {

class SharedStringTable {
public:
    void read(pugi::xml_node sst);
    int count() const { return int(m_items.size()); }
    // The text of item i ("" when there is none).
    QString text(int i) const;
    // Whether item i has formatting runs.
    bool isRich(int i) const;
    // Item i's content as written (its runs).
    const std::string& xml(int i) const { return m_items[size_t(i)].xml; }

private:
    struct Item {
        QString text;
        bool rich = false;
        std::string xml;
    };
    std::vector<Item> m_items;
};

class SharedStringWriter {
public:
    explicit SharedStringWriter(const SharedStringTable& source) : m_source(source) {}
    // Index of a plain text, added when new.
    int plain(const QString& text);
    // Index of the template's item i with its runs, added when new.
    int rich(int sourceIndex);
    int count() const { return int(m_items.size()); }
    // The whole shared-strings part.
    std::string xml(int references) const;

private:
    const SharedStringTable& m_source;
    QHash<QString, int> m_plain;
    QHash<int, int> m_rich;
    std::vector<std::string> m_items;   // <si> contents
};

} // namespace fcs::workbook
