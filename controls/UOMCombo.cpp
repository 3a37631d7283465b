#include "UOMCombo.h"

CUOMCombo::CUOMCombo(QWidget* parent) : CDAOCombo(parent) {}

CUOMCombo::~CUOMCombo() = default;

QString CUOMCombo::UnitQuery(int unitType)
{
    constexpr int kListedUnits = 0;   // UK = 1 rows are never listed
    return QString::asprintf("SELECT ID, UNIT, EquivalentValue,OFFSET,DECIMAL,TYPE FROM [UNITA DI MISURA - DETAIL] "
                             "WHERE TYPE = %d and UK = %d",
                             unitType, kListedUnits);
}
