#pragma once
// Heat flow of a coil section of n rows in counter-cross flow: each row is a cross-flow
// pass with the air unmixed and the liquid mixed, and the rows are passed by the liquid
// against the air. The row count may carry a fraction.

namespace coilcalc {

class RowSection {
public:
    // conductancePerRow: UA of one row; airRate, liquidRate: the capacity rates of the two
    // streams, in the units of the conductance (W/K, or kg/s for enthalpy potentials).
    RowSection(double conductancePerRow, double airRate, double liquidRate);

    // Heat flow of `rows` rows per unit of difference between the two inlets: the smaller
    // capacity rate times the effectiveness.
    double coefficient(double rows) const;

private:
    double smallerRate_ = 0;
    double capacityRatio_ = 0; // smaller / larger
    double rowEffectiveness_ = 0;
    double logGrowth_ = 0;     // log of the factor each row adds, in the counter-flow formula
};

} // namespace coilcalc
