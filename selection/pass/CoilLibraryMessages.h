#pragma once
// The texts of the coil library's error codes (output value 24 of a failed CalculateCoil).
#include <QString>

// The codes whose text the pass shows: the air is on the wrong side of the liquid temperature.
inline constexpr int kEvaporatorAirTooCold = 10019;
inline constexpr int kCondenserAirTooWarm = 10020;

// The text of `code`; "Sorry, Unhandled Error!" for a code the library does not list.
QString CoilLibraryMessage(int code);
