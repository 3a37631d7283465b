// The curve coefficient sets of a model from table PRESSIONEBATTERIAVAR of the product
// database: every speed of the model in two queries, grouped by speed here.
#include "CurveCoefficients.h"

#include "MdbConnection.h"
#include "MdbErrors.h"
#include "MdbRecordset.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

namespace {

// Every row of the model, speed by speed, in the order of the table's key (IDMODELLO, VEL,
// TIPODATO): read without a sort. Within a speed the polynomial rows are taken in the order
// COEF10, TIPODATO, sorted here.
const QString kModelRowsSql =
    QStringLiteral("SELECT * FROM [PRESSIONEBATTERIAVAR] where IDMODELLO = ? order by vel, TIPODATO");
// The limits of each speed, by name, from its TIPODATO 1 row.
const QString kLimitsSql = QStringLiteral(
    "SELECT vel, VOLT, PORTATAMAX, PORTATAMIN, PDCMAX FROM [PRESSIONEBATTERIAVAR] where IDMODELLO = ? and TIPODATO = 1 "
    "order by vel");

// Columns of a row, read by index.
enum RowColumn {
    kSpeed = 1, kCoef10 = 10, kTipodato = 12,
    kK4 = 13, kK3 = 16, kK2 = 19, kK1 = 22,
    kG4 = 25, kPlenum = 28, kF6 = 31,
    kK6 = 34,
};

// A query whose source the database refuses, or whose rows cannot be read.
struct QueryFailed {};

// One query on the model's rows, read row by row.
class CurveRows {
public:
    CurveRows(CMdbConnection& db, const QString& sql, int32_t modelId) : m_rs(db)
    {
        m_rs.SetCursorLocation(mdb::adUseClient);
        if (!m_rs.OpenSql(sql, {Variant::fromInt(modelId)})) {
            m_rs.ReportOpenFailure();
            throw QueryFailed{};
        }
    }

    bool AtEnd() const { return m_rs.IsEOF(); }
    void Next() { m_rs.MoveNext(); }

    // The speed of column `column` of the current row; false when it is not a whole number
    // that a speed can be (such a row matches no speed).
    bool Speed(int column, int16_t& speed) const
    {
        const Variant v = m_rs.GetFieldValue(column);
        if (v.isNull())
            return false;
        const double d = v.toDouble();
        if (d != std::trunc(d) || d < std::numeric_limits<int16_t>::min() || d > std::numeric_limits<int16_t>::max())
            return false;
        speed = static_cast<int16_t>(d);
        return true;
    }
    bool IsCoilRow() const
    {
        const Variant v = m_rs.GetFieldValue(kTipodato);
        return !v.isNull() && v.toDouble() == 1.0;
    }

    // The value of a column of the current row; a NULL field leaves `value` as it is (false).
    bool Read(int column, double& value) const
    {
        const Variant v = m_rs.GetFieldValue(column);
        if (v.isNull())
            return false;
        value = v.toDouble();
        return true;
    }
    void Read(int firstColumn, CurveQuadratic& q) const
    {
        Read(firstColumn, q.a);
        Read(firstColumn + 1, q.b);
        Read(firstColumn + 2, q.c);
    }
    void Read(CurvePolynomial& row) const
    {
        for (int column = 2; column <= 11; ++column)
            Read(column, row.C(column));
    }

private:
    CMdbRecordset m_rs;
};

// A polynomial row of a speed with its place in the order COEF10, TIPODATO: the rows come in
// TIPODATO order and a stable sort on COEF10 (NULL first, as SQL sorts it) keeps that order
// among equal values.
struct PolynomialRow {
    bool hasCoef10 = false;
    double coef10 = 0.0;
    CurvePolynomial coefficients;

    bool operator<(const PolynomialRow& other) const
    {
        if (hasCoef10 != other.hasCoef10)
            return !hasCoef10;
        return coef10 < other.coef10;
    }
};

// What one speed's rows give: fan curve A, the power row and fan curve B are its first three
// polynomial rows; its TIPODATO 1 row (one per speed: TIPODATO is part of the key) holds the
// coil and accessory quadratics.
struct SpeedRows {
    CurveCoefficients set;
    std::vector<PolynomialRow> polynomials;
    bool coilRow = false;
};

void ReadRow(const CurveRows& row, SpeedRows& speed)
{
    PolynomialRow& polynomial = speed.polynomials.emplace_back();
    polynomial.hasCoef10 = row.Read(kCoef10, polynomial.coef10);
    row.Read(polynomial.coefficients);
    if (speed.coilRow || !row.IsCoilRow())
        return;
    speed.coilRow = true;
    CurveCoefficients& set = speed.set;
    row.Read(kK4, set.k4);
    row.Read(kK3, set.k3);
    row.Read(kK2, set.k2);
    row.Read(kK1, set.k1);
    row.Read(kK6, set.k6);
    row.Read(kG4, set.g1);
    row.Read(kG4 + 1, set.g2);
    row.Read(kG4 + 2, set.faceArea);
    row.Read(kPlenum, set.plenum);
    row.Read(kF6, set.filterF6);
}

// The fan curves and the power row of a speed from its polynomial rows.
void TakePolynomials(SpeedRows& speed)
{
    std::stable_sort(speed.polynomials.begin(), speed.polynomials.end());
    CurvePolynomial* const targets[] = {&speed.set.fanCurveA, &speed.set.fanPower, &speed.set.fanCurveB};
    for (size_t i = 0; i < std::size(targets) && i < speed.polynomials.size(); ++i)
        *targets[i] = speed.polynomials[i].coefficients;
}

} // namespace

bool ModelCurveSets::Load(CMdbConnection& productDb, int32_t modelId)
{
    m_sets.clear();
    try {
        std::map<int16_t, SpeedRows> speeds;
        for (CurveRows rows(productDb, kModelRowsSql, modelId); !rows.AtEnd(); rows.Next()) {
            int16_t speed = 0;
            if (rows.Speed(kSpeed, speed))
                ReadRow(rows, speeds[speed]);
        }
        // A speed without its TIPODATO 1 row has no curves.
        for (auto& [speed, read] : speeds) {
            if (!read.coilRow)
                continue;
            TakePolynomials(read);
            m_sets.emplace(speed, read.set);
        }
        std::set<int16_t> limitsRead;
        for (CurveRows row(productDb, kLimitsSql, modelId); !row.AtEnd(); row.Next()) {
            int16_t speed = 0;
            if (!row.Speed(0, speed) || !limitsRead.insert(speed).second)
                continue;
            const auto found = m_sets.find(speed);
            if (found == m_sets.end())
                continue;
            CurveCoefficients& set = found->second;
            row.Read(1, set.VOLT);
            row.Read(2, set.PORTATAMAX);
            row.Read(3, set.PORTATAMIN);
            row.Read(4, set.PDCMAX);
        }
        return true;
    } catch (const QueryFailed&) {
        // shown by the recordset
    } catch (const ComError& e) {
        ShowComError(e);
    }
    // Sets that are partly loaded are no sets: nothing of them is used.
    m_sets.clear();
    return false;
}

bool ModelCurveSets::Get(int16_t speed, CurveCoefficients& set) const
{
    const auto found = m_sets.find(speed);
    if (found == m_sets.end()) {
        set.k1 = set.k2 = set.k3 = set.k4 = set.k6 = CurveQuadratic{};
        return false;
    }
    set = found->second;
    return true;
}

bool LoadCurveCoefficients(CMdbConnection& productDb, int32_t modelId, int16_t speed, CurveCoefficients& set)
{
    ModelCurveSets sets;
    if (!sets.Load(productDb, modelId)) {
        set = CurveCoefficients{};
        return false;
    }
    return sets.Get(speed, set);
}
