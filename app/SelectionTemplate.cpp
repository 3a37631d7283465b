#include "SelectionTemplate.h"

#include "ChildFrm.h"
#include "DocTemplate.h"
#include "MirantuView.h"
#include "SelectionPlaceholderDoc.h"

namespace {
// Window title, document name, file-new name; no filter, no extension; file type id and name.
const QString kSelectionDocString =
    QStringLiteral("\nRedIviv Sorvane\nRedIviv Sorvane2\n\n\nFCSorvane.Document\nFCSorvane.Document");
}

std::unique_ptr<fw::DocTemplate> MakeSelectionTemplate()
{
    return std::make_unique<fw::DocTemplate>(
        129, kSelectionDocString,
        [] { return std::make_unique<SelectionPlaceholderDoc>(); },
        [] { return new CChildFrame; },
        [] { return new CMIRANTUView; });
}
