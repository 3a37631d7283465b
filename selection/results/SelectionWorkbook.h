#pragma once
// The selection workbook: the design conditions of the selection and the rows of the two
// result grids (in the order the rows were added) written to "selection.xlsx" in the
// profile's Excel folder, then opened. Run by the results page's export button and by the
// document's export hint.
class CMIRANTUDoc;

namespace fw {
class GridCtrl;
}

void WriteSelectionWorkbook(CMIRANTUDoc& doc, const fw::GridCtrl& summerGrid, const fw::GridCtrl& winterGrid);
