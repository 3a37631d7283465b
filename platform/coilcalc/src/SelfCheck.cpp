#include "SelfCheck.h"

#include "GeometryTables.h"
#include "LiquidProperties.h"
#include "MoistAir.h"

#include <cmath>

namespace coilcalc {

namespace {

bool near(double value, double expected, double tolerance) { return std::fabs(value - expected) <= tolerance; }

bool moistAirIsSound()
{
    const double p = 1.01325;
    const double w = air::humidityRatio(25.0, 50.0, p);
    return near(air::saturationPressureKPa(20.0), 2.34600, 1e-5) && near(w * 1000.0, 9.92361, 1e-5)
        && near(air::dewPoint(w, p), 13.91, 0.01) && near(air::relativeHumidity(25.0, w, p), 50.0, 1e-9);
}

} // namespace

bool libraryTablesAreSound()
{
    return moistAirIsSound() && checkGeometryTables() && checkLiquidTables();
}

} // namespace coilcalc
