#pragma once
// Text in XML parts: what XML 1.0 can carry, conversion between QString and the UTF-8 of
// pugixml, parsing and writing a part, and inserting an element where the part's schema
// wants it among its siblings.
#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <span>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace fcs::ooxml {

// True for a character XML 1.0 allows in a document: tab, line feed, carriage return and
// U+0020 upwards, except U+FFFE, U+FFFF and surrogates (checked as code points).
bool isXmlChar(char32_t c);

// The text without the characters XML 1.0 cannot carry (control characters, U+FFFE,
// U+FFFF, unpaired surrogates). Everything a caller writes into a part goes through this.
QString xmlSafe(const QString& text);

// The same for UTF-8 held by pugixml, in place; invalid UTF-8 sequences are dropped too.
void stripInvalidXmlChars(std::string& utf8);

// Cleans every text and attribute value of a parsed part.
void sanitizeDocument(pugi::xml_document& doc);

inline std::string toUtf8(const QString& s) { return s.toStdString(); }
inline QString fromUtf8(const char* s) { return QString::fromUtf8(s); }
inline QString fromUtf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Parse options of every part: declarations kept, a whitespace-only text kept when it is an
// element's only content (a blank in a text run), other whitespace between elements dropped.
inline constexpr unsigned kParseOptions =
    pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// Writes a parsed part as UTF-8 without added indentation, with an XML declaration that
// says UTF-8 (whatever encoding the part was read from).
QByteArray serializeXml(pugi::xml_document& doc);

// The prefix (with its colon, "" for the default namespace) that the root element of a part
// binds to a namespace URI; empty optional-like result "?" when the URI is not declared there.
std::string prefixOf(const pugi::xml_node& root, std::string_view namespaceUri, bool* found);

// Inserts a new child element `name` into `parent`, after the last existing child whose
// name comes before `name` in `order` (the schema's sequence of the parent's children),
// so that the parent stays valid. Names not in `order` are treated as coming last.
pugi::xml_node insertInOrder(pugi::xml_node parent, const char* name, std::span<const std::string_view> order);

// The first child of `parent` named `name`, created in schema order when missing.
pugi::xml_node childInOrder(pugi::xml_node parent, const char* name, std::span<const std::string_view> order);

inline pugi::xml_node insertInOrder(pugi::xml_node parent, const char* name,
                                    std::initializer_list<std::string_view> order)
{
    return insertInOrder(parent, name, std::span<const std::string_view>(order.begin(), order.size()));
}
inline pugi::xml_node childInOrder(pugi::xml_node parent, const char* name,
                                   std::initializer_list<std::string_view> order)
{
    return childInOrder(parent, name, std::span<const std::string_view>(order.begin(), order.size()));
}

} // namespace fcs::ooxml
