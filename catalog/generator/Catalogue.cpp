#include "Catalogue.h"

#include <cstdio>

namespace catalogue {

const std::vector<Series>& sampleSeries()
{
    // modelId, name, nominal flow, tubes per row, finned length, circuits (3 rows, 4 rows,
    // heating), fan power, sound power, base price
    static const std::vector<Series> series = {
        {1, FanKind::ThreeSpeed, false, false, 2.5, kWavyFins, 1.8, 70.0, false,
         {{11, "ARV 15", 300, 8, 300, 1, 1, 1, 28, 45, 620},
          {12, "ARV 25", 460, 8, 450, 2, 2, 1, 36, 48, 700},
          {13, "ARV 35", 650, 8, 600, 2, 2, 1, 50, 51, 790},
          {14, "ARV 45", 850, 8, 760, 3, 3, 2, 66, 53, 880},
          {15, "ARV 55", 1060, 8, 950, 3, 3, 2, 84, 55, 980}},
         {{1, 1.15}, {2, 1.0}, {3, 1.05}}},
        {2, FanKind::ThreeSpeed, true, false, 3.0, kWavyFins, 1.8, 80.0, true,
         {{21, "BRA 12", 280, 8, 280, 1, 1, 1, 24, 44, 690},
          {22, "BRA 22", 430, 8, 420, 2, 2, 1, 33, 47, 770},
          {23, "BRA 32", 620, 8, 580, 2, 2, 1, 46, 50, 860},
          {24, "BRA 42", 820, 8, 740, 3, 3, 2, 62, 52, 950},
          {25, "BRA 52", 1020, 8, 920, 3, 3, 2, 80, 54, 1060}},
         {{4, 1.15}, {5, 1.08}, {6, 0.95}}},
        {3, FanKind::Electronic, false, true, 3.0, kLouveredFins, 2.1, 130.0, false,
         {{31, "CDR 10", 380, 9, 300, 2, 2, 1, 34, 47, 890},
          {32, "CDR 20", 560, 9, 440, 2, 3, 1, 44, 50, 990},
          {33, "CDR 30", 800, 9, 620, 3, 3, 2, 58, 53, 1110},
          {34, "CDR 40", 1050, 9, 800, 3, 4, 2, 75, 55, 1240},
          {35, "CDR 50", 1320, 9, 1000, 4, 6, 3, 95, 57, 1380}},
         {{7, 1.08}, {8, 1.15}}},
        {4, FanKind::Electronic010, false, true, 3.0, kLouveredFins, 2.1, 130.0, false,
         {{41, "CDR 10 V", 380, 9, 300, 2, 2, 1, 34, 47, 960},
          {42, "CDR 20 V", 560, 9, 440, 2, 3, 1, 44, 50, 1060},
          {43, "CDR 30 V", 800, 9, 620, 3, 3, 2, 58, 53, 1180},
          {44, "CDR 40 V", 1050, 9, 800, 3, 4, 2, 75, 55, 1310},
          {45, "CDR 50 V", 1320, 9, 1000, 4, 6, 3, 95, 57, 1450}},
         {{9, 1.08}, {10, 1.0}}},
    };
    return series;
}

namespace {

std::string rowsText(double rows)
{
    char text[16];
    std::snprintf(text, sizeof text, "%g", rows);
    return text;
}

} // namespace

std::vector<Coil> coilsOf(const Series& series, const Size& size)
{
    // Coil ids: model id x 10 + 1..6, so every id names its model.
    const int base = size.modelId * 10;
    std::vector<Coil> coils;
    const std::string threeRows = size.name + " 3R";
    coils.push_back({base + 1, base + 1, size.modelId, 2, 0, 3.0, size.circuitsMain, threeRows});
    coils.push_back({base + 2, base + 1, size.modelId, 2, 1, 3.0, size.circuitsMain, threeRows});
    if (series.fourRowOption) {
        const std::string fourRows = size.name + " 4R";
        coils.push_back({base + 3, base + 3, size.modelId, 2, 0, 4.0, size.circuitsFourRow, fourRows});
        coils.push_back({base + 4, base + 3, size.modelId, 2, 1, 4.0, size.circuitsFourRow, fourRows});
    }
    // 4 pipes: main coil and a 1-row heating coil; the name carries both row counts
    // ("3+1") for the fan-curve calculation.
    const double mainRows = series.mainRowsFourPipe;
    const std::string fourPipes = size.name + " " + rowsText(mainRows) + "+1R";
    coils.push_back({base + 5, base + 5, size.modelId, 4, 0, mainRows, size.circuitsMain, fourPipes});
    coils.push_back({base + 6, base + 5, size.modelId, 4, 1, 1.0, size.circuitsHeating, fourPipes});
    return coils;
}

double faceArea(const Size& size)
{
    return size.tubesPerRow * kTransversePitch * size.finnedLength / 1000.0;
}

} // namespace catalogue
