#pragma once
// The offer workbook of a priced selection, from the template to the opened file: the
// template "template.xlsx" of the template folder filled (OfferWorkbookFill.h) and written
// as "<offer number>-Offerta.xlsx" into the Excel folder, then opened with the program the
// desktop uses for workbooks. Every failure is shown in a message box and writes nothing.
#include <QString>

class CMIRANTUDoc;
class CMdbConnection;

namespace offer {

struct OfferWorkbookFolders {
    QString templates;   // Path\Report as the profile holds it (".\PRINT\" by default)
    QString output;      // Path\ReportPath as the profile holds it ("" when missing)
};

// The file name written after the output folder (appended to it directly).
QString OfferWorkbookFileName(const QString& offerNumber);

// Writes the workbook (asking before an existing file is replaced) and opens it; the series
// names come from the SERIE table of `productDb`. Returns the path written, "" when nothing
// was written.
QString WriteOfferWorkbook(const CMIRANTUDoc& doc, CMdbConnection* productDb, const OfferWorkbookFolders& folders);

} // namespace offer
