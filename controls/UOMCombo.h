#pragma once
// CUOMCombo: a combo box of the units of one family from the units-of-measure table of the
// product database. Each item is a unit (data: its id, text: its name); the selected unit's
// conversion factor is the number of watts (pascals, ...) in one unit.
#include "DAOCombo.h"

class CUOMCombo : public CDAOCombo {
    Q_OBJECT
public:
    // Columns of UnitQuery's result: the combo's key, display and factor columns.
    static constexpr int kIdColumn = 0;
    static constexpr int kUnitColumn = 1;
    static constexpr int kFactorColumn = 2;

    explicit CUOMCombo(QWidget* parent = nullptr);
    ~CUOMCombo() override;

    // The units of family `unitType` (UK = 0): ID, UNIT, EquivalentValue, OFFSET, DECIMAL, TYPE.
    static QString UnitQuery(int unitType);

    // The conversion factor of the selected unit; 0 when nothing is selected.
    double SelectedFactor() { return GetSelectedValue(kFactorColumn).toDouble(); }
};
