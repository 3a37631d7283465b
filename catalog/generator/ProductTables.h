#pragma once
// The computed tables of the product and price databases, as SQL statements.
#include "Catalogue.h"

#include <string>

namespace catalogue {

std::string coilTable();          // BATTERIA
std::string airFlowTable();       // PRESSIONEBATTERIA
std::string fanCurveTable();      // PRESSIONEBATTERIAVAR
std::string noiseTable();         // RUMOROSITA
std::string modelPriceTable();    // PREZZIMODELLO (price database)

// External pressures of the air-flow table, Pa.
std::vector<double> tablePressures(FanKind fan);

} // namespace catalogue
