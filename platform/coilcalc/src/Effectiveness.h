#pragma once
// Effectiveness of a coil section of n rows in counter-cross flow: each row is a cross-flow
// pass with the air unmixed and the liquid mixed, and the rows are passed by the liquid
// against the air. The row count may carry a fraction.

namespace coilcalc {

// ntu: of the whole section, based on the smaller capacity rate;
// capacityRatio: smaller / larger capacity rate (0 to 1);
// airIsSmaller: whether the air (the unmixed stream) has the smaller capacity rate.
double counterCrossEffectiveness(double ntu, double capacityRatio, bool airIsSmaller, double rows);

} // namespace coilcalc
