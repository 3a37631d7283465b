// fcs_catalog_generator <catalog folder>
//
// Writes the computed tables of the sample catalogue into the SQL sources of the
// catalogue folder: coils, air flows per pressure, fan curves, noise, certified test
// points and model prices. Run it again after changing the catalogue's numbers or the
// coil library, and commit its output.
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
        writeSqlFile(folder + "/product/coils.sql", "Coils of every model (BATTERIA).", {coilTable()});
        writeSqlFile(folder + "/product/airflow.sql", "Air flows of every model per external pressure (PRESSIONEBATTERIA).",
                     {airFlowTable()});
        writeSqlFile(folder + "/product/fancurves.sql", "Fan curves of the electronic fans (PRESSIONEBATTERIAVAR).",
                     {fanCurveTable()});
        writeSqlFile(folder + "/product/noise.sql", "Noise of the electronic fans per external pressure (RUMOROSITA).",
                     {noiseTable()});
        writeSqlFile(folder + "/product/certified.sql", "Certified test points (PRESTAZIONIEUROVENT).",
                     {certifiedTable()});
        writeSqlFile(folder + "/price/models.sql", "List prices of every coil and version (PREZZIMODELLO).",
                     {modelPriceTable()});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
