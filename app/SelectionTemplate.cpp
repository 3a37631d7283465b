#include "SelectionTemplate.h"

#include "CMIRANTUDoc.h"
#include "ChildFrm.h"
#include "DocTemplate.h"
#include "MirantuApp.h"
#include "MirantuView.h"

namespace {
// Window title, document name, file-new name; no filter, no extension; file type id and name.
const QString kSelectionDocString =
    QStringLiteral("\nRedIviv Sorvane\nRedIviv Sorvane2\n\n\nFCSorvane.Document\nFCSorvane.Document");
}

std::unique_ptr<fw::DocTemplate> MakeSelectionTemplate(CMIRANTUApp& app)
{
    return std::make_unique<fw::DocTemplate>(
        129, kSelectionDocString,
        [&app] { return std::make_unique<CMIRANTUDoc>(app.m_pProductDb); },
        [] { return new CChildFrame; },
        [] { return new CMIRANTUView; });
}
