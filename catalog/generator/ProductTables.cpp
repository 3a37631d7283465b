#include "ProductTables.h"

#include "Fan.h"
#include "SqlText.h"

#include <cmath>

namespace catalogue {

namespace {

constexpr int kSpeedColumns = 6;

std::vector<std::string> numberedColumns(const std::string& stem, int first, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(stem + std::to_string(first + i));
    return names;
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Per speed index 0..5: coil air flow, sound power, fan power and unit air flow at 0 Pa.
struct SpeedColumns {
    std::vector<double> coilFlow, noise, power, unitFlow;
};

SpeedColumns speedColumns(const Series& series, const Size& size)
{
    SpeedColumns columns;
    const std::vector<SpeedStep> steps = speedSteps(series.fan);
    for (int i = 0; i < kSpeedColumns; ++i) {
        if (i >= static_cast<int>(steps.size())) {
            for (auto* list : {&columns.coilFlow, &columns.noise, &columns.power, &columns.unitFlow})
                list->push_back(0.0);
            continue;
        }
        const SpeedStep& step = steps[i];
        if (series.fan == FanKind::ThreeSpeed) {
            const double flow = tapFlow(series, size, step, 0.0);
            columns.coilFlow.push_back(std::round(0.95 * flow));
            columns.noise.push_back(tapSoundPower(size, step));
            columns.power.push_back(tapPower(size, step, 1.0));
            columns.unitFlow.push_back(flow);
        } else {
            const FanCurve curve = fanCurve(series, size, step);
            columns.coilFlow.push_back(curve.freeFlow);
            columns.noise.push_back(curveSoundPower(size, step, 0.0));
            columns.power.push_back(std::round(curve.power(curve.freeFlow) * 10.0) / 10.0);
            columns.unitFlow.push_back(curve.freeFlow);
        }
    }
    if (series.fan == FanKind::Electronic010) {
        // A 0-10 V unit always starts from the fixed flow of column 17 (the free delivery
        // at 10 V); the other coil flow columns are not read.
        const FanCurve top = fanCurve(series, size, speedSteps(series.fan).back());
        columns.coilFlow.assign(kSpeedColumns, 0.0);
        columns.coilFlow[4] = top.freeFlow;
    }
    return columns;
}

void append(std::vector<SqlValue>& row, const std::vector<SqlValue>& values)
{
    row.insert(row.end(), values.begin(), values.end());
}

void appendNumbers(std::vector<SqlValue>& row, const std::vector<double>& values)
{
    row.insert(row.end(), values.begin(), values.end());
}

std::vector<SqlValue> quadratic(const Quadratic& q)
{
    return {q.a, q.b, q.c};
}

} // namespace

std::vector<double> tablePressures(FanKind fan)
{
    std::vector<double> pressures;
    if (fan == FanKind::ThreeSpeed) {
        for (int p = 0; p <= 50; p += 5)
            pressures.push_back(p);
    } else {
        for (int p = 0; p <= 150; p += 10)
            pressures.push_back(p);
    }
    return pressures;
}

std::string coilTable()
{
    SqlInsert insert("BATTERIA",
        concat({{"IDBATTERIA", "RANGHI", "NTUBIRANGO", "NCIRCUITI", "IDGEOMETRIA", "PASSOALETTE",
                 "LUNGHEZZA", "RISERVA7", "RISERVA8", "RISERVA9", "NOMEBATTERIA", "IDMODELLO",
                 "BATTERIAAUS"},
                numberedColumns("PORTATA", 1, kSpeedColumns), {"RISERVA19"},
                numberedColumns("RUMORE", 1, kSpeedColumns), numberedColumns("POTENZA", 1, kSpeedColumns),
                numberedColumns("PORTATAV", 1, kSpeedColumns),
                {"RISERVA38", "NTUBI", "IDBATTERIAPRINC", "MATERIALETUBO", "RISERVA42", "RISERVA43",
                 "SPESSOREALETTE", "SPESSORETUBO", "MATERIALEALETTE"}}));
    for (const Series& series : sampleSeries()) {
        for (const Size& size : series.sizes) {
            insert.comment(size.name);
            const SpeedColumns speeds = speedColumns(series, size);
            for (const Coil& coil : coilsOf(series, size)) {
                std::vector<SqlValue> row = {coil.id, coil.rows, size.tubesPerRow, coil.circuits,
                                             series.geometryCode, series.finPitch, size.finnedLength,
                                             Null{}, Null{}, Null{}, coil.name, coil.modelId, coil.heating};
                appendNumbers(row, speeds.coilFlow);
                append(row, {Null{}});
                appendNumbers(row, speeds.noise);
                appendNumbers(row, speeds.power);
                appendNumbers(row, speeds.unitFlow);
                append(row, {Null{}, coil.pipes, coil.principalId, kCopperTubes, Null{}, Null{},
                             kFinThickness, kTubeWall, kAluminiumFins});
                insert.row(row);
            }
        }
    }
    return insert.text();
}

std::string airFlowTable()
{
    SqlInsert insert("PRESSIONEBATTERIA",
        concat({{"IDMODELLO", "PASCAL", "VELMAX", "VELMED", "VELMIN"},
                numberedColumns("PORTATA", 1, kSpeedColumns), numberedColumns("PORTATACALC", 1, kSpeedColumns),
                {"VEL29", "VEL30"}}));
    for (const Series& series : sampleSeries()) {
        const SpeedNumbers numbers = speedNumbers(series.fan);
        const std::vector<SpeedStep> steps = speedSteps(series.fan);
        for (const Size& size : series.sizes) {
            insert.comment(size.name);
            for (double pressure : tablePressures(series.fan)) {
                std::vector<SqlValue> flows, coilFlows;
                for (int i = 0; i < kSpeedColumns; ++i) {
                    double flow = -1.0;
                    if (i < static_cast<int>(steps.size())) {
                        if (series.fan == FanKind::ThreeSpeed) {
                            flow = tapFlow(series, size, steps[i], pressure);
                        } else {
                            const FanCurve curve = fanCurve(series, size, steps[i]);
                            if (pressure <= curve.maximumPressure())
                                flow = std::round(curve.flowAt(pressure));
                        }
                    }
                    flows.push_back(flow);
                    coilFlows.push_back(series.explicitCoilFlow && flow > 0 ? std::round(0.95 * flow) : 0.0);
                }
                std::vector<SqlValue> row = {size.modelId, pressure, numbers.max, numbers.med, numbers.min};
                append(row, flows);
                append(row, coilFlows);
                append(row, {numbers.step29, numbers.step30});
                insert.row(row);
            }
        }
    }
    return insert.text();
}

namespace {

// Visits every speed step of every electronic fan, size by size.
template <typename Visit>
void forEachFanStep(SqlInsert& insert, Visit visit)
{
    for (const Series& series : sampleSeries()) {
        if (series.fan == FanKind::ThreeSpeed)
            continue;
        for (const Size& size : series.sizes) {
            insert.comment(size.name);
            for (const SpeedStep& step : speedSteps(series.fan))
                visit(series, size, step);
        }
    }
}

// A second-degree row of the fan table: keys, COEF2..COEF11 and TIPODATO. COEF2..COEF11
// are x^5, x^4, x^3, x^2, x, constant, factor, x^6, order key and breakpoint.
std::vector<SqlValue> curveRow(int model, int vel, const Quadratic& q, double breakpoint, int kind)
{
    return {model, vel, 0.0, 0.0, 0.0, q.a, q.b, q.c, 1.0, 0.0, 0.0, breakpoint, kind};
}

} // namespace

std::string fanCurveTable()
{
    SqlInsert insert("PRESSIONEBATTERIAVAR",
        concat({{"IDMODELLO", "VEL"}, numberedColumns("COEF", 2, 10),
                {"TIPODATO", "K4A", "K4B", "K4C", "K3A", "K3B", "K3C", "K2A", "K2B", "K2C", "K1A", "K1B",
                 "K1C", "G4A", "G4B", "G4AREA", "PLA", "PLB", "PLC", "F6A", "F6B", "F6C", "K6A", "K6B",
                 "K6C", "VOLT", "PORTATAMAX", "PORTATAMIN", "PDCMAX"}}));
    const std::vector<SqlValue> noCoefficients(28, Null{});
    forEachFanStep(insert, [&](const Series& series, const Size& size, const SpeedStep& step) {
        const FanCurve curve = fanCurve(series, size, step);
        const double freeFlowSquare = curve.freeFlow * curve.freeFlow;
        // 1: available pressure with the coil, filter and limit columns
        std::vector<SqlValue> row = curveRow(size.modelId, step.index,
                                             {-curve.shutOffPressure / freeFlowSquare, 0.0, curve.shutOffPressure}, 0.0, 1);
        for (int rows : {4, 3, 2, 1})
            append(row, quadratic(coilPressureDrop(size, rows)));
        const Quadratic g4 = g4Filter(size);
        append(row, {g4.a, g4.b, g4FilterArea(size)});
        append(row, quadratic(plenum(size)));
        append(row, quadratic(f6Filter(size)));
        append(row, quadratic(coilPressureDrop(size, 6)));
        append(row, {step.volt, curve.freeFlow, curve.minimumFlow(), curve.maximumPressure()});
        insert.row(row);
        // 2: power input
        row = curveRow(size.modelId, step.index,
                       {0.0, 0.4 * curve.freePower / curve.freeFlow, 1.5 + 0.6 * curve.freePower}, 0.0, 2);
        append(row, noCoefficients);
        insert.row(row);
        // 3: second branch of the available pressure, beyond the breakpoint
        row = curveRow(size.modelId, step.index, {0.0, curve.tailSlope(), curve.tailIntercept()}, curve.breakFlow, 3);
        append(row, noCoefficients);
        insert.row(row);
    });
    return insert.text();
}

std::string noiseTable()
{
    SqlInsert insert("RUMOROSITA", {"IDMODELLO", "VELOCITA", "TIPODATO", "PRESS", "VAL"});
    // TIPODATO 3 whole unit, 1 inlet, 2 outlet
    const std::pair<int, double> kinds[] = {{3, 0.0}, {1, -3.0}, {2, -1.8}};
    forEachFanStep(insert, [&](const Series&, const Size& size, const SpeedStep& step) {
        for (const auto& [kind, offset] : kinds) {
            for (int pressure = 0; pressure <= 250; pressure += 10)
                insert.row({size.modelId, step.index, kind, static_cast<double>(pressure),
                            curveSoundPower(size, step, pressure) + offset});
        }
    });
    return insert.text();
}

std::string modelPriceTable()
{
    SqlInsert insert("PREZZIMODELLO", {"IDBATTERIA", "IDVERSIONE", "IDBRAND", "PREZZO"});
    for (const Series& series : sampleSeries()) {
        for (const Size& size : series.sizes) {
            insert.comment(size.name);
            for (const Coil& coil : coilsOf(series, size)) {
                if (coil.heating)
                    continue;
                double price = size.basePrice;
                if (coil.pipes == 4)
                    price *= 1.12;
                if (coil.rows >= 4.0)
                    price *= 1.06;
                for (const Version& version : series.versions) {
                    const double listPrice = std::round(price * version.priceFactor);
                    insert.row({coil.id, version.id, 1, listPrice});
                    insert.row({coil.id, version.id, 2, std::round(listPrice * 0.92)});
                }
            }
        }
    }
    return insert.text();
}

std::vector<GeneratedFile> computedFiles()
{
    return {
        {"product/coils.sql", "Coils of every model (BATTERIA).", coilTable},
        {"product/airflow.sql", "Air flows of every model per external pressure (PRESSIONEBATTERIA).", airFlowTable},
        {"product/fancurves.sql", "Fan curves of the electronic fans (PRESSIONEBATTERIAVAR).", fanCurveTable},
        {"product/noise.sql", "Noise of the electronic fans per external pressure (RUMOROSITA).", noiseTable},
        {"price/models.sql", "List prices of every coil and version (PREZZIMODELLO).", modelPriceTable},
    };
}

} // namespace catalogue
