// The air-flow search on every curve of the sample catalogue's curve series, beside one call of
// the coil library: the calculation pass runs one search per candidate speed before the coil
// call, so a search should cost less than the call. Reports the time per search and the
// median and largest number of fan-curve evaluations per search.
#include "AirFlowSolver.h"
#include "CoilTestRecords.h"
#include "CurveCoefficients.h"

#include "MdbConnection.h"
#include "MdbRecordset.h"
#include "PrintedMessages.h"
#include "Services.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct SearchCase {
    const CurveCoefficients* set;
    AirFlowConditions conditions;
    int16_t rowsA, rowsB;
};

struct SampleSearches {
    std::vector<CurveCoefficients> sets;
    std::vector<SearchCase> cases;
    std::vector<int> evaluations;   // per case, sorted
    QString error;
};

// Every speed of every curve model, at the external pressures from 10 Pa up to its limit in
// steps of 10 Pa, for a 4-row, a 3-row and a 3+1-row coil, without accessories, with a G4
// filter, and with an F6 filter and a plenum.
SampleSearches loadSampleSearches()
{
    SampleSearches s;
    auto messages = std::make_unique<PrintedMessages>();
    PrintedMessages* printed = messages.get();
    fw::services().setMessages(std::move(messages));

    CMdbConnection product;
    if (!product.Open(QStringLiteral(FCS_SAMPLE_PRODUCT_DB))) {
        s.error = QStringLiteral("the sample product database does not open: " FCS_SAMPLE_PRODUCT_DB);
        return s;
    }
    CMdbRecordset speeds(product);
    if (!speeds.OpenSql(QStringLiteral("SELECT IDMODELLO, VEL FROM PRESSIONEBATTERIAVAR WHERE TIPODATO = 1 ORDER BY IDMODELLO, VEL"))) {
        s.error = speeds.LastError();
        return s;
    }
    for (; !speeds.IsEOF(); speeds.MoveNext()) {
        CurveCoefficients set;
        if (!LoadCurveCoefficients(product, speeds.GetFieldValue(0).toInt(), static_cast<int16_t>(speeds.GetFieldValue(1).toInt()), set))
            continue;
        s.sets.push_back(set);
    }
    if (s.sets.empty() || printed->shown > 0) {
        s.error = QStringLiteral("the sample curves did not load");
        return s;
    }

    const AirFlowConditions accessories[] = {{0, false, false, false}, {0, true, false, false}, {0, false, true, true}};
    const int16_t coils[][2] = {{4, 0}, {3, 0}, {3, 1}};
    for (const CurveCoefficients& set : s.sets)
        for (double p = 10; p <= set.PDCMAX; p += 10)
            for (AirFlowConditions conditions : accessories)
                for (const auto& coil : coils) {
                    conditions.externalPressure = p;
                    s.cases.push_back({&set, conditions, coil[0], coil[1]});
                }
    for (const SearchCase& c : s.cases) {
        int n = 0;
        SolveAirFlow(*c.set, c.conditions, c.rowsA, c.rowsB, false, c.set->PORTATAMAX, &n);
        s.evaluations.push_back(n);
    }
    std::sort(s.evaluations.begin(), s.evaluations.end());
    return s;
}

const SampleSearches& sampleSearches()
{
    static const SampleSearches searches = loadSampleSearches();
    return searches;
}

void SolveAirFlowOnTheSampleCurves(benchmark::State& state)
{
    const SampleSearches& s = sampleSearches();
    if (!s.error.isEmpty() || s.cases.empty()) {
        state.SkipWithError(qPrintable(s.error));
        return;
    }
    size_t i = 0;
    for (auto _ : state) {
        const SearchCase& c = s.cases[i];
        benchmark::DoNotOptimize(SolveAirFlow(*c.set, c.conditions, c.rowsA, c.rowsB, false, c.set->PORTATAMAX));
        i = i + 1 == s.cases.size() ? 0 : i + 1;
    }
    state.counters["searches"] = static_cast<double>(s.cases.size());
    state.counters["median_evaluations"] = s.evaluations[s.evaluations.size() / 2];
    state.counters["max_evaluations"] = s.evaluations.back();
}

void OneCoilLibraryCall(benchmark::State& state)
{
    if (InitCoilVUNA() == 0) {
        state.SkipWithError("InitCoilVUNA failed");
        return;
    }
    const coiltest::CoilRecord record = coiltest::referenceCoil();
    CoilValue output[100];
    double scratch = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateCoil(record.values.data(), output, &scratch));
        benchmark::DoNotOptimize(output[0].dblVal);
    }
}

} // namespace

BENCHMARK(SolveAirFlowOnTheSampleCurves)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(OneCoilLibraryCall)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
