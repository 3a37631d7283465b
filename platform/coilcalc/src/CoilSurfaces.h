#pragma once
// Surfaces, free-flow areas and lengths of a plate-fin coil, derived from its geometry.

#include "CoilCase.h"

namespace coilcalc {

struct CoilSurfaces {
    double faceHeight = 0;       // m
    double faceArea = 0;         // m2
    double depth = 0;            // m (air direction)
    double collarDiameter = 0;   // m (tube plus fin collar)
    double innerDiameter = 0;    // m
    double tubeCount = 0;        // tubes in the coil (fractional rows count partly)
    double tubesPerCircuit = 0;
    double minFlowArea = 0;      // m2, air side
    double contractionRatio = 0; // minimum free-flow area / face area
    double finArea = 0;          // m2, both faces of every fin (waves included)
    double outsideArea = 0;      // m2, fins plus bare tube between the fins
    double tubeArea = 0;         // m2, outside of the tubes as if they had no fins
    double insideArea = 0;       // m2
    double hydraulicDiameter = 0;// m, air side (4 x free-flow area x depth / outside area)
    double circuitTubeLength = 0;// m of straight tube per circuit
    double wallResistance = 0;   // K/W, conduction through all tube walls
};

CoilSurfaces coilSurfaces(const CoilSpec& coil);

} // namespace coilcalc
