/*
 * CalcdllVUNA: the coil-calculation library.
 *
 * Two entries: InitCoilVUNA builds and checks the library's tables, CalculateCoil computes
 * one water coil at one operating point. The tagged value below is the one value type of
 * the whole system (16 bytes: a 16-bit type tag, six bytes of padding, eight value bytes),
 * plain data that may be copied and cleared byte by byte.
 *
 * The coil: a liquid-to-air coil with plain, wavy or louvered plate fins on round tubes in a
 * staggered layout, the liquid (water, or water with ethylene or propylene glycol) flowing
 * in parallel circuits in counter-cross flow to the air over the rows. Dry, fully wet and
 * partly wet surfaces are handled; see the input and output tables below.
 */
#ifndef CALCDLL_VUNA_H
#define CALCDLL_VUNA_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Type tags of the tagged value. */
enum {
    VT_EMPTY = 0,   /* nothing: eight zero bytes */
    VT_NULL = 1,    /* a database NULL */
    VT_I2 = 2,      /* 16-bit integer */
    VT_I4 = 3,      /* 32-bit integer */
    VT_R4 = 4,      /* float */
    VT_R8 = 5,      /* double */
    VT_CY = 6,      /* currency: 64-bit integer, 4 decimals */
    VT_DATE = 7,    /* days since 1899-12-30 as a double */
    VT_BSTR = 8,    /* text: the program keeps texts beside this struct; the library never
                       writes this tag, and its value bytes carry nothing */
    VT_ERROR = 10,  /* error code in scode */
    VT_BOOL = 11,   /* 16-bit boolean, -1 true, 0 false */
    VT_UI1 = 17     /* unsigned byte */
};

/* Error code of a missing value (tag VT_ERROR). */
#define CV_PARAM_NOT_FOUND ((int32_t)0x80020004)

typedef struct CoilValue {
    uint16_t vt;
    uint16_t reserved1;
    uint16_t reserved2;
    uint16_t reserved3;
    union {
        double dblVal;
        int32_t lVal;
        int16_t iVal;
        float fltVal;
        int64_t cyVal;
        double date;
        int16_t boolVal;
        uint8_t bVal;
        int32_t scode;
        uint64_t bits;
    };
} CoilValue;

/* ------------------------------------------------------------------------------------------
 * Input record: 100 doubles. Indices not listed are ignored. "0 = default" means that the
 * value 0 selects the default named; every other value outside the range gives the code.
 * A value that is not a number (NaN, infinity) counts as "not specified".
 *
 * Coil geometry (one row of the product catalogue's coil table):
 *   0  rows in the air direction. 1 to 8 (as far as the geometry allows); may carry a
 *      fraction: 2.5 is two full rows and a half-tubed third row (surface and depth scale
 *      with the value).                      0: 10029; below 1 or above the geometry: 10039
 *      Examples: 2, 3, 4 for fan-coil main coils, 1 or 2 for the extra heating coil.
 *   1  tubes per row (in the face height), whole number 1 to 100.
 *                                            0: 10002; otherwise out of range: 10003
 *      Face height = tubes per row x transverse pitch of the geometry code.
 *      Examples: 6 (about 200 m3/h) to 12 (about 2000 m3/h) with geometry 1.
 *   2  finned length in mm (the face width; arrives cut to a 16-bit integer), 50 to 6000.
 *                                            0: 10004; otherwise out of range: 10005
 *      Examples: 230 (200 m3/h) to 1000 (2000 m3/h).
 *   3  fin pitch in mm (distance between fins, centre to centre), 1.0 to 8.0 mm, and
 *      within the range of the geometry code (below).
 *                                            0: 10006; outside 1.0-8.0: 10007;
 *                                            outside the geometry's range: 10039
 *      Examples: 1.6 mm for fan coils (16 fins per inch), 1.8 to 2.5 mm for air handlers.
 *   4  circuits (parallel water paths), whole number from 1 to the number of tubes
 *      (tubes per row x rows rounded up). Every circuit passes through all rows.
 *                                            0: 10030; otherwise out of range: 10028
 *      Examples (tubes per row 6 / 8 / 10 / 12, 2-3-4 rows): 1-1-1, 2-2-3, 2-3-4, 4-5-8, so that
 *      the water runs at about 1 to 1.6 m/s (GEOMETRY.md has complete example sets).
 *   5  geometry code: names tube outside diameter, the two pitches and the fin pattern
 *      (see platform/coilcalc/GEOMETRY.md):
 *        1: tube 9.52 mm (3/8"), transverse pitch 25.00 mm, row pitch 21.65 mm, plain fins
 *        2: tube 7.94 mm (5/16"), transverse pitch 22.00 mm, row pitch 19.05 mm, plain fins
 *        3: tube 12.70 mm (1/2"), transverse pitch 31.75 mm, row pitch 27.50 mm, plain fins
 *        4: tube 7.00 mm, transverse pitch 21.00 mm, row pitch 18.19 mm, plain fins
 *        5: as 1 with wavy (herringbone) fins
 *        6: as 1 with louvered fins
 *        7: as 2 with louvered fins
 *                                            0: 10027; unknown code: 10028
 *  38  fin material: 0 = default (aluminium), 1 = aluminium, 2 = copper.
 *                                            other: 10034
 *  40  tube material: 0 = default (copper), 1 = copper, 2 = stainless steel,
 *      3 = copper-nickel 90/10.              other: 10035
 *  42  fin thickness in mm: 0 = the geometry's default (0.10 mm, 0.12 mm for code 3),
 *      otherwise 0.08 to 0.25 mm and less than half the fin pitch.   other: 10034
 *  43  tube wall thickness in mm: 0 = the geometry's default (0.35 mm; 0.30 mm for codes
 *      2 and 4, 0.40 mm for code 3), otherwise 0.20 to 1.00 mm and less than a quarter of
 *      the tube diameter.                    other: 10035
 *  35  derived by the caller from value 0 (-(fraction of rows) / whole rows x 100):
 *      accepted and not used (value 0 carries the fraction itself).
 *
 * Operating point:
 *  13  air inlet dry-bulb temperature, degC, -40 to +80.        other: 10008
 *  14  air inlet relative humidity, %, 0 to 100.               not a number: 10009;
 *                                                              outside 0-100: 10010
 *  15  air flow, m3/h at the inlet state. Above 0, at most 6 m/s over the face area
 *      (tubes per row x transverse pitch x finned length).
 *                                            0: 10011; below 0 or faster than 6 m/s: 10012
 *  17  liquid inlet temperature, degC, -30 to +160, above the liquid's freezing point.
 *                                            out of range: 10021; at or below freezing: 10016
 *  18  liquid outlet temperature, degC (outlet-temperature mode, used when value 19 is 0),
 *      -30 to +160, above freezing, not equal to value 17.
 *                                            out of range, equal to the inlet, or a target
 *                                            that no flow up to 3 m/s in the tubes can
 *                                            reach: 10022;
 *                                            at or below freezing: 10017
 *  19  liquid flow in l/h at the inlet temperature (water-flow mode when not 0), at most
 *      3 m/s in the tubes (flow / circuits / inside section of a tube).
 *                                            0 with value 18 also 0, below 0, or faster
 *                                            than 3 m/s: 10023
 *  27  liquid type: 0 = water, 1 = ethylene glycol, 2 = propylene glycol.
 *                                            other: 10014; 0 with a percentage: 10013
 *  28  glycol share in % by mass, 0 to 60 (0 with type 0).      other: 10015
 *
 * Season: in outlet-temperature mode an outlet above the inlet means cooling, below the
 * inlet heating; cooling with the air not warmer than the liquid inlet gives 10019, heating
 * with the air not colder than the liquid inlet gives 10020. In water-flow mode liquid
 * colder than the air means cooling, warmer heating; equal temperatures give 10019.
 * (An outlet temperature of exactly 0 degC cannot be told from "no value": with value 19
 * also 0 the call gives 10023.)
 *
 * Fixed values the caller always sends:
 *  16  coil type: 1 = single-phase liquid coil. 0: 10000; 2 (evaporator) or 3 (condenser):
 *      10018 (this library computes liquid coils only); other: 10001.
 *   8, 9, 20, 37, 41, 53: sent as 2, 0, 1, 1, 4, 1; accepted whatever their value, not used.
 *
 * Other codes: 10044 when the library's tables failed their check or the calculation does
 * not converge to a finite result.
 *
 * ------------------------------------------------------------------------------------------
 * Output: 100 tagged values, all written on every call. Values are VT_R8 doubles; a slot
 * without a value is VT_EMPTY with eight zero bytes. On failure every slot is VT_EMPTY but
 * slot 24, which holds the error code as a double.
 *   0  total capacity, kW (positive when cooling and when heating)
 *   1  sensible capacity, kW
 *   2  leaving air dry-bulb temperature, degC
 *   3  latent capacity, kW (0 for a dry coil)
 *   4  leaving air relative humidity, %
 *   5  liquid outlet temperature, degC
 *   6  liquid flow, l/h (the unit of input 19)
 *   7  liquid flow, m3/h
 *   8  leaving air humidity ratio, g/kg dry air
 *   9  leaving air enthalpy, kJ/kg dry air
 *  10  air-side pressure drop, Pa
 *  11  liquid-side pressure drop, kPa (tubes, return bends, entry and exit of the circuits)
 *  12  face velocity, m/s
 *  13  liquid velocity in the tubes, m/s
 *  14  condensate flow, kg/h (0 for a dry coil)
 *  15  fin efficiency, 0 to 1 (the wet-fin value over the wet part, area-weighted)
 *  16  wetted fraction of the outside surface, 0 to 1
 *  17  air mass flow, kg/h of dry air
 *  18  face area, m2
 *  19  outside (air-side) heat-transfer surface, m2
 *  20  air-side heat-transfer coefficient, W/(m2 K)
 *  21  liquid-side heat-transfer coefficient, W/(m2 K)
 *  22  sensible share: sensible / total capacity (1 for a dry coil)
 *  23  Reynolds number of the liquid in the tubes
 *  24  error code: 0 on success
 *  25  rows (input value 0)
 *  26  air inlet dew point, degC
 *  27  tubes per circuit
 *  28  overall heat-transfer conductance UA (dry basis), W/K
 *  29 to 99: empty (72 to 99 belong to the caller).
 * ------------------------------------------------------------------------------------------
 */

#define CALCDLL_EXPORT __attribute__((visibility("default")))

/* Builds the property and geometry tables and checks them. Non-zero when ready, 0 when
 * the self-check fails. Calling it again is harmless. */
CALCDLL_EXPORT int32_t InitCoilVUNA(void);

/* Calculates one coil at one operating point.
 * input:   100 doubles (see the input table above);
 * output:  100 tagged values, every one written on every call;
 * scratch: an 8-byte value the library may use; the caller never reads it (may be null).
 * Returns non-zero on success; on failure output[24] holds the error code. */
CALCDLL_EXPORT int32_t CalculateCoil(const double* input, CoilValue* output, void* scratch);

#ifdef __cplusplus
}
static_assert(sizeof(CoilValue) == 16, "tagged value is 16 bytes");
static_assert(__builtin_offsetof(CoilValue, dblVal) == 8, "value bytes start at offset 8");
#endif

#endif
