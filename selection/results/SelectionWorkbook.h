#pragma once
// The selection workbook: the design conditions of the selection and the rows of the two
// result grids (in the order the rows were added) written to "selection.xlsx" in the
// profile's Excel folder, then opened. Run by the results page's export button and by the
// document's export hint.
#include <QString>

class CMIRANTUDoc;

namespace fw {
class GridCtrl;
}

// The file name written after the Excel folder (appended to it directly).
inline const QString kSelectionWorkbookName = QStringLiteral("selection.xlsx");

// Writes the workbook to reportPath + "selection.xlsx" (reportPath as the profile holds
// it: a Windows-style folder, relative ones starting from the installation folder),
// replacing a file that is there, and opens it. Failures are shown in a message box and
// leave no file behind.
void WriteSelectionWorkbook(CMIRANTUDoc& doc, const fw::GridCtrl& summerGrid, const fw::GridCtrl& winterGrid,
                            const QString& reportPath);
