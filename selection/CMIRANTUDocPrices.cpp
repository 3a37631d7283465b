// CMIRANTUDoc::CalculateOfferPrices: the offer's list and net totals from the price database.
#include "CMIRANTUDoc.h"

#include "MdbConnection.h"
#include "MdbErrors.h"
#include "MdbRecordset.h"

#include <optional>

namespace {

constexpr int kBrand = 1;   // the one price list the program prices
constexpr int kSlotCoilId = 93;
constexpr int kSlotVersionId = 96;
constexpr int kSlotPrice = 98;
constexpr double kNoPrice = -1.0;

// Failure of a price query; already shown to the user.
struct PriceQueryFailed {};

// The first column of the first row of `sql`, as a double; nothing without a row.
std::optional<double> PriceOf(CMdbConnection& db, const QString& sql, const std::vector<Variant>& keys)
{
    CMdbRecordset rs(db);
    if (!rs.OpenSql(sql, keys)) {
        rs.ReportOpenFailure();
        throw PriceQueryFailed{};
    }
    std::optional<double> price;
    try {
        if (!rs.IsEOF())
            price = rs.GetFieldValue(0).toDouble();
    } catch (const ComError& e) {
        ShowComError(e);
        throw PriceQueryFailed{};
    }
    rs.Close();
    return price;
}

std::optional<double> ModelPrice(CMdbConnection& db, int coilId, int versionId)
{
    return PriceOf(db, QStringLiteral("SELECT PREZZO FROM [PREZZIMODELLO] where IDBATTERIA = ? and IDVERSIONE = ? and IDBRAND = ?"),
                   {Variant::fromInt(coilId), Variant::fromInt(versionId), Variant::fromInt(kBrand)});
}

std::optional<double> AccessoryPrice(CMdbConnection& db, int accessoryId)
{
    return PriceOf(db, QStringLiteral("SELECT PREZZI FROM [ACCESSORI] where IDACCESSORIO = ? and IDBRAND = ?"),
                   {Variant::fromInt(accessoryId), Variant::fromInt(kBrand)});
}

} // namespace

bool CMIRANTUDoc::CalculateOfferPrices(CMdbConnection* priceDb)
{
    CMdbConnection noDatabase;   // a query on it fails and is shown like any failed query
    CMdbConnection& db = priceDb ? *priceDb : noDatabase;

    // Worked on copies, so that a failed query leaves the document as it was.
    double listTotal = 0.0;
    double netTotal = 0.0;
    std::vector<AccessoriModelli> lines = m_accessoryLines;
    std::vector<COILMULTIRESULT> chosenCooling = m_chosenCooling;
    int lastCoilId = -1;
    int lastVersionId = -1;
    try {
        for (AccessoriModelli& line : lines) {
            if (line.m_nCoilId != lastCoilId || line.m_nVersionId != lastVersionId) {
                const std::optional<double> price = ModelPrice(db, line.m_nCoilId, line.m_nVersionId);
                if (price) {
                    listTotal += *price * line.m_nModelQuantity;
                    netTotal += *price * line.m_nModelQuantity;
                }
                for (COILMULTIRESULT& record : chosenCooling)
                    if (record.GetInt(kSlotCoilId) == line.m_nCoilId && record.GetInt(kSlotVersionId) == line.m_nVersionId)
                        record.SetDouble(kSlotPrice, price.value_or(kNoPrice));
                lastCoilId = line.m_nCoilId;
                lastVersionId = line.m_nVersionId;
            }
            if (line.m_nAccessoryQuantity >= 1) {
                const std::optional<double> price = AccessoryPrice(db, line.m_nAccessoryId);
                if (price) {
                    const double amount = *price * line.m_nAccessoryQuantity;
                    listTotal += amount;
                    netTotal += amount - amount / 100 * m_dDiscount4;
                }
                line.m_dPrice = price.value_or(kNoPrice);
            }
        }
    } catch (const PriceQueryFailed&) {
        return false;
    }

    if (m_wNetPrice == 1) {
        netTotal -= listTotal / 100 * m_dDiscount1;
        netTotal -= netTotal / 100 * m_dDiscount2;
        netTotal -= netTotal / 100 * m_dDiscount3;
    }
    m_dListTotal = listTotal;
    m_dNetTotal = netTotal;
    m_accessoryLines = std::move(lines);
    m_chosenCooling = std::move(chosenCooling);
    m_bPricesComputed = true;
    SetModifiedFlag();
    return true;
}
