// The offer workbook of the sample template for 50 and 100 positions, each with three
// speeds and four accessory lines, all of one series, filled and saved. Row insertion must
// not grow with the square of the sheet: 100 positions should take at most 2.2 times as
// long as 50. OfferWorkbookGrowth times both in turn by processor time, best of nine each,
// and reports the ratio.
#include "Book.h"
#include "CMIRANTUDoc.h"
#include "OfferSheets.h"
#include "OfferWorkbookFill.h"

#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <benchmark/benchmark.h>

namespace {

void PriceSelection(CMIRANTUDoc& doc, int positions)
{
    doc.m_strOfferNumber = QStringLiteral("B-1");
    for (int p = 0; p < positions; ++p) {
        doc.m_chosenNames << QStringLiteral("Modello %1").arg(p);
        for (int speed = 1; speed <= 3; ++speed) {
            COILMULTIRESULT record;
            record.SetInt(offer::kSlotSeriesId, 1);   // one sheet: the longest
            record.SetInt(offer::kSlotCoilId, 1000 + p);
            record.SetInt(offer::kSlotVersionId, 1);
            record.SetInt(offer::kSlotPosition, p);
            record.SetInt(90, speed);
            record.SetDouble(98, 850.0 + p);
            doc.m_chosenCooling.push_back(record);
            doc.m_chosenHeating.push_back(record);
        }
        for (int a = 0; a < 4; ++a) {
            AccessoriModelli line;
            line.m_nPosition = p;
            line.m_nCoilId = 1000 + p;
            line.m_nVersionId = 1;
            line.m_nAccessoryQuantity = 1;
            line.m_strAccessoryText = QStringLiteral("Accessorio %1").arg(a);
            line.m_dPrice = 12.5 * a;
            doc.m_accessoryLines.push_back(line);
        }
    }
}

// Fills the sample template for `doc` and saves it into `dir`; false when the template or
// the save failed.
bool WriteWorkbook(const CMIRANTUDoc& doc, const QTemporaryDir& dir)
{
    fcs::workbook::Book book;
    if (!book.load(QStringLiteral(FCS_RUN_DIR "/PRINT/template.xlsx")))
        return false;
    offer::FillOfferWorkbook(book, doc, book.addPicture(QStringLiteral(FCS_RUN_DIR "/BMP/logo_tarvesa.jpg")),
                             [](int series) { return QStringLiteral("Serie %1").arg(series); });
    return book.save(dir.filePath(QStringLiteral("offer.xlsx")));
}

void OfferWorkbook(benchmark::State& state)
{
    CMIRANTUDoc doc;
    PriceSelection(doc, int(state.range(0)));
    QTemporaryDir dir;
    for (auto _ : state)
        if (!WriteWorkbook(doc, dir)) {
            state.SkipWithError("the sample template is missing or the workbook was not written");
            return;
        }
}
BENCHMARK(OfferWorkbook)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

// The processor time of this thread, in milliseconds: what other work on the machine adds
// to the wall clock does not count.
double ThreadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// 50 and 100 positions in turn, so that both meet the same state of the machine.
void OfferWorkbookGrowth(benchmark::State& state)
{
    CMIRANTUDoc fifty, hundred;
    PriceSelection(fifty, 50);
    PriceSelection(hundred, 100);
    QTemporaryDir dir;
    double best50 = 1e9, best100 = 1e9;
    for (auto _ : state)
        for (int round = 0; round < 9; ++round) {
            double start = ThreadMilliseconds();
            if (!WriteWorkbook(fifty, dir)) {
                state.SkipWithError("the sample template is missing or the workbook was not written");
                return;
            }
            best50 = std::min(best50, ThreadMilliseconds() - start);
            start = ThreadMilliseconds();
            WriteWorkbook(hundred, dir);
            best100 = std::min(best100, ThreadMilliseconds() - start);
        }
    state.counters["cpu_ms_50"] = best50;
    state.counters["cpu_ms_100"] = best100;
    state.counters["ratio_100_to_50"] = best100 / best50;
}
BENCHMARK(OfferWorkbookGrowth)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
