#pragma once
// The computed tables of the product and price databases, as SQL statements.
#include "Catalogue.h"

#include <functional>
#include <string>
#include <vector>

namespace catalogue {

std::string coilTable();          // BATTERIA
std::string airFlowTable();       // PRESSIONEBATTERIA
std::string fanCurveTable();      // PRESSIONEBATTERIAVAR
std::string noiseTable();         // RUMOROSITA
std::string modelPriceTable();    // PREZZIMODELLO (price database)

// A generated SQL source: its path under the catalogue folder, what it holds, its table.
struct GeneratedFile {
    std::string path;
    std::string purpose;
    std::function<std::string()> table;
};

// The sources computed from the catalogue's numbers alone (not the certified points,
// which need the coil library).
std::vector<GeneratedFile> computedFiles();

// External pressures of the air-flow table, Pa.
std::vector<double> tablePressures(FanKind fan);

} // namespace catalogue
