#pragma once
// One calculation pass of CALCOLA: every model of the selection's series (or the chosen
// model), every coil of the pass's type for the selection's pipes, every speed of the speed
// mode goes through the coil library; each candidate whose capacity reaches the required
// minimum becomes a result record, completed from the product and price databases, and is
// appended to the selection's list of that season, in the order found.
//
//     PassInputs in{productDb, &priceDb, &CalculateCoil, form, curves};
//     const double kw = RequiredCapacityKw(doc.m_dMinCapacity, capacityUnitFactor);
//     EmptyResultLists(doc);
//     CalculationSession session(productDb, &priceDb, &keptCatalog);
//     CalculatePass(in, doc, kCoolingCoil, kw, &session);
//     if (doc.m_bWinterAndSummer)
//         CalculatePass(in, doc, kHeatingCoil, kw, &session);
//
// A candidate the library refuses is passed over; the library's texts for air on the wrong
// side of the water temperature (10019, 10020) are shown once per pass. A database error
// shows the database error box and ends the pass; the records found before it stay.
#include "FillCoilInput.h"
#include "FormConditions.h"

#include "CalcdllVUNA.h"

#include <cstdint>
#include <memory>

class CatalogReadCache;
class CMdbConnection;
class SelectionContents;
struct CurveCoefficients;

// CalculateCoil of the coil library, or a replacement.
using CalculateCoilFunction = int32_t (*)(const double* input, CoilValue* output, void* scratch);

struct PassInputs {
    CMdbConnection& productDb;
    CMdbConnection* priceDb = nullptr;   // null or closed: no price is found (-1)
    CalculateCoilFunction calculateCoil = nullptr;
    FormConditions form;
    CurveCoefficients& curves;           // loaded for each model and speed of a curve series
};

// The required minimum capacity in kW, for the comparison: `typed` in the unit whose factor
// (W in one unit) is `unitFactor`, rounded to two decimals; a factor of -1 takes the typed
// value as it is.
double RequiredCapacityKw(double typed, double unitFactor);

// What the passes of one CALCOLA share: one read batch on each database, so that they see one
// state of the files, and what they have read in it (fan curves per model, noise per model,
// speed and pressure, prices per coil), which the later candidates and the next pass take
// again instead of asking the database once more. The fan curves and noise go to `kept` when
// given: the next CALCOLA takes them again while the product database is unchanged.
class CalculationSession {
public:
    CalculationSession(CMdbConnection& productDb, CMdbConnection* priceDb, CatalogReadCache* kept = nullptr);
    ~CalculationSession();
    CalculationSession(const CalculationSession&) = delete;
    CalculationSession& operator=(const CalculationSession&) = delete;

    struct State;
    State& state() { return *m_state; }

private:
    std::unique_ptr<State> m_state;
};

// Empties the four result lists of the selection before a calculation (they keep their memory
// for the results to come).
void EmptyResultLists(SelectionContents& doc);

// One pass over the coils of `coilType` (kCoolingCoil: the summer list, kHeatingCoil: the
// winter list), accepting candidates of at least `requiredKw`. Without a session the pass
// opens one of its own.
void CalculatePass(const PassInputs& in, SelectionContents& doc, int coilType, double requiredKw,
                   CalculationSession* session = nullptr);
