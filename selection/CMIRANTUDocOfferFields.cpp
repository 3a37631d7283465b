// CMIRANTUDoc::FormatOfferField: the numbered fields that the offers write into their templates.
#include "CMIRANTUDoc.h"

#include "CText.h"
#include "Language.h"
#include "MdbConnection.h"
#include "MdbErrors.h"
#include "MdbRecordset.h"
#include "TextIds.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace text = fcs::text;

namespace {

// Values of a chosen record that the fields read.
enum OfferSlot : int {
    // Indices into the 100 slots of a COILMULTIRESULT. The type to read is fixed by slot, not by
    // its tag: the ids, position, pipes and speed number go through GetInt, the others through
    // GetDouble. Slots 93, 96 and 98 are also used by CalculateOfferPrices, so the numbers must
    // agree there.
    kCapacity = 0, kSensibleRatio = 2, kWaterInlet = 5, kWaterFlow = 7, kWaterPressureDrop = 11, kSensibleFactor = 22,
    kRows = 25, kVoltage = 78, kAirInlet = 80, kAirHumidity = 81, kWaterIn = 82, kWaterOut = 83,
    kExternalPressure = 88, kFanPower = 89, kSpeedNumber = 90, kAirFlow = 91, kNoise = 92, kCoilId = 93,
    kModelId = 95, kVersionId = 96, kPosition = 97, kPrice = 98, kPipes = 99,
};

constexpr int kFirstDescriptionCode = 4260;
constexpr int kLastDescriptionCode = 4500;
constexpr int kDescriptionCodeStep = 20;

// The language text of a text id read from the database: "" for an id below 1.
QString TextOfId(int id)
{
    return id >= 1 ? PrintLanguageText(id) : QString();
}

// Runs `sql` with `parameters` on the product database and hands the open recordset to
// `read`; a database error is shown in the database error box and gives "".
QString ReadProductDb(CMdbConnection* db, const QString& sql, const std::vector<Variant>& parameters,
                      const std::function<QString(CMdbRecordset&)>& read)
{
    // Without a product database the field is blank and no error box appears.
    if (!db)
        return QString();
    CMdbRecordset rs(*db);
    rs.SetCursorLocation(mdb::adUseClient);
    if (!rs.OpenSql(sql, parameters)) {
        rs.ReportOpenFailure();
        return QString();
    }
    QString text;
    try {
        // The callbacks read columns without checks of their own: a ComError from a field or a
        // move ends up here, and the field prints as "".
        text = read(rs);
    } catch (const ComError& e) {
        ShowComError(e);
        text.clear();
    }
    rs.Close();
    return text;
}

// The row holds a text id, not the text itself, so the result depends on the print language. A
// version without a row gives "".
QString VersionDescription(CMdbConnection* db, int versionId)
{
    return ReadProductDb(db, QStringLiteral("select IDDESCRSTAMPA from versione where idversione = ?"),
                         {Variant::fromInt(versionId)},
                         [](CMdbRecordset& rs) { return rs.IsEOF() ? QString() : TextOfId(rs.GetFieldValue(0).toInt()); });
}

// Length, height and depth; the version's own row before the row for every version (99).
QString Dimensions(CMdbConnection* db, int modelId, int versionId)
{
    // The placeholders are filled by position, so the model id is passed twice, once for each half
    // of the condition.
    return ReadProductDb(
        db,
        QStringLiteral("select A, B, C from DIMENSIONALE where (idmodello = ? and idversione = ?) or "
                       "(idmodello = ? and idversione = 99) order by idversione = 99"),
        {Variant::fromInt(modelId), Variant::fromInt(versionId), Variant::fromInt(modelId)}, [](CMdbRecordset& rs) {
            if (rs.IsEOF())
                return QString();
            QStringList sides;
            for (int column = 0; column < 3; ++column) {
                const Variant side = rs.GetFieldValue(column);
                // One null side drops the whole text, so a partial size is never printed. Sides
                // 900, 600 and 230 give "900x600x230".
                if (side.isNull())
                    return QString();
                sides << side.toString();
            }
            return sides.join(u'x');
        });
}

// Printed description line n (from 1) of the version: the first line numbered n or more.
QString DescriptionLine(CMdbConnection* db, int versionId, int n)
{
    return ReadProductDb(db,
                         QStringLiteral("select IDSTAMPA, ORDINE from DESCRSTAMPAVERSIONE where idversione = ? order by ORDINE"),
                         {Variant::fromInt(versionId)}, [n](CMdbRecordset& rs) {
                             // Line numbers may have gaps. With rows numbered 1, 2 and 5, n = 3
                             // skips to row 5, as do 4 and 5, while n = 6 runs off the end and
                             // gives "".
                             while (!rs.IsEOF() && rs.GetFieldValue(1).toInt() < n)
                                 rs.MoveNext();
                             return rs.IsEOF() ? QString() : TextOfId(rs.GetFieldValue(0).toInt());
                         });
}

// Turns a bad index into an exception that names the list. The sign is tested before the cast,
// because a negative int would become a huge size_t. The reference points into the vector and
// lasts only while that is unchanged.
const COILMULTIRESULT& RecordAt(const std::vector<COILMULTIRESULT>& records, int index, const char* list)
{
    if (index < 0 || size_t(index) >= records.size())
        throw std::invalid_argument(std::string("Invalid argument: record ") + std::to_string(index) + " is not in " + list);
    return records[size_t(index)];
}

QString Decimals(const char* format, double value)
{
    return fw::CText(format, value);
}

} // namespace

// The code selects the field; recordIndex is used for both the cooling and the heating list.
// Records are fetched through the lambdas below only when a case needs one, so fields such as the
// date or the customer work with any recordIndex. A bad index throws std::invalid_argument,
// whereas an unknown code gives "".
QString CMIRANTUDoc::FormatOfferField(int code, int recordIndex, int position, int positionOffset, QString defaultText) const
{
    const auto cooling = [&]() -> const COILMULTIRESULT& { return RecordAt(m_chosenCooling, recordIndex, "the chosen cooling records"); };
    const auto heating = [&]() -> const COILMULTIRESULT& { return RecordAt(m_chosenHeating, recordIndex, "the chosen heating records"); };
    // A heating field: "N.D." for a chosen model without a heating record.
    const auto heatingValue = [&](const char* format, double factor, int slot) {
        // The capacity slot speaks for the whole record: once it is missing, each field built here
        // prints "N.D.", and the slot actually printed is not tested.
        const COILMULTIRESULT& h = heating();
        return h.IsMissing(kCapacity) ? QStringLiteral("N.D.") : Decimals(format, h.GetDouble(slot) * factor);
    };
    const auto coolingValue = [&](const char* format, int slot) { return Decimals(format, cooling().GetDouble(slot)); };

    switch (code) {
    case 1: return defaultText;
    case 3: return coolingValue("%.1f", kAirInlet);
    case 4: return coolingValue("%.0f", kAirHumidity);
    case 5: return coolingValue("%.1f", kWaterIn);
    case 6: return coolingValue("%.1f", kWaterInlet);
    case 7: return coolingValue("%.2f", kWaterFlow);
    // Printed as the slot times 1000 without decimals: 3.517 becomes "3517".
    case 8: return Decimals("%.0f", cooling().GetDouble(kCapacity) * 1000);
    // The same scaled capacity times the factor slot: 3.5 and 0.75 give "2625".
    case 9: return Decimals("%.0f", cooling().GetDouble(kCapacity) * 1000 * cooling().GetDouble(kSensibleFactor));
    case 10: return coolingValue("%.2f", kWaterPressureDrop);
    case 11: return coolingValue("%.1f", kSensibleRatio);
    case 12: return heatingValue("%.1f", 1, kAirInlet);
    case 13: return heatingValue("%.0f", 1, kWaterIn);
    case 14: return heatingValue("%.1f", 1, kWaterOut);
    case 15: return heatingValue("%.2f", 1, kWaterFlow);
    case 17: return heatingValue("%.2f", 1, kWaterPressureDrop);
    case 18: return heatingValue("%.1f", 1, kSensibleRatio);
    // The heating counterpart of code 8, with the same factor of 1000.
    case 151: return heatingValue("%.0f", 1000, kCapacity);
    case 19: {
        // A series without a control voltage leaves the value missing: then the speed number.
        const COILMULTIRESULT& c = cooling();
        // The missing test has to come first, since GetDouble returns the slot's bytes as a number
        // whatever the tag says. A value of 6 prints "6.0 V".
        if (!c.IsMissing(kVoltage) && c.GetDouble(kVoltage) > 0.0)
            return Decimals("%.1f V", c.GetDouble(kVoltage));
        // In printf notation "%.d" has precision zero, so 3 prints "3" but 0 prints no characters.
        return fw::CText("%.d", c.GetInt(kSpeedNumber));
    }
    case 20: return coolingValue("%.0f", kAirFlow);
    case 21: return coolingValue("%.0f", kFanPower);
    case 22: return coolingValue("%.0f", kNoise);
    // Code 22's value less a fixed 9: 45 prints "36".
    case 23: return Decimals("%.0f", cooling().GetDouble(kNoise) - 9);
    case 24: return PrintLanguageText(text::WorkbookPipes) + QStringLiteral(": ") + fw::CText("%d", cooling().GetInt(kPipes));
    case 25: {
        // Added in 64 bits so that two large ints cannot overflow before the range check. Position
        // 2 with offset 3 picks name 5, counted from 0.
        const qint64 index = qint64(position) + positionOffset;
        if (index < 0 || index >= m_chosenNames.size())
            throw std::invalid_argument("Invalid argument: position " + std::to_string(index) + " is not a chosen model");
        return m_chosenNames[index];
    }
    case 26: {
        const QDate date = m_offerDate.toDateTime().date();
        if (!date.isValid())
            return QStringLiteral("-1/-1/-1");
        // Day, month and year without padding, as in "5/3/2024" for 5 March.
        return fw::CText("%d/%d/%d", date.day(), date.month(), date.year());
    }
    case 27: return m_strReference;
    case 28: return m_strCustomer;
    case 29: return m_strAgent;
    case 30: return m_strOfferNumber;
    // The same test for 1 decides in CalculateOfferPrices whether discounts 1 to 3 are taken off,
    // so the wording and the total must keep using one condition.
    case 31: return PrintLanguageText(m_wNetPrice == 1 ? text::OfferNetPrices : text::OfferListPrices);
    // Shows the stored total and computes nothing: CalculateOfferPrices must have run, and after
    // ClearOfferPrices this prints "€ 0.0".
    case 32: return Decimals("€ %.1f", m_dNetTotal);
    case 33: return VersionDescription(m_productDb, cooling().GetInt(kVersionId));
    case 35: return coolingValue("%.0f Pa", kExternalPressure);
    case 36: {
        // -1: the model has no price.
        const double price = cooling().GetDouble(kPrice);
        // Exact comparison works because CalculateOfferPrices stores the constant -1.0 itself, not
        // a computed value.
        return price == -1.0 ? QString() : Decimals("%.2f €", price);
    }
    case 37:
    case 38: {
        const COILMULTIRESULT& c = cooling();
        // Matched by coil and version, the pair by which CalculateOfferPrices prices models. The
        // first matching line supplies the quantity or the name.
        const auto line = std::find_if(m_accessoryLines.begin(), m_accessoryLines.end(), [&c](const AccessoriModelli& l) {
            return l.m_nCoilId == c.GetInt(kCoilId) && l.m_nVersionId == c.GetInt(kVersionId);
        });
        if (line == m_accessoryLines.end())
            return QString();
        if (code == 37)
            return fw::CText("%d", line->m_nModelQuantity);
        // The name the chosen-models page shows: the position's number while it has none.
        return line->m_strModelName.isEmpty() ? fw::CText("%d", c.GetInt(kPosition) + 1) : line->m_strModelName;
    }
    case 40: {
        const COILMULTIRESULT& c = cooling();
        const COILMULTIRESULT& h = heating();
        const double v1 = c.GetDouble(kRows);
        // Without heating rows the cooling rows count for both, which selects the "equal"
        // sentence. Cooling 3 and heating 2 select the "differ" sentence, with (V1) becoming 3 and
        // (V2) becoming 2.
        const double v2 = h.IsMissing(kRows) ? v1 : h.GetDouble(kRows);
        QString rows = PrintLanguageText(v2 == v1 ? text::OfferRowsEqual : text::OfferRowsDiffer);
        return rows.replace(QStringLiteral("(V1)"), Decimals("%.0f", v1)).replace(QStringLiteral("(V2)"), Decimals("%.0f", v2));
    }
    case 500: return Dimensions(m_productDb, cooling().GetInt(kModelId), cooling().GetInt(kVersionId));
    case 501: return m_bPressureSelectable ? Decimals("%.0f", m_dExternalPressure) : QStringLiteral("N.A.");
    default: break;
    }
    if (code >= kFirstDescriptionCode && code <= kLastDescriptionCode && (code - kFirstDescriptionCode) % kDescriptionCodeStep == 0)
        return DescriptionLine(m_productDb, cooling().GetInt(kVersionId), (code - kFirstDescriptionCode) / kDescriptionCodeStep + 1);
    return QString();
}
