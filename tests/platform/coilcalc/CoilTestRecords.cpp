#include "CoilTestRecords.h"

#include <cmath>
#include <cstring>

namespace coiltest {

CoilRecord fanCoil(double rows, int tubesPerRow, double finnedLength, int circuits, double airFlow)
{
    CoilRecord r;
    r[0] = rows;
    r[1] = tubesPerRow;
    r[2] = finnedLength;
    r[3] = 1.6;
    r[4] = circuits;
    r[5] = 1;
    r[8] = 2.0;
    r[16] = 1.0;
    r[20] = 1.0;
    r[37] = 1.0;
    r[41] = 4.0;
    r[53] = 1.0;
    r[38] = 1;
    r[40] = 1;
    r[15] = airFlow;
    return atCoolingRating(r);
}

CoilRecord referenceCoil() { return fanCoil(3, 8, 560, 2, 700); }

double relativeHumidityFromWetBulb(double t, double tw)
{
    const double p = 101.29999999999998;
    auto psat = [](double x) { return std::exp(16.826686 * x / (x + 228.73733) + 6.4075) / 1000.0; };
    const double ws = 0.622 * psat(tw) / (p - psat(tw));
    const double w = ((2501.0 - 2.364 * tw) * ws - 1.006 * (t - tw)) / (2501.0 + 1.83 * t - 4.195 * tw);
    return 100.0 * (w * p / (0.622 + w)) / psat(t);
}

CoilRecord& atCoolingRating(CoilRecord& r)
{
    r[13] = 27.0;
    r[14] = relativeHumidityFromWetBulb(27.0, 19.0);
    r[17] = 7.0;
    r[18] = 12.0;
    r[19] = 0.0;
    return r;
}

CoilRecord& atHeatingRating(CoilRecord& r)
{
    r[13] = 20.0;
    r[14] = 50.0;
    r[17] = 45.0;
    r[18] = 40.0;
    r[19] = 0.0;
    return r;
}

CoilRecord& withWaterFlow(CoilRecord& r, double litresPerHour)
{
    r[18] = 0.0;
    r[19] = litresPerHour;
    return r;
}

CoilRecord& withFins(CoilRecord& r, int geometryCode, double finPitch)
{
    r[5] = geometryCode;
    r[3] = finPitch;
    return r;
}

CoilOutput calculate(const CoilRecord& record)
{
    CoilOutput out;
    // The caller never clears the output: start from rubbish.
    std::memset(out.slots.data(), 0xA5, sizeof(CoilValue) * out.slots.size());
    double scratch = 0;
    out.ok = CalculateCoil(record.values.data(), out.slots.data(), &scratch);
    return out;
}

} // namespace coiltest
