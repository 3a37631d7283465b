/*
 * Reads two things from the product database: the noise values of a model at one speed and
 * pressure, and the certified test point that fits a candidate's conditions. Measured quantities
 * are rounded to fixed decimals before they are bound, so the queries compare with the rounded
 * numbers. Both lookups catch ComError and show it, so the caller sees a database error as failed
 * flags or as false. The certified lookup writes into the caller's record only after it has found
 * a row.
 */
#include "Lookups.h"

#include "COILMULTIRESULT.h"
#include "FormattedNumber.h"
#include "MdbConnection.h"
#include "MdbErrors.h"
#include "MdbRecordset.h"
#include "SelectionContents.h"

#include <QStringList>
#include <cstring>
#include <sqlite3.h>

namespace {

// The noise of each kind of model ?1 at speed ?2: the value of the first row at or above the
// pressure ?3, one row per kind that has one. The values are taken as they are stored (the
// unary + drops the column's declared type), so that one that is not a number spoils only
// its own kind.
QString NoiseSql()
{
    QStringList kinds;
    // Both %1 marks take the kind, so column 0 of a row tells which kind it belongs to; a kind
    // without a fitting row is absent from the result. The outer SELECT is needed because SQLite
    // accepts no ORDER BY or LIMIT directly in a part of a UNION ALL that is not the last.
    for (const int kind : {kInletNoise, kOutletNoise, kSoundPower})
        kinds << QStringLiteral("SELECT * FROM (SELECT %1, +VAL FROM [RUMOROSITA] where IDMODELLO = ?1 and velocita = ?2 "
                                "and TIPODATO = %1 and PRESS >= ?3 order by PRESS limit 1)")
                     .arg(kind);
    return kinds.join(QStringLiteral(" UNION ALL "));
}
const QString kNoiseSql = NoiseSql();

// The question marks take their values by position, so both texts must keep the order in which
// LookupCertifiedPerformance fills its list.
const QString kCertifiedHeatingSql = QStringLiteral(
    "SELECT * FROM [PRESTAZIONIEUROVENT] where IDMODELLO = ? and velocita = ? and PREVALENZA >= ? and PREVALENZA <= ? "
    "and RANGHI = ? and CALDO = ? and TEMPIN > ? and TEMPIN < ? and LIQIN = ? and LIQOUT = ? and NTUBI = ?");
const QString kCertifiedCoolingSql = QStringLiteral(
    "SELECT * FROM [PRESTAZIONIEUROVENT] where IDMODELLO = ? and velocita = ? and PREVALENZA >= ? and PREVALENZA <= ? "
    "and RANGHI = ? and CALDO = ? and TEMPIN > ? and TEMPIN < ? and UMIN >= ? and UMIN <= ? and LIQIN = ? "
    "and LIQOUT = ? and NTUBI = ?");

// Columns of a certified test point.
enum CertifiedColumn : int {
    kAirFlow = 3, kCapacity = 5, kSensibleCapacity = 6, kWaterPressureDrop = 7, kFanPower = 8,
    kNoise1 = 9, kNoise2 = 10,
};

// Result slots the certified point replaces.
enum CertifiedSlot : int {
    kCapacitySlot = 0, kWaterPressureDropSlot = 11, kSensibleShareSlot = 22, kInletNoiseSlot = 72,
    kOutletNoiseSlot = 73, kFanPowerSlot = 89, kAirFlowSlot = 91, kNoiseSlot = 92,
};

Variant Rounded(int decimals, double value)
{
    return Variant::fromDouble(FormattedNumber(decimals, value));
}

// Replaces the 8 value bytes of a slot and keeps the type the library gave it.
void SetValueOnly(COILMULTIRESULT& r, int slot, double value)
{
    // The bits of the double are copied without conversion; how they are read afterwards is
    // decided by the type the slot already had.
    std::array<uint8_t, 8> bytes;
    std::memcpy(bytes.data(), &value, sizeof value);
    r.Value(slot) = Variant::fromRaw(r.Value(slot).type(), bytes);
}

} // namespace

double NoiseValues::Of(int16_t kind) const
{
    // A kind sits at index kind - 1, the same mapping LookupNoises applies to the first column of
    // its query.
    return kind >= kInletNoise && kind <= kSoundPower ? value[kind - 1] : 0.0;
}

bool NoiseValues::AnyFailed() const
{
    // One failed kind is enough: CatalogReadCache then keeps the whole set only until the next
    // Begin.
    return failed[0] || failed[1] || failed[2];
}

NoiseValues LookupNoises(CMdbConnection& productDb, int32_t modelId, int16_t speed, double pressure)
{
    NoiseValues noise;
    try {
        CMdbRecordset rs(productDb);
        rs.SetCursorLocation(mdb::adUseClient);
        // The pressure is bound as a whole number: 49.6 looks for the first row at or above 50.
        if (!rs.OpenSql(kNoiseSql, {Variant::fromInt(modelId), Variant::fromInt(speed), Rounded(0, pressure)})) {
            rs.ReportOpenFailure();
            noise.failed = {true, true, true};
            return noise;
        }
        for (; !rs.IsEOF(); rs.MoveNext()) {
            const int k = rs.GetFieldValue(0).toInt() - 1;
            const Variant value = rs.GetFieldValue(1);
            if (value.isNull() || value.isEmpty() || value.isString()) {
                ShowComError(ComError::fromSqlite(SQLITE_MISMATCH, QStringLiteral("The noise value (VAL) is not a number.")));
                noise.failed[static_cast<size_t>(k)] = true;
                continue;
            }
            noise.value[static_cast<size_t>(k)] = value.toDouble();
        }
    } catch (const ComError& e) {
        ShowComError(e);
        // The error may come after some rows were read, so the values already taken are dropped
        // and all three kinds count as failed.
        noise.failed = {true, true, true};
        noise.value = {};
    }
    return noise;
}

bool LookupCertifiedPerformance(CMdbConnection& productDb, const SelectionContents& doc, const CoilInput& input,
                                COILMULTIRESULT& record, int16_t speed, bool heating, double pressure)
{
    const double t = input[coil_input::kAirTemp];
    const double rh = input[coil_input::kHumidity];
    // The pressure may differ by 2 % and the air temperature by 1 %. A pressure of 33.3 gives the
    // bounds 32.63 and 33.97, which are included; a temperature of 27 gives 26.73 and 27.27, which
    // are not.
    std::vector<Variant> values{Variant::fromInt(doc.m_nCurrentModelId), Variant::fromInt(speed),
                                Rounded(2, 0.98 * pressure), Rounded(2, 1.02 * pressure),
                                Rounded(1, input[coil_input::kRows]), Variant::fromInt(heating ? 1 : 0),
                                Rounded(2, 0.99 * t), Rounded(2, 1.01 * t)};
    // Only the cooling text has marks for humidity, and they stand before the water temperatures,
    // so these two values must be added here.
    if (!heating) {
        values.push_back(Rounded(2, 0.99 * rh));
        values.push_back(Rounded(2, 1.01 * rh));
    }
    values.push_back(Rounded(2, input[coil_input::kWaterIn]));
    values.push_back(Rounded(2, input[coil_input::kWaterOut]));
    values.push_back(Variant::fromInt(doc.m_nPipes));

    try {
        CMdbRecordset rs(productDb);
        rs.SetCursorLocation(mdb::adUseClient);
        if (!rs.OpenSql(heating ? kCertifiedHeatingSql : kCertifiedCoolingSql, values)) {
            rs.ReportOpenFailure();
            return false;
        }
        // No fitting test point is an ordinary outcome: nothing is shown and the record stays as
        // it was.
        if (rs.IsEOF())
            return false;
        const bool curveSeries = doc.m_nCurveSeries == 1;
        record.Value(kAirFlowSlot) = rs.GetFieldValue(kAirFlow);
        const double capacity = rs.GetFieldValue(kCapacity).toDouble();
        // For curve series the fan power, divided by 1000, is added to the capacity: 5.0 with a
        // fan power of 40 is stored as 5.04. The sensible share still divides by the capacity
        // without it, so a sensible 4.0 gives 0.8.
        const double fanPowerKw = curveSeries ? rs.GetFieldValue(kFanPower).toDouble() / 1000.0 : 0.0;
        SetValueOnly(record, kCapacitySlot, capacity + fanPowerKw);
        SetValueOnly(record, kSensibleShareSlot, rs.GetFieldValue(kSensibleCapacity).toDouble() / capacity);
        record.Value(kWaterPressureDropSlot) = rs.GetFieldValue(kWaterPressureDrop);
        record.Value(kFanPowerSlot) = rs.GetFieldValue(kFanPower);
        // A curve series takes both noise columns, as inlet and outlet noise; another series takes
        // only the first, into a slot of its own.
        if (curveSeries) {
            record.Value(kInletNoiseSlot) = rs.GetFieldValue(kNoise1);
            record.Value(kOutletNoiseSlot) = rs.GetFieldValue(kNoise2);
        } else {
            record.Value(kNoiseSlot) = rs.GetFieldValue(kNoise1);
        }
        return true;
    } catch (const ComError& e) {
        ShowComError(e);
        return false;
    }
}
