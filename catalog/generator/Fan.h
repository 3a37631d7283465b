#pragma once
// Fan models of the sample catalogue.
//
// Three-speed fans: at each tap the unit delivers Q0 * sqrt(1 - p / P0) at the external
// pressure p, with Q0 and P0 scaled from the maximum speed by the fan laws (Q ~ n,
// p ~ n^2). A tap is not offered above 80 % of its P0.
//
// Electronic fans: per speed step, the pressure available with a 4-row coil is
// P0 (1 - (Q / Qf)^2) up to the breakpoint 0.8 Qf, then a straight line down to Qf; the
// power input is 1.5 W of electronics plus Pf (0.6 + 0.4 Q / Qf), with Pf ~ n^3.
#include "Catalogue.h"

#include <vector>

namespace catalogue {

struct SpeedStep {
    int index;      // speed index, from 0
    double ratio;   // fan speed as a share of the maximum
    double volt;    // control voltage (0-10 V fans), else 0
};

// Speed numbers (from 1) of the pressure table; 0 = none.
struct SpeedNumbers {
    int max, med, min, step29, step30;
};

std::vector<SpeedStep> speedSteps(FanKind fan);
SpeedNumbers speedNumbers(FanKind fan);

// Three-speed fan: unit air flow at an external pressure, or -1 when the tap cannot
// deliver it.
double tapFlow(const Series& series, const Size& size, const SpeedStep& step, double pressure);
double tapPower(const Size& size, const SpeedStep& step, double flowShare); // W
double tapSoundPower(const Size& size, const SpeedStep& step);              // dB(A)

struct FanCurve {
    double freeFlow;        // Qf, m3/h
    double shutOffPressure; // P0, Pa
    double breakFlow;       // flow where the second branch starts
    double freePower;       // Pf, W

    double available(double flow) const;       // Pa with a 4-row coil
    double flowAt(double pressure) const;      // inverse of available()
    double power(double flow) const;           // W
    double maximumPressure() const;            // highest external pressure offered
    double minimumFlow() const;                // lower limit of the flow search
    // Straight second branch: pressure = slope * flow + intercept.
    double tailSlope() const;
    double tailIntercept() const;
};

FanCurve fanCurve(const Series& series, const Size& size, const SpeedStep& step);
double curveSoundPower(const Size& size, const SpeedStep& step, double pressure); // dB(A)

// Air-side pressure drop of r rows at a flow: a x^2 + b x (Pa, x in m3/h).
struct Quadratic {
    double a, b, c;
};
Quadratic coilPressureDrop(const Size& size, int rows);
Quadratic g4Filter(const Size& size);     // a v^2 + b v, v = face velocity m/s
double g4FilterArea(const Size& size);    // m2
Quadratic f6Filter(const Size& size);     // in the flow, m3/h
Quadratic plenum(const Size& size);       // in the flow, m3/h

} // namespace catalogue
