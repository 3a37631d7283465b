#include "SharedStrings.h"

#include "NumberText.h"

namespace fcs::workbook {

namespace {

struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

} // namespace

void SharedStringTable::read(pugi::xml_node sst)
{
    m_items.clear();
    for (pugi::xml_node si : sst.children("si")) {
        Item item;
        if (si.child("r")) {
            item.rich = true;
            for (pugi::xml_node r : si.children("r"))
                item.text += QString::fromUtf8(r.child("t").text().get());
            StringWriter w;
            for (pugi::xml_node c : si.children()) {
                if (std::string_view(c.name()) != "rPh" && std::string_view(c.name()) != "phoneticPr")
                    c.print(w, "", pugi::format_raw);
            }
            item.xml = std::move(w.out);
        } else {
            item.text = QString::fromUtf8(si.child("t").text().get());
        }
        m_items.push_back(std::move(item));
    }
}

QString SharedStringTable::text(int i) const
{
    return i >= 0 && i < count() ? m_items[size_t(i)].text : QString();
}

bool SharedStringTable::isRich(int i) const
{
    return i >= 0 && i < count() && m_items[size_t(i)].rich;
}

int SharedStringWriter::plain(const QString& text)
{
    const auto it = m_plain.constFind(text);
    if (it != m_plain.cend())
        return *it;
    const int index = int(m_items.size());
    m_items.push_back("<t xml:space=\"preserve\">" + escapeText(text) + "</t>");
    m_plain.insert(text, index);
    return index;
}

int SharedStringWriter::rich(int sourceIndex)
{
    const auto it = m_rich.constFind(sourceIndex);
    if (it != m_rich.cend())
        return *it;
    const int index = int(m_items.size());
    m_items.push_back(m_source.xml(sourceIndex));
    m_rich.insert(sourceIndex, index);
    return index;
}

std::string SharedStringWriter::xml(int references) const
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\""
        + std::to_string(references) + "\" uniqueCount=\"" + std::to_string(m_items.size()) + "\">";
    for (const std::string& item : m_items)
        out += "<si>" + item + "</si>";
    out += "</sst>";
    return out;
}

} // namespace fcs::workbook
