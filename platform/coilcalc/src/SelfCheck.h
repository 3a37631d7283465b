#pragma once
// The check the library runs when it is initialised: its tables and formulas give the
// known values and stay within physical bounds.

namespace coilcalc {

bool libraryTablesAreSound();

} // namespace coilcalc
