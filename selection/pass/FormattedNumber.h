#pragma once
// A number as a printf format with a fixed number of decimals writes it ("%.2f"), read back:
// the value a query compares with when the number is written into its SQL text. The same in
// every locale.
double FormattedNumber(int decimals, double value);
