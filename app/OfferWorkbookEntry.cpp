#include "OfferWorkbookEntry.h"

#include "MirantuApp.h"
#include "OfferWorkbookWrite.h"

void ExportOfferWorkbook(CMIRANTUApp& app, CMIRANTUDoc& doc)
{
    const QString path = QStringLiteral("Path");
    offer::WriteOfferWorkbook(doc, app.m_pProductDb,
                              {app.GetProfileString(path, QStringLiteral("Report"), QStringLiteral(".\\PRINT\\")),
                               app.GetProfileString(path, QStringLiteral("ReportPath"))});
}
