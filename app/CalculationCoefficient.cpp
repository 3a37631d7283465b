#include "CalculationCoefficient.h"

#include "MdbRecordset.h"
#include "Services.h"

double ReadCalculationCoefficient(CMdbConnection& productDb)
{
    double coefficient = kDefaultCalculationCoefficient;
    CMdbRecordset rs(productDb);
    try {
        rs.SetCursorLocation(mdb::adUseClient);
        // A table that is not there reads like a table without rows.
        rs.Open(mdb::adOpenKeyset, QStringLiteral("select * from COEFF"), mdb::adLockOptimistic, mdb::adCmdText);
        rs.MoveFirst();
        if (rs.IsEOF())
            fw::AfxMessageBox(QStringLiteral("Parametri calcolo non trovati"), fw::MB_OK);
        else
            coefficient = rs.GetFieldValue(0).toDouble();
    } catch (const ComError& e) {
        ShowComError(e);
    }
    rs.Close();
    return coefficient;
}
