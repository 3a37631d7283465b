// fcs_catalog_generator <catalog folder>
//
// Writes the computed tables of the sample catalogue into the SQL sources of the
// catalogue folder: coils, air flows per pressure, fan curves, noise, model prices and the
// certified test points. Run it again after changing the catalogue's numbers or the coil
// library, and commit its output.
#include "Certified.h"
#include "ProductTables.h"
#include "SqlText.h"

#include <clocale>
#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <catalog folder>\n", argv[0]);
        return 2;
    }
    std::setlocale(LC_ALL, "C");
    const std::string folder = argv[1];
    try {
        using namespace catalogue;
        for (const GeneratedFile& file : computedFiles())
            writeSqlFile(folder + "/" + file.path, file.purpose, file.table());
        writeSqlFile(folder + "/product/certified.sql", "Certified test points (PRESTAZIONIEUROVENT).", certifiedTable());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
