#pragma once
// The coil input record of one candidate, and the design conditions it carries written back
// into the selection.
#include "CoilInput.h"
#include "FormConditions.h"

#include <QString>
#include <cstdint>

class AirFlowMemo;
class CMdbRecordset;
class SelectionContents;
struct CurveCoefficients;

// The pass's coil types (BATTERIAAUS of the coils it runs over).
enum CoilType : int { kCoolingCoil = 0, kHeatingCoil = 1 };

// Fills `input` (all 0 when handed over) for the coil row `coil` stands on, the pressure row
// `pressure` stands on (the model's first row at or above the external pressure), the pass
// `coilType` and the 0-based `speed`. On the way the form's temperatures and humidities go
// into `doc` in °C and % relative humidity, for both seasons. `curves` is the coefficient set
// loaded for the model and speed (read for curve series only).
//
// The air flow (value 15): the pressure row's coil flow of the speed, else 95 % of its unit
// flow, else the coil row's flow; the coil's fixed flow in the user-flow and 0-10 V modes;
// for curve series the flow the fan delivers at the external pressure (asked of `airFlows`
// when given). Speeds beyond the sixth have no columns of their own and read 0.
//
// Database errors (ComError) pass to the caller.
void FillCoilInput(const CMdbRecordset& coil, CoilInput& input, int coilType, int16_t speed,
                   const CMdbRecordset& pressure, SelectionContents& doc, const FormConditions& form,
                   const CurveCoefficients& curves, AirFlowMemo* airFlows = nullptr);

// The form's conditions into `doc` as a calculation leaves them: the temperatures in °C and
// the humidities of both seasons as relative humidity (a humidity mode outside the three
// leaves the document's humidity as it is).
void WriteFormConditions(SelectionContents& doc, const FormConditions& form);

// The row counts of a coil for the fan-curve pressure drop: a coil named with digits around
// "+" ("3+1R") is two coils of a and b rows; any other is a coil of the whole part of `rows`.
struct CoilRowCounts {
    int16_t a = 0;
    int16_t b = 0;
};
CoilRowCounts RowCountsOfCoil(const QString& name, double rows);
