// CalculatePass: the loop over models, coils and speeds of one season.
#include "CalculatePass.h"

#include "CatalogColumns.h"
#include "CatalogReadCache.h"
#include "CoilLibraryMessages.h"
#include "CurveCoefficients.h"
#include "FormattedNumber.h"
#include "Lookups.h"
#include "MdbConnection.h"
#include "MdbErrors.h"
#include "MdbRecordset.h"
#include "RoundValue.h"
#include "SelectionContents.h"
#include "Services.h"
#include "SpeedLoop.h"

#include <cmath>
#include <map>
#include <memory>

namespace {

const QString kModelsSql = QStringLiteral("SELECT * FROM [MODELLO] where IDSERIE = ?");
const QString kPressureSql =
    QStringLiteral("SELECT * FROM [PRESSIONEBATTERIA] where IDMODELLO = ? and PASCAL >= ? order by PASCAL limit 1");
const QString kCoilsSql =
    QStringLiteral("SELECT * FROM [BATTERIA] where IDMODELLO = ? and NTUBI = ? and BATTERIAAUS = ?");
const QString kPriceSql =
    QStringLiteral("SELECT PREZZO FROM [PREZZIMODELLO] where IDBATTERIA = ? and IDVERSIONE = ? and IDBRAND = ?");

// The brand whose prices the program shows.
constexpr int kPricedBrand = 1;

// Slots of the result record that the pass writes.
enum ResultSlot : int {
    kSlotCapacity = 0, kSlotErrorCode = 24, kSlotInletNoise = 72, kSlotOutletNoise = 73, kSlotVoltage = 78, kSlotSpeedClass = 79,
    kSlotAirTemp = 80, kSlotHumidity = 81, kSlotWaterIn = 82, kSlotWaterOut = 83, kSlotGlycolType = 84, kSlotGlycolPercent = 85,
    kSlotSeriesId = 87, kSlotExternalPressure = 88, kSlotFanPower = 89, kSlotSpeedNumber = 90, kSlotAirFlow = 91, kSlotNoise = 92,
    kSlotCoilId = 93, kSlotPrincipalCoilId = 94, kSlotModelId = 95, kSlotVersionId = 96, kSlotPrice = 98, kSlotPipes = 99,
};

// A source the database refused: already reported, the pass ends.
struct PassEnded {};

} // namespace

struct CalculationSession::State {
    State(CMdbConnection& productDb, CMdbConnection* priceDb, CatalogReadCache* kept)
        : productBatch(productDb), priceBatch(priceDb ? std::make_unique<CMdbReadBatch>(*priceDb) : nullptr),
          ownCatalog(kept ? nullptr : std::make_unique<CatalogReadCache>()), catalog(kept ? *kept : *ownCatalog)
    {
        catalog.Begin(productDb);
    }
    CMdbReadBatch productBatch;
    std::unique_ptr<CMdbReadBatch> priceBatch;
    // The curve sets of each model and the noise values.
    std::unique_ptr<CatalogReadCache> ownCatalog;
    CatalogReadCache& catalog;
    // Read once: the price of a coil in a version.
    std::map<std::pair<int32_t, int32_t>, double> prices;
};

CalculationSession::CalculationSession(CMdbConnection& productDb, CMdbConnection* priceDb, CatalogReadCache* kept)
    : m_state(std::make_unique<State>(productDb, priceDb, kept))
{
}

CalculationSession::~CalculationSession() = default;

namespace {

void Open(CMdbRecordset& rs, const QString& sql, const std::vector<Variant>& parameters)
{
    rs.SetCursorLocation(mdb::adUseClient);
    if (!rs.OpenSql(sql, parameters)) {
        rs.ReportOpenFailure();
        throw PassEnded{};
    }
}

int Integer(const CMdbRecordset& rs, int column)
{
    return rs.GetFieldValue(column).toInt();
}

class Pass {
public:
    Pass(const PassInputs& in, SelectionContents& doc, int coilType, double requiredKw, CalculationSession::State& read)
        : m_in(in), m_doc(doc), m_read(read), m_heating(coilType == kHeatingCoil), m_coilType(coilType), m_requiredKw(requiredKw),
          m_names(m_heating ? doc.m_heatingNames : doc.m_coolingNames),
          m_results(m_heating ? doc.m_heatingResults : doc.m_coolingResults)
    {
    }

    void Run()
    {
        CMdbRecordset models(m_in.productDb);
        Open(models, kModelsSql, {Variant::fromInt(m_doc.m_nSeriesId)});
        for (; !models.IsEOF(); models.MoveNext()) {
            m_doc.m_nCurrentModelId = Integer(models, 0);
            if (m_doc.m_nModelId >= 1)
                m_doc.m_nCurrentModelId = m_doc.m_nModelId;
            if (m_doc.m_nCurrentModelId < 1)
                continue;
            m_in.curves.ClearLimits();
            RunModel();
            if (m_doc.m_nModelId >= 1)
                break;
        }
    }

private:
    void RunModel()
    {
        CMdbRecordset pressure(m_in.productDb);
        Open(pressure, kPressureSql,
             {Variant::fromInt(m_doc.m_nCurrentModelId), Variant::fromDouble(FormattedNumber(2, m_doc.m_dExternalPressure))});
        // A model that cannot reach the external pressure adds nothing.
        if (pressure.IsEOF())
            return;
        const SpeedNumbers numbers{Integer(pressure, pressure_column::kMaxSpeed) - 1,
                                   Integer(pressure, pressure_column::kMediumSpeed) - 1,
                                   Integer(pressure, pressure_column::kMinSpeed) - 1,
                                   Integer(pressure, pressure_column::kStep29) - 1,
                                   Integer(pressure, pressure_column::kStep30) - 1};
        CMdbRecordset coils(m_in.productDb);
        Open(coils, kCoilsSql,
             {Variant::fromInt(m_doc.m_nCurrentModelId), Variant::fromInt(m_doc.m_nPipes), Variant::fromInt(m_coilType)});
        for (; !coils.IsEOF(); coils.MoveNext())
            RunCoil(coils, pressure, numbers);
    }

    void RunCoil(const CMdbRecordset& coil, const CMdbRecordset& pressure, const SpeedNumbers& numbers)
    {
        const bool userAirFlow = m_doc.m_nSpeedMode == kUserAirFlow;
        SpeedLoop speeds(m_doc.m_nSpeedMode, m_doc.m_bVoltageSeries, numbers);
        while (speeds.Running()) {
            const int i = speeds.Index();
            // A speed the unit does not have at this pressure.
            if (i < kSpeedColumns && (i < 0 || pressure.GetFieldValue(pressure_column::kAirFlow + i).toDouble() < 0)) {
                speeds.Skip();
                continue;
            }
            const auto speed = static_cast<int16_t>(i);
            CoilInput input{};
            if (m_doc.m_nCurveSeries == 1 && !LoadCurves(speed)) {
                speeds.Next();
                continue;
            }
            FillCoilInput(coil, input, m_coilType, speed, pressure, m_doc, m_in.form, m_in.curves,
                          &m_read.catalog.AirFlows());
            const double flow = input[coil_input::kAirFlow];
            if (flow <= 0) {
                if (userAirFlow)
                    speeds.Skip();
                else
                    speeds.Next();
                continue;
            }
            if (userAirFlow) {
                if (m_doc.m_dUserAirFlow > flow * 1.02) {
                    speeds.Skip();
                    continue;
                }
                input[coil_input::kAirFlow] = m_doc.m_dUserAirFlow;
            }
            Calculate(coil, pressure, input, numbers, i);
            speeds.Next();
        }
    }

    void Calculate(const CMdbRecordset& coil, const CMdbRecordset& pressure, const CoilInput& input,
                   const SpeedNumbers& numbers, int speed)
    {
        CoilValue output[COILMULTIRESULT::kSlotCount]{};
        uint64_t scratch = 0;
        if (!m_in.calculateCoil(input.data(), output, &scratch)) {
            ReportFailure(output[kSlotErrorCode]);
            return;
        }
        // Without a certified point the library's capacity decides at once.
        const bool certified = m_doc.m_nCertifiedSeries == 1;
        if (!certified && output[kSlotCapacity].dblVal < m_requiredKw)
            return;
        // The record is built in its place at the end of the list; it leaves the list again
        // unless it is accepted with its name.
        PendingRecord pending(m_results);
        COILMULTIRESULT& record = m_results.emplace_back(output);
        CompleteRecord(record, coil, pressure, input, numbers, speed);
        if (record.GetDouble(kSlotCapacity) < m_requiredKw)
            return;
        m_names.append(coil.GetFieldValue(coil_column::kName).toString());
        pending.kept = true;
    }

    // A record appended to the results for a candidate, taken away again unless kept.
    struct PendingRecord {
        explicit PendingRecord(std::vector<COILMULTIRESULT>& results) : results(results) {}
        ~PendingRecord()
        {
            if (!kept)
                results.pop_back();
        }
        std::vector<COILMULTIRESULT>& results;
        bool kept = false;
    };

    // The result record `r` of an accepted candidate at speed index i, which holds the library's
    // values, completed from the selection and the databases.
    void CompleteRecord(COILMULTIRESULT& r, const CMdbRecordset& coil, const CMdbRecordset& pressure,
                        const CoilInput& input, const SpeedNumbers& n, int i)
    {
        const bool curveSeries = m_doc.m_nCurveSeries == 1;
        const auto speed = static_cast<int16_t>(i);
        const double flow = input[coil_input::kAirFlow];
        const CurveCoefficients& curves = m_in.curves;

        double noisePressure = 0.0;
        if (curveSeries) {
            const AirFlowConditions conditions{m_doc.m_dExternalPressure, m_doc.m_nFilterG4 != 0, m_doc.m_nFilterF6 != 0,
                                               m_doc.m_nPlenum != 0};
            noisePressure = m_doc.m_dExternalPressure + AccessoryPressureDrop(curves, conditions, flow);
            r.SetDouble(kSlotInletNoise, Noise(kInletNoise, speed, noisePressure));
            r.SetDouble(kSlotOutletNoise, Noise(kOutletNoise, speed, noisePressure));
        }
        if (curves.VOLT > 0)
            r.SetDouble(kSlotVoltage, curves.VOLT);
        r.SetInt(kSlotSpeedClass, i == n.min ? 0 : i == n.med ? 1 : i == n.max ? 2 : -1);
        r.SetDouble(kSlotAirTemp, m_heating ? m_doc.m_dWinterAirTemp : m_doc.m_dSummerAirTemp);
        r.SetDouble(kSlotHumidity, m_heating ? m_doc.m_dWinterHumidity : m_doc.m_dSummerHumidity);
        r.SetDouble(kSlotWaterIn, m_heating ? m_doc.m_dWinterWaterIn : m_doc.m_dSummerWaterIn);
        r.SetDouble(kSlotWaterOut, m_heating ? m_doc.m_dWinterWaterOut : m_doc.m_dSummerWaterOut);
        r.SetInt(kSlotGlycolType, m_doc.m_nGlycolType);
        r.SetDouble(kSlotGlycolPercent, m_doc.m_dGlycolPercent);
        r.SetInt(kSlotSeriesId, m_doc.m_nSeriesId);
        r.SetDouble(kSlotExternalPressure, m_doc.m_dExternalPressure);

        // Fan power, air flow and noise of a speed with columns of its own; the missing value
        // for the steps beyond the sixth speed.
        const bool ownColumns = i < kSpeedColumns;
        r.Value(kSlotFanPower) = Variant::missing();
        if (ownColumns)
            r.SetDouble(kSlotFanPower, coil.GetFieldValue(coil_column::kFanPower + i).toDouble());
        if (curveSeries) {
            const double power = FanPower(curves, m_doc.m_nCurrentModelId, flow);
            if (power > 0)
                r.SetDouble(kSlotFanPower, power);
        }
        r.SetInt(kSlotSpeedNumber, i + 1);
        r.Value(kSlotAirFlow) = Variant::missing();
        if (curveSeries) {
            r.SetDouble(kSlotAirFlow, flow);
        } else if (ownColumns) {
            const double unitFlow = pressure.GetFieldValue(pressure_column::kAirFlow + i).toDouble();
            r.SetDouble(kSlotAirFlow, unitFlow > 0 ? unitFlow : coil.GetFieldValue(coil_column::kUnitAirFlow + i).toDouble());
        }
        r.Value(kSlotNoise) = Variant::missing();
        if (curveSeries)
            r.SetDouble(kSlotNoise, Noise(kSoundPower, speed, noisePressure));
        else if (ownColumns)
            r.SetDouble(kSlotNoise, coil.GetFieldValue(coil_column::kNoise + i).toDouble());
        const int32_t coilId = Integer(coil, coil_column::kId);
        const int32_t principalCoilId = Integer(coil, coil_column::kPrincipalCoil);
        r.SetInt(kSlotCoilId, coilId);
        r.SetInt(kSlotPrincipalCoilId, principalCoilId);
        r.SetInt(kSlotModelId, Integer(coil, coil_column::kModelId));
        r.SetInt(kSlotVersionId, m_doc.m_nVersionId);
        r.SetDouble(kSlotPrice, Price(m_heating ? principalCoilId : coilId));
        r.Value(kSlotPipes) = coil.GetFieldValue(coil_column::kPipes);

        if (m_doc.m_nCertifiedSeries == 1)
            LookupCertifiedPerformance(m_in.productDb, m_doc, input, r, speed, m_heating, m_doc.m_dExternalPressure);
    }

    // The session reads the databases inside one read batch, so what was read once for a model
    // and speed (fan curves, noise) or for a coil (price) is what the database still holds; the
    // fan curves and noise kept from an earlier CALCOLA are those of the same state of the file.

    // The curve coefficient set of the current model at `speed` into the form's set; false
    // when the speed has none.
    bool LoadCurves(int16_t speed)
    {
        const ModelCurveSets* sets = m_read.catalog.CurveSets(m_doc.m_nCurrentModelId);
        if (!sets) {
            // As the loader leaves a set after a database error.
            m_in.curves = CurveCoefficients{};
            return false;
        }
        return sets->Get(speed, m_in.curves);
    }

    // The current model's noise of `kind` at `speed` and `pressure` (compared as a whole number).
    double Noise(int16_t kind, int16_t speed, double pressure)
    {
        return m_read.catalog.Noise(m_doc.m_nCurrentModelId, kind, speed, pressure);
    }

    // The list price of `coilId` in the selection's version; -1 without one.
    double Price(int32_t coilId)
    {
        if (!m_in.priceDb || !m_in.priceDb->IsOpen())
            return -1.0;
        const auto key = std::make_pair(coilId, m_doc.m_nVersionId);
        const auto found = m_read.prices.find(key);
        if (found != m_read.prices.end())
            return found->second;
        CMdbRecordset rs(*m_in.priceDb);
        Open(rs, kPriceSql, {Variant::fromInt(coilId), Variant::fromInt(m_doc.m_nVersionId), Variant::fromInt(kPricedBrand)});
        const double price = rs.IsEOF() ? -1.0 : rs.GetFieldValue(0).toDouble();
        m_read.prices.emplace(key, price);
        return price;
    }

    // A refused candidate: its code's text when the air is on the wrong side of the water
    // temperature, once per pass; every other code silently.
    void ReportFailure(const CoilValue& codeValue)
    {
        const double value = Variant(codeValue).toDouble();
        const int code = std::isfinite(value) && std::fabs(value) < 2147483648.0 ? static_cast<int>(value) : -1;
        bool* shown = code == kEvaporatorAirTooCold ? &m_shownEvaporatorAirTooCold
                      : code == kCondenserAirTooWarm ? &m_shownCondenserAirTooWarm
                                                    : nullptr;
        if (!shown || *shown)
            return;
        *shown = true;
        fw::AfxMessageBox(CoilLibraryMessage(code), fw::MB_OK | fw::MB_ICONERROR);
    }

    const PassInputs& m_in;
    SelectionContents& m_doc;
    CalculationSession::State& m_read;
    const bool m_heating;
    const int m_coilType;
    const double m_requiredKw;
    QStringList& m_names;
    std::vector<COILMULTIRESULT>& m_results;
    bool m_shownEvaporatorAirTooCold = false;
    bool m_shownCondenserAirTooWarm = false;
};

} // namespace

double RequiredCapacityKw(double typed, double unitFactor)
{
    if (unitFactor == -1.0)
        return typed;
    return RoundValue(2, unitFactor * typed / 1000.0);
}

void EmptyResultLists(SelectionContents& doc)
{
    doc.m_coolingNames.clear();
    doc.m_coolingResults.clear();
    doc.m_heatingNames.clear();
    doc.m_heatingResults.clear();
}

void CalculatePass(const PassInputs& in, SelectionContents& doc, int coilType, double requiredKw,
                   CalculationSession* session)
{
    std::unique_ptr<CalculationSession> own;
    if (!session) {
        own = std::make_unique<CalculationSession>(in.productDb, in.priceDb);
        session = own.get();
    }
    Pass pass(in, doc, coilType, requiredKw, session->state());
    try {
        pass.Run();
    } catch (const ComError& e) {
        ShowComError(e);
    } catch (const PassEnded&) {
        // The refused source was reported where it was opened.
    }
}
