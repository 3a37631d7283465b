#include "AppContext.h"

#include "CloudConfig.h"
#include "Language.h"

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
    : cloudEndpoints(std::move(options.cloudEndpoints)), coil(options.coil),
      g_strCloudConfigError(::g_strCloudConfigError), dropDownButtonWidth(scrollThumbWidth()),
      g_Language(::g_Language), g_PrintLanguage(::g_PrintLanguage), theApp(*this)
{
    if (g_current)
        throw std::logic_error("only one application context may exist");
    g_current = this;
}

AppContext::~AppContext()
{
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
