#include "XmlText.h"

#include <algorithm>
#include <sstream>

namespace fcs::ooxml {

bool isXmlChar(char32_t c)
{
    if (c < 0x20)
        return c == 0x09 || c == 0x0A || c == 0x0D;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    if (c == 0xFFFE || c == 0xFFFF)
        return false;
    return c <= 0x10FFFF;
}

QString xmlSafe(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                out.append(c);
                out.append(text.at(++i));
            }
            continue;   // an unpaired high surrogate
        }
        if (c.isLowSurrogate())
            continue;   // an unpaired low surrogate
        if (isXmlChar(c.unicode()))
            out.append(c);
    }
    return out;
}

namespace {

// Length of the UTF-8 sequence at s[i] and its code point; 0 when it is not valid UTF-8.
int decodeUtf8(const std::string& s, size_t i, char32_t& cp)
{
    const auto b = static_cast<unsigned char>(s[i]);
    int len;
    if (b < 0x80) { cp = b; return 1; }
    if ((b & 0xE0) == 0xC0) { len = 2; cp = b & 0x1F; }
    else if ((b & 0xF0) == 0xE0) { len = 3; cp = b & 0x0F; }
    else if ((b & 0xF8) == 0xF0) { len = 4; cp = b & 0x07; }
    else return 0;
    if (i + size_t(len) > s.size())
        return 0;
    for (int k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(s[i + size_t(k)]);
        if ((c & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms are not valid UTF-8.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len])
        return 0;
    return len;
}

bool needsCleaning(const std::string& s)
{
    for (const char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if ((b < 0x20 && b != 0x09 && b != 0x0A && b != 0x0D) || b >= 0x80)
            return true;
    }
    return false;
}

} // namespace

void stripInvalidXmlChars(std::string& utf8)
{
    if (!needsCleaning(utf8))
        return;
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        const int len = decodeUtf8(utf8, i, cp);
        if (len == 0) {
            ++i;   // a byte that starts no valid sequence
            continue;
        }
        if (isXmlChar(cp))
            out.append(utf8, i, size_t(len));
        i += size_t(len);
    }
    utf8.swap(out);
}

namespace {

void cleanValue(const char* value, auto&& assign)
{
    std::string s(value);
    if (!needsCleaning(s))
        return;
    const std::string before = s;
    stripInvalidXmlChars(s);
    if (s != before)
        assign(s.c_str());
}

} // namespace

void sanitizeDocument(pugi::xml_document& doc)
{
    struct Walker : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node& node) override
        {
            if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
                cleanValue(node.value(), [&](const char* v) { node.set_value(v); });
            } else if (node.type() == pugi::node_element) {
                for (pugi::xml_attribute a : node.attributes())
                    cleanValue(a.value(), [&](const char* v) { a.set_value(v); });
            }
            return true;
        }
    } walker;
    doc.traverse(walker);
}

QByteArray serializeXml(pugi::xml_document& doc)
{
    pugi::xml_node decl = doc.first_child();
    if (decl.type() == pugi::node_declaration) {
        if (pugi::xml_attribute enc = decl.attribute("encoding"))
            enc.set_value("UTF-8");
    } else {
        decl = doc.prepend_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "UTF-8";
        decl.append_attribute("standalone") = "yes";
    }
    sanitizeDocument(doc);
    struct Writer : pugi::xml_writer {
        QByteArray out;
        void write(const void* data, size_t size) override
        {
            out.append(static_cast<const char*>(data), qsizetype(size));
        }
    } writer;
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.out;
}

std::string prefixOf(const pugi::xml_node& root, std::string_view namespaceUri, bool* found)
{
    for (pugi::xml_attribute a : root.attributes()) {
        const std::string_view name = a.name();
        if (namespaceUri != a.value())
            continue;
        if (name == "xmlns") {
            *found = true;
            return {};
        }
        if (name.starts_with("xmlns:")) {
            *found = true;
            return std::string(name.substr(6)) + ":";
        }
    }
    *found = false;
    return {};
}

namespace {

size_t rankIn(std::string_view name, std::span<const std::string_view> order)
{
    size_t i = 0;
    for (std::string_view o : order) {
        if (o == name)
            return i;
        ++i;
    }
    return order.size();
}

} // namespace

pugi::xml_node insertInOrder(pugi::xml_node parent, const char* name, std::span<const std::string_view> order)
{
    const size_t rank = rankIn(name, order);
    pugi::xml_node after;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        if (rankIn(c.name(), order) <= rank)
            after = c;
        else
            break;
    }
    return after ? parent.insert_child_after(name, after) : parent.prepend_child(name);
}

pugi::xml_node childInOrder(pugi::xml_node parent, const char* name, std::span<const std::string_view> order)
{
    if (pugi::xml_node c = parent.child(name))
        return c;
    return insertInOrder(parent, name, order);
}

} // namespace fcs::ooxml
