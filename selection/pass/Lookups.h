#pragma once
// Look-ups in the product database that complete a result record: the noise of curve series
// at the operating pressure, and the certified test point of certified series. Neither
// interpolates: each takes the first matching row. Numbers reach the SQL as bound values
// rounded as the queries have always written them. A database error is shown in the
// database error box; the look-up then finds nothing.
#include "CoilInput.h"

#include <array>
#include <cstdint>

class CMdbConnection;
class COILMULTIRESULT;
class SelectionContents;

// RUMOROSITA's kinds of noise value.
enum NoiseKind : int16_t { kInletNoise = 1, kOutletNoise = 2, kSoundPower = 3 };

// The noise values of each kind of model `modelId` at the 0-based `speed`, each from the first
// row of its kind at or above `pressure` (Pa, compared as a whole number); 0 for a kind without
// one. A database error (the query refused: every kind; a value that is not a number: its
// kind) is shown in the error box, and the kind reads 0 and counts as failed.
struct NoiseValues {
    std::array<double, 3> value{};   // by kind - 1
    std::array<bool, 3> failed{};

    double Of(int16_t kind) const;   // 0 for another kind
    bool AnyFailed() const;
};
NoiseValues LookupNoises(CMdbConnection& productDb, int32_t modelId, int16_t speed, double pressure);

// The certified test point of the candidate: the current model and pipes of `doc`, the
// 0-based `speed`, the coil's rows and the air and water temperatures of `input`, the air
// humidity in the cooling pass (not in the heating pass), within 2 % of `pressure` (Pa).
// Found: air flow, capacity, sensible share, water pressure drop, fan power and noise of
// `record` replaced, true. Not found: `record` unchanged, false.
bool LookupCertifiedPerformance(CMdbConnection& productDb, const SelectionContents& doc, const CoilInput& input,
                                COILMULTIRESULT& record, int16_t speed, bool heating, double pressure);
