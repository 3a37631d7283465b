#pragma once
// Names of worksheets: what spreadsheet programs accept, and references to a sheet in
// formulas ('Name'!A1).
#include <QString>

namespace fcs::workbook {

// Empty when the name is valid: 1 to 31 characters, none of [ ] : * ? / \, not starting or
// ending with an apostrophe. Otherwise why it is not.
QString sheetNameProblem(const QString& name);

// The name as a formula writes it before "!": in apostrophes, inner ones doubled.
QString quotedSheetName(const QString& name);

// The formula with its references to sheet oldName (quoted or not, any case) pointing to
// newName.
QString renameSheetInFormula(const QString& formula, const QString& oldName, const QString& newName);

} // namespace fcs::workbook
