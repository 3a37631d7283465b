#pragma once
// The calculation coefficient of the product database (table COEFF).
class CMdbConnection;

// The coefficient in use when the table gives none.
inline constexpr double kDefaultCalculationCoefficient = 20.0;

// The first field of the first row of COEFF. Without a row, "Parametri calcolo non trovati"
// is shown; on a database error its box is shown; either way the default is the result.
double ReadCalculationCoefficient(CMdbConnection& productDb);
