// The computed SQL sources of the catalogue are what the generator writes from the
// catalogue's numbers: nobody edited them by hand or changed the numbers without them.
#include "ProductTables.h"
#include "SqlText.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(CatalogGenerated, ComputedSourcesAreTheGeneratorsOutput)
{
    for (const catalogue::GeneratedFile& file : catalogue::computedFiles()) {
        const std::string committed = readFile(std::string(FCS_CATALOG_SOURCE_DIR) + "/" + file.path);
        ASSERT_FALSE(committed.empty()) << file.path;
        EXPECT_TRUE(committed == catalogue::sqlFileText(file.purpose, file.table()))
            << file.path << " differs from the generator's output: run fcs_catalog_generator";
    }
}

} // namespace
