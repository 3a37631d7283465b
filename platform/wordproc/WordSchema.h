#pragma once
// WordprocessingML names the word-processor stand-in reads and writes: the order the schema
// gives the children of paragraph and run properties, and small tests on elements.
#include <array>
#include <pugixml.hpp>
#include <string_view>

namespace fcs::wordproc {

// Children of w:pPr in schema order.
inline constexpr std::array<std::string_view, 36> kParagraphPropertiesOrder = {
    "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl", "w:numPr",
    "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap",
    "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi", "w:adjustRightInd",
    "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap", "w:jc",
    "w:textDirection", "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle", "w:rPr",
    "w:sectPr", "w:pPrChange"};

// The part of an attribute or element name after its prefix.
inline std::string_view localName(const char* qualified)
{
    const std::string_view n(qualified);
    const size_t colon = n.find(':');
    return colon == std::string_view::npos ? n : n.substr(colon + 1);
}

inline bool named(const pugi::xml_node& n, std::string_view name)
{
    return name == n.name();
}

// A property element that is on unless w:val says "0", "false" or "off".
inline bool isOn(const pugi::xml_node& property)
{
    if (!property)
        return false;
    const std::string_view v = property.attribute("w:val").value();
    return v != "0" && v != "false" && v != "off";
}

// Removes the children of parent for which drop(child) is true.
template <typename Predicate>
void removeChildrenIf(pugi::xml_node parent, Predicate drop)
{
    for (pugi::xml_node n = parent.first_child(); n;) {
        pugi::xml_node next = n.next_sibling();
        if (drop(n))
            parent.remove_child(n);
        n = next;
    }
}

} // namespace fcs::wordproc
