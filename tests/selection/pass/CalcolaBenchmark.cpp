// A whole CALCOLA on the largest series of the sample catalogue (the 0-10 V fan-curve series,
// every voltage step, both seasons), beside the coil library's calls for the same candidates
// alone. The pass runs on the user-interface thread for every CALCOLA; its own work (input
// records, fan curves, look-ups, prices, records) should cost at most half of the library's:
// the pass at most 1.5 times the calls alone. Prints both times, the candidates per second
// and the ratio.
//
// The form keeps the fan curves and noise rows it has read from one CALCOLA to the next, and
// so does WholeCalcola. FirstCalcola is the same CALCOLA with nothing kept, as the first one
// after the program starts.
#include "CalculatePass.h"
#include "CatalogReadCache.h"
#include "CurveCoefficients.h"
#include "SelectionContents.h"
#include "SpeedLoop.h"

#include "MdbConnection.h"
#include "PrintedMessages.h"
#include "Services.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The candidates of the pass: the input record of every library call.
std::vector<CoilInput> g_recorded;

int32_t RecordingCalculate(const double* input, CoilValue* output, void* scratch)
{
    CoilInput record;
    std::copy(input, input + record.size(), record.begin());
    g_recorded.push_back(record);
    return CalculateCoil(input, output, scratch);
}

// The 0-10 V fan-curve series, every model, every voltage step, 20 Pa, both seasons.
struct Sample {
    Sample()
    {
        ready = product.Open(QStringLiteral(FCS_ARCHIVI_DIR "/fcsorvane.mdb"))
                && price.Open(QStringLiteral(FCS_ARCHIVI_DIR "/przinfo.mdb"));
        doc.m_nSeriesId = 4;
        doc.m_nCurveSeries = 1;
        doc.m_bVoltageSeries = true;
        doc.m_nSpeedMode = kAllVoltageSteps;
        doc.m_nVersionId = 9;
        doc.m_dExternalPressure = 20.0;
    }
    CMdbConnection product;
    CMdbConnection price;
    SelectionContents doc;
    CurveCoefficients curves;
    CatalogReadCache kept;
    bool ready = false;
};

Sample& sample()
{
    static Sample s;
    return s;
}

// CALCOLA as the form runs it: the lists emptied, both passes in one session, what is kept
// from earlier ones in `kept` (none: nothing).
void RunCalcola(CalculateCoilFunction calculate, CatalogReadCache* kept)
{
    Sample& s = sample();
    const PassInputs in{s.product, &s.price, calculate, FormConditions{}, s.curves};
    const double requiredKw = RequiredCapacityKw(s.doc.m_dMinCapacity, 1000.0);
    EmptyResultLists(s.doc);
    CalculationSession session(s.product, &s.price, kept);
    CalculatePass(in, s.doc, kCoolingCoil, requiredKw, &session);
    CalculatePass(in, s.doc, kHeatingCoil, requiredKw, &session);
    benchmark::DoNotOptimize(s.doc.m_coolingResults.data());
}

void WholeCalcola(benchmark::State& state)
{
    if (!sample().ready) {
        state.SkipWithError("the sample databases do not open");
        return;
    }
    g_recorded.clear();
    RunCalcola(&RecordingCalculate, &sample().kept);
    const auto candidates = static_cast<int64_t>(g_recorded.size());
    for (auto _ : state)
        RunCalcola(&CalculateCoil, &sample().kept);
    state.SetItemsProcessed(state.iterations() * candidates);
    state.counters["candidates"] = static_cast<double>(candidates);
}

void FirstCalcola(benchmark::State& state)
{
    if (g_recorded.empty()) {
        state.SkipWithError("run after WholeCalcola");
        return;
    }
    for (auto _ : state)
        RunCalcola(&CalculateCoil, nullptr);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(g_recorded.size()));
}

void LibraryCallsAlone(benchmark::State& state)
{
    if (g_recorded.empty()) {
        state.SkipWithError("run after WholeCalcola");
        return;
    }
    CoilValue output[100];
    uint64_t scratch = 0;
    for (auto _ : state)
        for (const CoilInput& input : g_recorded) {
            CalculateCoil(input.data(), output, &scratch);
            benchmark::DoNotOptimize(output[0].dblVal);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(g_recorded.size()));
}

// Each benchmark runs five times; the summary takes the fastest run of each, the one least
// disturbed by other work on the machine.
BENCHMARK(WholeCalcola)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);
BENCHMARK(LibraryCallsAlone)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);
BENCHMARK(FirstCalcola)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5);

// Keeps the least processor time per iteration of each benchmark over its runs, for the
// summary. The benchmarks run on one thread, so processor time is what they cost; on a busy
// machine the elapsed time also holds the waits for a processor.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration)
                continue;
            const double perIteration = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            const auto [kept, added] = seconds.emplace(run.run_name.function_name, perIteration);
            if (!added && perIteration < kept->second)
                kept->second = perIteration;
        }
    }
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char** argv)
{
    auto messages = std::make_unique<PrintedMessages>();
    PrintedMessages* printed = messages.get();
    fw::services().setMessages(std::move(messages));

    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto pass = reporter.seconds.find("WholeCalcola");
    const auto calls = reporter.seconds.find("LibraryCallsAlone");
    const auto first = reporter.seconds.find("FirstCalcola");
    if (pass == reporter.seconds.end() || calls == reporter.seconds.end() || first == reporter.seconds.end()) {
        std::fprintf(stderr, "the benchmarks did not run\n");
        return 1;
    }
    const double candidates = static_cast<double>(g_recorded.size());
    std::printf("\ncandidates per CALCOLA: %.0f\n", candidates);
    std::printf("processor time per CALCOLA (the fastest of five runs)\n");
    std::printf("whole CALCOLA:        %8.2f ms  %9.0f candidates/s\n", pass->second * 1e3, candidates / pass->second);
    std::printf("library calls alone:  %8.2f ms  %9.0f candidates/s\n", calls->second * 1e3, candidates / calls->second);
    std::printf("first CALCOLA:        %8.2f ms  %9.0f candidates/s (nothing kept yet)\n", first->second * 1e3,
                candidates / first->second);
    const double ratio = pass->second / calls->second;
    std::printf("ratio: %.2f (target at most 1.5): %s\n", ratio, ratio <= 1.5 ? "met" : "NOT met");
    std::printf("ratio of the first CALCOLA: %.2f\n", first->second / calls->second);
    if (printed->shown > 0) {
        std::fprintf(stderr, "%d messages were shown\n", printed->shown);
        return 1;
    }
    return 0;
}
