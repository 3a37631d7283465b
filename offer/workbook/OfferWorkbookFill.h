#pragma once
// The offer workbook's content: the loaded template book filled with the chosen models of a
// selection. The template's first sheet holds a header area (rows 0 to 22) and one model
// block (rows 23 to 72, columns 0 to 13) whose text cells hold placeholders: a text with
// "/v" becomes the offer field, a text with "/d" the language text, whose code is the
// integer at the start of the four characters after the text's first two ("/v0025").
//
// Each series gets a copy of the template sheet, named after the series; the sheet repeats
// the model block every 51 rows, once for each position of the series (in position order),
// fills the placeholders from that position's records (columns 9 to 15 of the block's lower
// rows from its second to eighth record) and inserts the accessory lines of each position
// below its block. Rows and columns count from 0.
#include <QString>
#include <functional>
#include <optional>

class CMIRANTUDoc;

namespace fcs::workbook {
class Book;
}

namespace offer {

// The name of a series as the product database gives it; nothing when it has no row.
using SeriesNameLookup = std::function<std::optional<QString>(int seriesId)>;

// Fills `book`, whose first sheet is the template sheet, and shows picture `logo` on every
// series' sheet. A series without a name keeps the previous series' one; sheet names are
// made valid and unique. Throws std::invalid_argument when the selection's chosen lists do
// not match (an offer field asked for a record or name that is not there), and
// std::runtime_error when the book refuses a sheet.
void FillOfferWorkbook(fcs::workbook::Book& book, const CMIRANTUDoc& doc, int logo, const SeriesNameLookup& seriesName);

// The code of a placeholder text: the integer at the start of the four characters after
// the first two (blanks before it and a sign allowed); 0 when there is none.
int PlaceholderCode(const QString& text);

} // namespace offer
