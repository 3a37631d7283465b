#include "SelectionWorkbook.h"

// The workbook itself comes with the spreadsheet layer; until then the export writes nothing.
void WriteSelectionWorkbook(CMIRANTUDoc&, const fw::GridCtrl&, const fw::GridCtrl&) {}
