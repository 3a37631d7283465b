#pragma once
// The selection-results page (tab 0 of the input form, dialog 166): the accepted candidates
// of the last calculation in two grids, the summer selection (cooling pass) and the winter
// verification (heating pass), over one place; two flat push-like radio buttons choose
// which one shows. The user ticks summer results (every speed of a coil together) and adds
// them, with their winter counterparts, to the chosen models of the selection; the page
// also starts the selection workbook.
//
// The page works on the document of its frame and hears its hints; it calls no other
// page. Every operation finds a row's record through the row's hidden column 13 (and
// groups rows by columns 14 and 15), never by the row's place, so a grid sorted by a
// header click still addresses the right records.
#include "FormView.h"
#include "GridCtrl.h"

#include <functional>

class CMIRANTUDoc;
class COILMULTIRESULT;
class QAbstractButton;
class QLabel;

// The results grid is the framework's grid as it stands.
using CResultGridCtrl = fw::GridCtrl;

class CInputTabView : public fw::FormView {
    Q_OBJECT
public:
    enum { IDD = 166 };

    // The profile's Excel folder (Path\ReportPath as it stands, empty when missing), asked
    // each time the selection workbook is written.
    using ReportFolderSource = std::function<QString()>;

    explicit CInputTabView(ReportFolderSource reportFolder = {}, QWidget* parent = nullptr);

    // The grids' columns (first time only), the texts, the summer grid shown.
    void OnInitialUpdate() override;
    // Hints 1224, 1228, 1229, 1231, 1233, 1234 and 1237; the others are ignored.
    void OnUpdate(fw::View* sender, long hint, void* hintObject) override;

    CResultGridCtrl& summerGrid() const { return *m_summer; }
    CResultGridCtrl& winterGrid() const { return *m_winter; }

    // Commands.
    void OnShowSummer();     // radio 1147
    void OnShowWinter();     // radio 1148
    void OnAddToChosen();    // button 1166 (and a double click)
    void OnExportExcel();    // button 1150 (and hint 1234)

private:
    void CreateControls();
    void BuildGrids();
    void SetTexts();
    CMIRANTUDoc* activeDocument() const;

    // Filling and emptying.
    void FillGrid(CResultGridCtrl& grid, const QStringList& names, const std::vector<COILMULTIRESULT>& results);
    static void ClearGrid(CResultGridCtrl& grid);
    void OnResetResults(CMIRANTUDoc& doc);
    void OnSeasonChanged(const CMIRANTUDoc& doc);
    // Shows the grids as their flags say; the summer grid lies over the winter grid, so
    // the winter grid shows only while the summer grid does not.
    void ShowGrids();

    // The grids' notifications.
    bool OnRowCheckClick(fw::GridRow& row);
    bool OnHeaderCheckClick();
    void OnDoubleClick();
    void OnSelectionChanged(CResultGridCtrl& grid);
    // Sets the check of every summer row of `coilId`.
    void CheckCoil(int coilId, bool checked);

    // Adding the ticked coils (after the confirmation).
    void AddTickedCoils(CMIRANTUDoc& doc);
    // The record index of every row that adding would read lies inside the document's
    // lists; otherwise the error is shown and the result is false.
    bool CheckRecordIndexes(const CMIRANTUDoc& doc) const;

    ReportFolderSource m_reportFolder;
    CResultGridCtrl* m_summer = nullptr;
    CResultGridCtrl* m_winter = nullptr;
    QAbstractButton* m_showSummer = nullptr;   // 1147
    QAbstractButton* m_showWinter = nullptr;   // 1148
    QLabel* m_winterCaption = nullptr;         // 1198
    // Which grids are shown (the grids lie one over the other).
    bool m_summerShown = true;
    bool m_winterShown = false;
    // The selection synchronisation: set while one grid selects a row of the other, so
    // that the other's selection message is taken for the echo it is.
    bool m_bWinterEcho = false;
    bool m_bSummerEcho = false;
};
