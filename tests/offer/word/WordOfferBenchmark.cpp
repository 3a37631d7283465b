// The Word and PDF offer of 50 positions (three speeds, four accessory lines each, every
// print option) from the sample templates: the assembly (build and .docx save) against the
// PDF conversion by LibreOffice, which works in a temporary folder whose path holds a blank
// as the program's does. The assembly should stay within a tenth of the whole. Reports both
// times and the assembly's share. A program, not a test.
#include "OfferFixture.h"
#include "TextControl.h"
#include "WinPath.h"
#include "WordOfferBuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

SelectionContents FiftyPositions()
{
    SelectionContents s;
    for (int p = 0; p < 50; ++p) {
        const int version = 1 + p % 3;
        const int model = 11 + p % 5;
        offer::test::AddPosition(s, {QStringLiteral("ARV %1 pos %2").arg(model).arg(p), model, version, model * 10 + p % 2 + 1, 3, 400.0 + p});
        for (int a = 0; a < 4; ++a)
            offer::test::AddLine(s, {p, int16_t(1 + a % 2), 2, QStringLiteral("ACC%1").arg(a), QStringLiteral("Accessorio %1").arg(a),
                                     25.0 * (a + 1), QString::number(p + 1)});
    }
    s.m_strOfferNumber = QStringLiteral("bench");
    s.m_wNetPrice = 1;
    s.m_dDiscount1 = 10;
    s.m_dDiscount2 = 5;
    s.m_dNetTotal = 12345.67;
    s.m_bPricesComputed = true;
    return s;
}

void OfferOfFiftyPositions(benchmark::State& state)
{
    QTemporaryDir installation;
    offer::test::CopySampleTemplates(installation.path());
    const QString temporary = installation.filePath(QStringLiteral("temporary files"));
    QDir().mkpath(temporary);
    const QByteArray previousTemporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporary));
    fw::SetInstallationFolder(installation.path());
    const SelectionContents selection = FiftyPositions();
    offer::OfferSources sources = offer::test::NamingSources();
    sources.drawingFile = [](int version) -> std::optional<QString> {
        return QStringList{"ARV_VM", "ARV_VI", "ARV_OI"}.value(version - 1);
    };
    sources.drawingLink = [](int model) { return model >= 14 ? QStringLiteral("_L") : QString(); };
    double assembly = 0;
    double pdf = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        fcs::wordproc::TextControl tx;
        const offer::OfferBuildResult built = offer::BuildWordOffer(tx, selection, {}, sources);
        const bool docxSaved = tx.save(installation.filePath(QStringLiteral("bench-Offerta.docx")), fcs::wordproc::kFormatDocx);
        assembly = clock.nsecsElapsed() / 1e9;
        clock.restart();
        const bool pdfSaved = tx.save(installation.filePath(QStringLiteral("bench-Offerta.pdf")), fcs::wordproc::kFormatPdf);
        pdf = clock.nsecsElapsed() / 1e9;
        if (!built.built || !docxSaved || !pdfSaved) {
            state.SkipWithError(qPrintable(tx.lastError()));
            break;
        }
    }
    state.counters["assembly_s"] = assembly;
    state.counters["pdf_s"] = pdf;
    state.counters["assembly_share"] = assembly / (assembly + pdf);
    fw::SetInstallationFolder(QString());
    if (previousTemporary.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", previousTemporary);
}
BENCHMARK(OfferOfFiftyPositions)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
