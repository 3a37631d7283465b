#pragma once
// The columns of the two result grids and the cells of one row. Both grids have the same
// columns 1 to 21; column 0 holds the summer grid's check boxes (the winter grid's is
// empty and 0 wide). The hidden columns 13 to 16 link a row to the document: 13 is the
// index of the row's record in the result lists, 14 the coil id, 15 the principal coil
// id, 16 the model id. Columns 17 to 20 (noise at inlet and outlet) are shown for curve
// series only.
#include <QString>

class COILMULTIRESULT;

namespace fw {
class GridCtrl;
class GridRow;
}

namespace ResultColumn {
enum : int {
    Check = 0,
    Name = 1,
    Speed = 2,          // speed label, or the control voltage
    Reserved = 3,
    TotalCapacity = 8,
    SensibleCapacity = 9,
    RecordIndex = 13,
    CoilId = 14,
    PrincipalCoilId = 15,
    ModelId = 16,
    FirstCurveNoise = 17,
    LastCurveNoise = 20,
    Price = 21,
    Count = 22,
};
}

// Inserts the 22 columns with their headers (language texts) and widths, and hides
// column 3 and the link columns 13 to 16. `summer`: column 0 is "X", 35 wide, with check
// boxes on the rows and in the header; otherwise it is empty and 0 wide.
void InsertResultColumns(fw::GridCtrl& grid, bool summer);

// Shows columns 17 to 20 only for a curve series.
void ShowCurveSeriesColumns(fw::GridCtrl& grid, bool curveSeries);

// The speed label of a record: its speed number (slot 90) with "(min.)", "(med.)" or
// "(max.)" by its speed class (slot 79), or the number alone.
QString SpeedLabel(const COILMULTIRESULT& record);

// Fills the cells of a row from record `index` of a result list and its name. A curve
// series shows net capacities (the fan power taken off).
void FillResultRow(fw::GridRow& row, const QString& name, const COILMULTIRESULT& record, int index,
                   bool curveSeries);

// What the link columns of a row hold.
int ResultIndexOf(const fw::GridRow& row);
int CoilIdOf(const fw::GridRow& row);
int PrincipalCoilIdOf(const fw::GridRow& row);
