#pragma once
// CGasPropertyTab (dialog 170, "Gas"): the density of a gas mixture from the shares of the
// 21 standard gases, by volume or by weight, written into the selection as its fluid
// density. The grid lists each gas with its density (kg/m3) and its share (%); both can be
// edited. "Ok" writes the density and closes the dialog when the shares make 100 %, and
// otherwise shows the total and stays; "Annulla" closes it and writes nothing.
//
//     CGasPropertyTab dlg(parent);
//     dlg.m_pDoc = &doc;
//     dlg.exec();   // IDOK when a density was written, 0 otherwise
#include "Dialog.h"

class CMIRANTUDoc;

namespace fw {
class GridCtrl;
}

class CGasPropertyTab : public fw::Dialog {
    Q_OBJECT
public:
    enum {
        IDD = 170,
        IDC_OK = 1139,
        IDC_ANNULLA = 1140,
        IDC_CALC_TYPE_GROUP = 1149,
        IDC_VOLUMETRICO = 1147,
        IDC_PONDERALE = 1148,
    };
    // The grid's columns.
    enum { COLUMN_GAS = 0, COLUMN_DENSITY = 1, COLUMN_PERCENT = 2 };

    explicit CGasPropertyTab(QWidget* parent = nullptr);

    fw::GridCtrl& grid() const { return *m_grid; }

    void OnOk();
    void OnAnnulla();

    // The calculation type: 0 by volume ("Volumetrico"), 1 by weight ("Ponderale").
    int m_nCalcType = 0;
    // The selection the density goes to (set before the dialog runs).
    CMIRANTUDoc* m_pDoc = nullptr;

protected:
    void DoDataExchange(fw::DataExchange& dx) override;

private:
    void CreateGrid();

    fw::GridCtrl* m_grid = nullptr;
};
