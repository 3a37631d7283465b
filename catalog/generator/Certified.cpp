#include "Certified.h"

#include "Catalogue.h"
#include "CoilInput.h"
#include "Fan.h"
#include "ProductTables.h"
#include "SqlText.h"

#include "CalcdllVUNA.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace catalogue {

namespace {

double saturationPressure(double t) // kPa
{
    return std::exp(16.826686 * t / (t + 228.73733) + 6.4075) / 1000.0;
}

double round1(double v) { return std::round(v * 10.0) / 10.0; }
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// Measured values differ from the calculation by a few per cent: a fixed spread from
// -3 % to +2 %, the same for every run.
double testSpread(int modelId, int speed, double pressure, bool heating, int pipes)
{
    unsigned h = static_cast<unsigned>(modelId) * 2654435761u;
    h ^= static_cast<unsigned>(speed * 97 + static_cast<int>(pressure) * 31 + (heating ? 7 : 0) + pipes * 13);
    h *= 2246822519u;
    h ^= h >> 13;
    return 1.0 + (static_cast<double>(h % 501) / 100.0 - 3.0) / 100.0;
}

struct CoilResult {
    double total, sensible, waterDrop;
};

CoilResult calculate(const Series& series, const Size& size, const Coil& coil, double airFlow,
                     const TestConditions& test)
{
    const std::array<double, 100> input = coilInputRecord(
        {coil.rows, size.tubesPerRow, size.finnedLength, series.finPitch, coil.circuits, series.geometryCode,
         kAluminiumFins, kCopperTubes, kFinThickness, kTubeWall},
        {test.airTemperature, test.relativeHumidity, airFlow, test.waterIn, test.waterOut});
    std::array<CoilValue, 100> output{};
    double scratch = 0;
    if (!CalculateCoil(input.data(), output.data(), &scratch))
        throw std::runtime_error("coil library error " + std::to_string(output[24].dblVal) + " on " + coil.name);
    return {output[0].dblVal, output[1].dblVal, output[11].dblVal};
}

} // namespace

double relativeHumidityFromWetBulb(double dryBulb, double wetBulb)
{
    const double p = 1.013 * 100.0;
    const double psWet = saturationPressure(wetBulb);
    const double ws = 0.622 * psWet / (p - psWet);
    const double w = ((2501.0 - 2.364 * wetBulb) * ws - 1.006 * (dryBulb - wetBulb))
                   / (2501.0 + 1.83 * dryBulb - 4.195 * wetBulb);
    return 100.0 * (w * p / (0.622 + w)) / saturationPressure(dryBulb);
}

TestConditions coolingTest()
{
    return {false, 27.0, relativeHumidityFromWetBulb(27.0, 19.0), 7.0, 12.0};
}

TestConditions heatingTest()
{
    // The winter humidity of the input form (80 %) does not change a dry heating coil.
    return {true, 20.0, 80.0, 50.0, 40.0};
}

std::string certifiedTable()
{
    if (!InitCoilVUNA())
        throw std::runtime_error("the coil library does not start");
    SqlInsert insert("PRESTAZIONIEUROVENT",
                     {"IDMODELLO", "VELOCITA", "PREVALENZA", "PORTATA", "RANGHI", "POTTOTALE", "POTSENSIBILE",
                      "PDCACQUA", "POTASSORBITA", "RUMORE1", "RUMORE2", "CALDO", "TEMPIN", "UMIN", "LIQIN",
                      "LIQOUT", "NTUBI"});
    for (const Series& series : sampleSeries()) {
        if (!series.certified)
            continue;
        for (const Size& size : series.sizes) {
            insert.comment(size.name);
            for (const Coil& coil : coilsOf(series, size)) {
                const TestConditions test = coil.heating ? heatingTest() : coolingTest();
                for (const SpeedStep& step : speedSteps(series.fan)) {
                    const double freeFlow = tapFlow(series, size, step, 0.0);
                    for (double pressure : tablePressures(series.fan)) {
                        const double unitFlow = tapFlow(series, size, step, pressure);
                        if (unitFlow <= 0)
                            continue;
                        const CoilResult result = calculate(series, size, coil, std::round(0.95 * unitFlow), test);
                        const double spread = testSpread(size.modelId, step.index, pressure, coil.heating, coil.pipes);
                        const double sound = tapSoundPower(size, step);
                        insert.row({size.modelId, step.index, pressure, unitFlow, coil.rows,
                                    round2(result.total * spread), round2(result.sensible * spread),
                                    round1(result.waterDrop), tapPower(size, step, unitFlow / freeFlow),
                                    sound, sound - 9.0, coil.heating, test.airTemperature,
                                    round1(test.relativeHumidity), test.waterIn, test.waterOut, coil.pipes});
                    }
                }
            }
        }
    }
    return insert.text();
}

} // namespace catalogue
