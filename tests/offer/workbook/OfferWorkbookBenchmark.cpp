// The offer workbook of the sample template for 50 and 100 positions, each with three
// speeds and four accessory lines, all of one series, filled and saved. Row insertion must not grow with the
// square of the sheet: 100 positions should take at most 2.5 times as long as 50.
#include "Book.h"
#include "CMIRANTUDoc.h"
#include "OfferSheets.h"
#include "OfferWorkbookFill.h"

#include <QTemporaryDir>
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

void OfferWorkbook(benchmark::State& state)
{
    CMIRANTUDoc doc;
    PriceSelection(doc, int(state.range(0)));
    QTemporaryDir dir;
    const QString logo = QStringLiteral(FCS_RUN_DIR "/BMP/logo_tarvesa.jpg");
    for (auto _ : state) {
        fcs::workbook::Book book;
        if (!book.load(QStringLiteral(FCS_RUN_DIR "/PRINT/template.xlsx"))) {
            state.SkipWithError("the sample template is missing");
            return;
        }
        offer::FillOfferWorkbook(book, doc, book.addPicture(logo),
                                 [](int series) { return QStringLiteral("Serie %1").arg(series); });
        if (!book.save(dir.filePath(QStringLiteral("offer.xlsx")))) {
            state.SkipWithError("the workbook was not written");
            return;
        }
    }
}
BENCHMARK(OfferWorkbook)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
