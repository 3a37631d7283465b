#include "AppContext.h"

#include <QApplication>
#include <QStyle>
#include <stdexcept>

namespace {
AppContext* g_current = nullptr;

// The width of a scroll bar's thumb, read once: the width of the drop-down buttons.
int scrollThumbWidth()
{
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}
} // namespace

AppContext::AppContext(AppContextOptions options)
    : cloudEndpoints(std::move(options.cloudEndpoints)), coil(options.coil), pdfProgram(std::move(options.pdfProgram)),
      dropDownButtonWidth(scrollThumbWidth()), g_cloudManager(g_strCloudConfigError), theApp(*this)
{
    if (g_current)
        throw std::logic_error("only one application context may exist");
    g_current = this;
    SetWorkingLanguage(&g_Language);
    SetPrintLanguage(&g_PrintLanguage);
}

AppContext::~AppContext()
{
    theApp.CloseWindows();
    SetWorkingLanguage(nullptr);
    SetPrintLanguage(nullptr);
    g_PrintLanguage.Unload();
    g_Language.Unload();
    theApp.CloseConnections();
    g_current = nullptr;
}

AppContext& AppContext::current()
{
    if (!g_current)
        throw std::logic_error("no application context");
    return *g_current;
}

bool AppContext::exists()
{
    return g_current != nullptr;
}

CMIRANTUApp& theApp()
{
    return AppContext::current().theApp;
}
