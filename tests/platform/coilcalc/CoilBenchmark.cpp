// Time of one CalculateCoil call in the two water modes. The outlet-temperature mode
// searches the water flow and is the one the calculation pass mostly runs; it should stay
// well below 20 microseconds a call (median).
#include "CoilTestRecords.h"

#include <benchmark/benchmark.h>

using namespace coiltest;

namespace {

void runCalculation(benchmark::State& state, const CoilRecord& record)
{
    if (InitCoilVUNA() == 0) {
        state.SkipWithError("InitCoilVUNA failed");
        return;
    }
    CoilValue output[100];
    double scratch = 0;
    for (auto _ : state) {
        const int32_t ok = CalculateCoil(record.values.data(), output, &scratch);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(output[0].dblVal);
    }
}

void CoolingOutletTemperatureMode(benchmark::State& state) { runCalculation(state, referenceCoil()); }

void LouveredFinsOutletTemperatureMode(benchmark::State& state)
{
    CoilRecord record = fanCoil(4, 9, 800, 4, 1050);
    runCalculation(state, withFins(record, 6, 2.1));
}

void HeatingOutletTemperatureMode(benchmark::State& state)
{
    CoilRecord record = referenceCoil();
    runCalculation(state, atHeatingRating(record));
}

void PartlyWetOutletTemperatureMode(benchmark::State& state)
{
    CoilRecord record = referenceCoil();
    record[14] = 35.0;
    runCalculation(state, record);
}

void CoolingWaterFlowMode(benchmark::State& state)
{
    CoilRecord record = referenceCoil();
    runCalculation(state, withWaterFlow(record, 650));
}

void HeatingWaterFlowMode(benchmark::State& state)
{
    CoilRecord record = referenceCoil();
    atHeatingRating(record);
    runCalculation(state, withWaterFlow(record, 650));
}

} // namespace

BENCHMARK(CoolingOutletTemperatureMode)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(LouveredFinsOutletTemperatureMode)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeatingOutletTemperatureMode)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(PartlyWetOutletTemperatureMode)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(CoolingWaterFlowMode)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeatingWaterFlowMode)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
