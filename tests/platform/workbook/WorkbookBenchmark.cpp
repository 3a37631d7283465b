// The offer workbook's pattern on a growing sheet: model blocks of 51 rows copied from the
// first, then accessory rows inserted under each block from the top. The time should grow
// with the sheet, not with its square: compare 50 and 100 blocks.
#include "Book.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using fcs::workbook::Book;
using fcs::workbook::Sheet;

static void OfferBlocksWithAccessoryRows(benchmark::State& state)
{
    const int blocks = int(state.range(0));
    QTemporaryDir dir;
    for (auto _ : state) {
        Book book;
        Sheet* sheet = book.addSheet(QStringLiteral("Serie"));
        for (int r = 23; r < 73; ++r)
            for (int c = 0; c < 14; ++c)
                sheet->writeText(r, c, QStringLiteral("/v%1").arg(100 + c));
        sheet->merge(25, 25, 2, 12);
        for (int k = 1; k < blocks; ++k) {
            for (int r = 23; r < 73; ++r)
                for (int c = 0; c < 14; ++c)
                    sheet->copyCell(r, c, r + 51 * k, c);
            const int a = 25 + 51 * k;
            sheet->merge(a, a, 2, 12);
            sheet->merge(a + 1, a + 3, 2, 12);
            sheet->merge(a + 46, a + 47, 2, 12);
        }
        int shift = 0;
        for (int k = 0; k < blocks; ++k) {
            const int base = 73 + 51 * k + shift;
            for (int line = 1; line <= 5; ++line) {
                sheet->insertRows(base + line, base + line);
                sheet->writeText(base + line, 2, QStringLiteral("Accessorio"));
                sheet->writeNumber(base + line, 13, 12.5 * line);
            }
            shift += 5;
        }
        book.save(dir.filePath(QStringLiteral("bench.xlsx")));
    }
    state.SetComplexityN(blocks);
}
BENCHMARK(OfferBlocksWithAccessoryRows)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
