// FillCoilInput: the coil input record of one candidate.
#include "FillCoilInput.h"

#include "AirFlowSolver.h"
#include "CatalogColumns.h"
#include "CurveCoefficients.h"
#include "HumidityEntry.h"
#include "MdbRecordset.h"
#include "SelectionContents.h"

#include <climits>
#include <cmath>
#include <optional>

namespace {

// The value cut toward zero to a 32-bit integer; a value beyond that range (or not a number)
// gives the processor's "integer indefinite", INT32_MIN, as the conversion does there.
int32_t TruncatedInt32(double v)
{
    return std::isfinite(v) && std::fabs(v) < 2147483648.0 ? static_cast<int32_t>(v) : INT32_MIN;
}

double Number(const CMdbRecordset& rs, int column)
{
    return rs.GetFieldValue(column).toDouble();
}

double Integer(const CMdbRecordset& rs, int column)
{
    return rs.GetFieldValue(column).toInt();
}

// A column of one speed (first column + speed); 0 for a speed without columns of its own.
double SpeedColumn(const CMdbRecordset& rs, int firstColumn, int speed)
{
    if (speed < 0 || speed >= kSpeedColumns)
        return 0.0;
    return Number(rs, firstColumn + speed);
}

// A temperature entry in °C by the unit chosen beside it; nothing for another unit or none.
std::optional<double> Celsius(int unit, double entry)
{
    if (unit == kUnitCelsius)
        return entry;
    if (unit == kUnitKelvin)
        return entry - 273.15;
    return std::nullopt;
}

// The water outlet entry: a temperature in the outlet mode (0 or less), converted from kelvin
// like the inlet; a flow in the other modes, as typed.
double WaterOutletEntry(int waterMode, int unit, double entry)
{
    return waterMode <= 0 && unit == kUnitKelvin ? entry - 273.15 : entry;
}

void WriteTemperatures(SelectionContents& doc, const FormConditions& form)
{
    const ConditionEntries& e = form.entries;
    if (const auto t = Celsius(form.summerAirUnit, e.summerAirTemp))
        doc.m_dSummerAirTemp = *t;
    if (const auto t = Celsius(form.summerWaterUnit, e.summerWaterIn))
        doc.m_dSummerWaterIn = *t;
    if (const auto t = Celsius(form.winterAirUnit, e.winterAirTemp))
        doc.m_dWinterAirTemp = *t;
    if (const auto t = Celsius(form.winterWaterUnit, e.winterWaterIn))
        doc.m_dWinterWaterIn = *t;
    doc.m_dWinterWaterOut = WaterOutletEntry(doc.m_nWinterWaterMode, form.winterWaterUnit, e.winterWaterOut);
    doc.m_dSummerWaterOut = WaterOutletEntry(doc.m_nSummerWaterMode, form.summerWaterUnit, e.summerWaterOut);
}

// The season's relative humidity into value 14 and the document; an unknown mode leaves both.
void WriteHumidity(CoilInput& input, int mode, double entry, double dryBulb, double& documentHumidity)
{
    if (const auto rh = RelativeHumidityFromEntry(mode, entry, dryBulb)) {
        input[coil_input::kHumidity] = *rh;
        documentHumidity = *rh;
    }
}

// The water flow of the cooling result of `principalCoil`, the first one in the list; 0 without one.
double CoolingWaterFlow(const SelectionContents& doc, int32_t principalCoil)
{
    constexpr int kCoilIdSlot = 93;
    constexpr int kWaterFlowSlot = 6;
    for (const COILMULTIRESULT& r : doc.m_coolingResults)
        if (r.GetInt(kCoilIdSlot) == principalCoil)
            return r.GetDouble(kWaterFlowSlot);
    return 0.0;
}

// The summer water: an outlet temperature (mode 0 or less), a flow in m3/h (1, sent in l/h) or
// in l/h (2); any other mode sends neither.
void WriteSummerWater(CoilInput& input, const SelectionContents& doc)
{
    if (doc.m_nSummerWaterMode <= 0)
        input[coil_input::kWaterOut] = doc.m_dSummerWaterOut;
    else if (doc.m_nSummerWaterMode == 1)
        input[coil_input::kWaterFlow] = doc.m_dSummerWaterOut * 3600.0;
    else if (doc.m_nSummerWaterMode == 2)
        input[coil_input::kWaterFlow] = doc.m_dSummerWaterOut;
}

// The winter water: an outlet temperature, or the flow of the cooling result of the principal coil.
void WriteWinterWater(CoilInput& input, const SelectionContents& doc, int32_t principalCoil)
{
    if (doc.m_nWinterWaterMode <= 0)
        input[coil_input::kWaterOut] = doc.m_dWinterWaterOut;
    else
        input[coil_input::kWaterFlow] = CoolingWaterFlow(doc, principalCoil);
}

// Value 15 before the solver, and whether it is a fixed flow.
double StartAirFlow(const CMdbRecordset& coil, const CMdbRecordset& pressure, int speed, const SelectionContents& doc,
                    bool& fixedFlow)
{
    constexpr int kUserAirFlowMode = 5;
    double flow = 0.0;
    if (!doc.m_bVoltageSeries && doc.m_nSpeedMode < kUserAirFlowMode) {
        flow = SpeedColumn(pressure, pressure_column::kCoilAirFlow, speed);
        if (flow == 0.0)
            flow = SpeedColumn(pressure, pressure_column::kAirFlow, speed) * 0.95;
        if (flow == 0.0)
            flow = SpeedColumn(coil, coil_column::kCoilAirFlow, speed);
    }
    fixedFlow = false;
    if (doc.m_nSpeedMode == kUserAirFlowMode || doc.m_nSpeedMode == 6 || doc.m_bVoltageSeries) {
        flow = Number(coil, coil_column::kFixedAirFlow);
        fixedFlow = true;
    }
    return flow;
}

int16_t DigitAt(const QString& text, qsizetype position)
{
    if (position < 0 || position >= text.size() || !text.at(position).isDigit())
        return 0;
    return static_cast<int16_t>(text.at(position).digitValue());
}

} // namespace

void WriteFormConditions(SelectionContents& doc, const FormConditions& form)
{
    WriteTemperatures(doc, form);
    if (const auto rh = RelativeHumidityFromEntry(form.summerHumidityMode, form.entries.summerHumidity,
                                                  doc.m_dSummerAirTemp))
        doc.m_dSummerHumidity = *rh;
    if (const auto rh = RelativeHumidityFromEntry(form.winterHumidityMode, form.entries.winterHumidity,
                                                  doc.m_dWinterAirTemp))
        doc.m_dWinterHumidity = *rh;
}

CoilRowCounts RowCountsOfCoil(const QString& name, double rows)
{
    const qsizetype plus = name.indexOf(QLatin1Char('+'));
    if (plus > 0)
        return {DigitAt(name, plus - 1), DigitAt(name, plus + 1)};
    return {static_cast<int16_t>(TruncatedInt32(rows)), 0};
}

void FillCoilInput(const CMdbRecordset& coil, CoilInput& input, int coilType, int16_t speed,
                   const CMdbRecordset& pressure, SelectionContents& doc, const FormConditions& form,
                   const CurveCoefficients& curves, AirFlowMemo* airFlows)
{
    using namespace coil_input;
    // 1. The air flow.
    bool fixedFlow = false;
    double flow = StartAirFlow(coil, pressure, speed, doc, fixedFlow);
    const double rows = Number(coil, coil_column::kRows);
    if (doc.m_nCurveSeries == 1) {
        if (curves.PORTATAMAX > 0)
            flow = curves.PORTATAMAX;
        const CoilRowCounts counts = RowCountsOfCoil(coil.GetFieldValue(coil_column::kName).toString(), rows);
        const AirFlowConditions conditions{doc.m_dExternalPressure, doc.m_nFilterG4 != 0, doc.m_nFilterF6 != 0,
                                           doc.m_nPlenum != 0};
        flow = airFlows ? airFlows->Solve(curves, conditions, counts.a, counts.b, fixedFlow, flow)
                        : SolveAirFlow(curves, conditions, counts.a, counts.b, fixedFlow, flow);
    }

    // 2. The coil's geometry and the fixed values.
    input[kRows] = rows;
    input[kTubesPerRow] = Integer(coil, coil_column::kTubesPerRow);
    input[kLength] = static_cast<int16_t>(TruncatedInt32(Number(coil, coil_column::kLength)));
    input[kFinPitch] = Number(coil, coil_column::kFinPitch);
    input[kCircuits] = Integer(coil, coil_column::kCircuits);
    input[kGeometry] = Integer(coil, coil_column::kGeometry);
    input[8] = 2.0;
    input[9] = 0.0;
    input[20] = 1.0;
    // The share of a half-tubed last row; a coil of less than one whole row has none.
    const int32_t wholeRows = TruncatedInt32(rows);
    input[kPartialRow] = wholeRows == 0 ? 0.0 : -(rows - wholeRows) / wholeRows * 100.0;
    input[37] = 1.0;
    input[kFinMaterial] = Integer(coil, coil_column::kFinMaterial);
    input[kTubeMaterial] = Integer(coil, coil_column::kTubeMaterial);
    input[41] = 4.0;
    input[kFinThickness] = Number(coil, coil_column::kFinThickness);
    input[kTubeThickness] = Number(coil, coil_column::kTubeThickness);
    input[53] = 1.0;

    // 3. The temperatures into the document, in °C.
    WriteTemperatures(doc, form);

    // 4. The season's air and water.
    const bool cooling = coilType == kCoolingCoil;
    const double airTemp = cooling ? doc.m_dSummerAirTemp : doc.m_dWinterAirTemp;
    input[kAirTemp] = airTemp;
    WriteHumidity(input, cooling ? form.summerHumidityMode : form.winterHumidityMode,
                  cooling ? form.entries.summerHumidity : form.entries.winterHumidity, airTemp,
                  cooling ? doc.m_dSummerHumidity : doc.m_dWinterHumidity);
    input[kWaterIn] = cooling ? doc.m_dSummerWaterIn : doc.m_dWinterWaterIn;
    if (cooling)
        WriteSummerWater(input, doc);
    else
        WriteWinterWater(input, doc, coil.GetFieldValue(coil_column::kPrincipalCoil).toInt());

    // 5. The coil type and the air flow.
    input[kCoilType] = 1.0;
    input[kAirFlow] = flow;

    // 6. Glycol.
    if (doc.m_dGlycolPercent != 0.0) {
        input[kLiquidType] = doc.m_nGlycolType >= 2 ? 2.0 : 1.0;
        input[kGlycolPercent] = doc.m_dGlycolPercent;
    }
}
