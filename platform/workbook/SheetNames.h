#pragma once
// Names of worksheets: what spreadsheet programs accept, and references to a sheet in
// formulas ('Name'!A1).
#include <QString>
#include <QStringList>

namespace fcs::workbook {

// Empty when the name is valid: 1 to 31 characters, none of [ ] : * ? / \, not starting or
// ending with an apostrophe. Otherwise why it is not.
QString sheetNameProblem(const QString& name);

// The wanted name made valid and unique among `taken` (ignoring case): the characters sheet
// names cannot have left out, blanks and apostrophes at either end taken off, cut to 31
// characters, "Sheet" for nothing left, and " (2)", " (3)", ... for a name already taken.
QString usableSheetName(const QString& wanted, const QStringList& taken);

// The name as a formula writes it before "!": in apostrophes, inner ones doubled.
QString quotedSheetName(const QString& name);

// The formula with its references to sheet oldName (quoted or not, any case) pointing to
// newName.
QString renameSheetInFormula(const QString& formula, const QString& oldName, const QString& newName);

} // namespace fcs::workbook
