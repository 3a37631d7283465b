// LoadCurveCoefficients: the curve coefficient set of one model and speed from table
// PRESSIONEBATTERIAVAR of the product database, in four queries.
#include "CurveCoefficients.h"

#include "MdbConnection.h"
#include "MdbErrors.h"
#include "MdbRecordset.h"

#include <QString>

namespace {

const QString kCoilRowSql =
    QStringLiteral("SELECT * FROM [PRESSIONEBATTERIAVAR] where IDMODELLO = ? and vel = ? and TIPODATO = 1");
const QString kPolynomialRowsSql =
    QStringLiteral("SELECT * FROM [PRESSIONEBATTERIAVAR] where IDMODELLO = ? and vel = ? order by COEF10, TIPODATO");
const QString kLimitsSql = QStringLiteral(
    "SELECT VOLT, PORTATAMAX, PORTATAMIN, PDCMAX FROM [PRESSIONEBATTERIAVAR] where IDMODELLO = ? and vel = ? and TIPODATO = 1");

// Columns of the TIPODATO 1 row, read by index.
enum CoilRowColumn {
    kK4 = 13, kK3 = 16, kK2 = 19, kK1 = 22,
    kG4 = 25, kPlenum = 28, kF6 = 31,
    kK6 = 34,
};

// A query whose source the database refuses, or whose rows cannot be read.
struct QueryFailed {};

// One query of the loader on the model and speed.
class CurveRows {
public:
    CurveRows(CMdbConnection& db, const QString& sql, int32_t modelId, int16_t speed) : m_rs(db)
    {
        m_rs.SetCursorLocation(mdb::adUseClient);
        if (!m_rs.OpenSql(sql, {Variant::fromInt(modelId), Variant::fromInt(speed)})) {
            m_rs.ReportOpenFailure();
            throw QueryFailed{};
        }
    }

    bool AtEnd() const { return m_rs.IsEOF(); }
    void Next() { m_rs.MoveNext(); }

    // The value of a column of the current row; a NULL field leaves `value` as it is.
    void Read(int column, double& value) const
    {
        const Variant v = m_rs.GetFieldValue(column);
        if (!v.isNull())
            value = v.toDouble();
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

} // namespace

bool LoadCurveCoefficients(CMdbConnection& productDb, int32_t modelId, int16_t speed, CurveCoefficients& set)
{
    try {
        // 1. The coil quadratics, from the TIPODATO 1 row; without that row the speed has no curves.
        set.k1 = set.k2 = set.k3 = set.k4 = set.k6 = CurveQuadratic{};
        {
            const CurveRows row(productDb, kCoilRowSql, modelId, speed);
            if (row.AtEnd())
                return false;
            row.Read(kK4, set.k4);
            row.Read(kK3, set.k3);
            row.Read(kK2, set.k2);
            row.Read(kK1, set.k1);
            row.Read(kK6, set.k6);
        }
        // 2. Fan curve A, the power row and fan curve B: the first three rows in this order.
        set.fanCurveA = set.fanPower = set.fanCurveB = CurvePolynomial{};
        {
            CurveRows rows(productDb, kPolynomialRowsSql, modelId, speed);
            for (CurvePolynomial* target : {&set.fanCurveA, &set.fanPower, &set.fanCurveB}) {
                if (rows.AtEnd())
                    break;
                rows.Read(*target);
                rows.Next();
            }
        }
        // 3. The accessories, from the TIPODATO 1 row.
        set.g1 = set.g2 = set.faceArea = 0.0;
        set.plenum = set.filterF6 = CurveQuadratic{};
        {
            const CurveRows row(productDb, kCoilRowSql, modelId, speed);
            if (!row.AtEnd()) {
                row.Read(kG4, set.g1);
                row.Read(kG4 + 1, set.g2);
                row.Read(kG4 + 2, set.faceArea);
                row.Read(kPlenum, set.plenum);
                row.Read(kF6, set.filterF6);
            }
        }
        // 4. The limits, by name.
        set.ClearLimits();
        {
            const CurveRows row(productDb, kLimitsSql, modelId, speed);
            if (!row.AtEnd()) {
                row.Read(0, set.VOLT);
                row.Read(1, set.PORTATAMAX);
                row.Read(2, set.PORTATAMIN);
                row.Read(3, set.PDCMAX);
            }
        }
        return true;
    } catch (const QueryFailed&) {
        // shown by the recordset
    } catch (const ComError& e) {
        ShowComError(e);
    }
    // A set that is partly loaded is no set: nothing of it is used.
    set = CurveCoefficients{};
    return false;
}
