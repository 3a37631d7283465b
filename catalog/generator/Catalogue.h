#pragma once
// The sample catalogue as numbers: series, sizes, coils, fans. The generator turns it
// into the computed tables of the product and price databases; the hand-written SQL
// (series, models, versions, accessories) uses the same ids.
#include <string>
#include <vector>

namespace catalogue {

enum class FanKind {
    ThreeSpeed,   // AC motor with three taps; air flows per external pressure
    Electronic,   // EC motor with six speed steps; fan curves per step
    Electronic010 // EC motor driven by 0-10 V; fan curves per voltage step
};

struct Size {
    int modelId;
    std::string name;          // model name, also the start of the coil names
    double nominalFlow;        // m3/h: maximum speed, 0 Pa (electronic fans: with a 4-row coil)
    int tubesPerRow;
    double finnedLength;       // mm
    int circuitsMain;          // main coil circuits (3 rows)
    int circuitsFourRow;       // 4-row main coil circuits
    int circuitsHeating;       // extra heating coil circuits
    double fanPower;           // W at the maximum speed, 0 Pa (electronic: at free delivery)
    double soundPower;         // dB(A) at the maximum speed, 0 Pa
    double basePrice;          // euro, 2-pipe main coil, cheapest version
};

struct Version {
    int id;
    double priceFactor;        // on the base price
};

struct Series {
    int id;
    FanKind fan;
    bool certified;
    bool fourRowOption;        // a 4-row main coil besides the 3-row one (2 pipes)
    double mainRowsFourPipe;   // rows of the main coil of a 4-pipe unit
    int geometryCode;          // tubes, pitches and fin pattern of every coil (coil library)
    double finPitch;           // mm
    double shutOffPressure;    // Pa available at the maximum speed and no flow
    bool explicitCoilFlow;     // coil air flows written per pressure (else 95 % of the unit flow)
    std::vector<Size> sizes;
    std::vector<Version> versions;
};

// One row of BATTERIA as the generator builds it.
struct Coil {
    int id;
    int principalId;           // the cooling coil it belongs to (itself for a cooling coil)
    int modelId;
    int pipes;                 // 2 or 4
    int heating;               // 0 main / cooling coil, 1 heating coil
    double rows;
    int circuits;
    std::string name;
};

const std::vector<Series>& sampleSeries();

// Geometry shared by every coil of the catalogue: 3/8" tubes, 25 x 21.65 mm, with wavy
// fins (geometry code 5) or louvered fins (code 6).
inline constexpr int kWavyFins = 5;
inline constexpr int kLouveredFins = 6;
inline constexpr double kTransversePitch = 0.025; // m
inline constexpr int kCopperTubes = 1;
inline constexpr int kAluminiumFins = 1;
inline constexpr double kFinThickness = 0.10;     // mm
inline constexpr double kTubeWall = 0.35;         // mm

// The coils of one size, in the order they are listed.
std::vector<Coil> coilsOf(const Series& series, const Size& size);

double faceArea(const Size& size); // m2

} // namespace catalogue
