// The cloud code goes into the companion library, which links Qt Core only. This program
// links the cloud code with the framework's core and keeps every shared library that the
// build hands to the linker (--no-as-needed), so a window-system library reached through
// any of their link dependencies would be loaded here.
#include "CloudManager.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"

#include <gtest/gtest.h>
#include <link.h>
#include <string>
#include <vector>

using namespace fcs::test;

namespace {

std::vector<std::string> loadedLibraries()
{
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(out)->push_back(info->dlpi_name);
            return 0;
        },
        &names);
    return names;
}

bool anyContains(const std::vector<std::string>& names, const std::string& part)
{
    for (const std::string& n : names)
        if (n.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST(CloudCoreOnly, LoadsQtCoreButNoWindowSystemLibrary)
{
    const std::vector<std::string> libraries = loadedLibraries();
    ASSERT_TRUE(anyContains(libraries, "libQt6Core.so"));
    for (const char* windowSystem : {"libQt6Gui.so", "libQt6Widgets.so", "libQt6Network.so"})
        EXPECT_FALSE(anyContains(libraries, windowSystem)) << windowSystem << " is loaded";
}

TEST(CloudCoreOnly, StartsWithoutConfigurationSilently)
{
    TempWorkspace workspace;
    ScopedRecordingServices services;
    QString configError;
    CCloudManager manager(configError);
    manager.StartCloud();
    EXPECT_FALSE(manager.m_table.m_bTableFound);
    EXPECT_TRUE(services.messages->shown.empty());
}
