#pragma once
// The chosen models and accessories page (tab 1 of the input form, dialog 167): the
// positions of the offer in the models grid and, for the model row the user selects, the
// accessories that its version and number of pipes allow in the accessories grid, side by
// side. Ticking accessories and editing quantities or the model name writes the
// selection's accessory lines (one per allowed accessory of the position, unticked ones
// with quantity 0); the page also removes a position and copies the previous position's
// choice of accessories.
//
// The page is refilled when it becomes the active tab (hint 1227) and after a removal.
// A refresh clears the prices-computed flag and gives a position without lines a
// placeholder line (which does not count as a change of the selection).
#include "CResultGrid.h"
#include "FormView.h"

class CMdbConnection;
class CMIRANTUDoc;

class CResultTabView : public fw::FormView {
    Q_OBJECT
public:
    enum { IDD = 167 };

    // productDb: the allowed accessories; priceDb: their prices (null or closed: none).
    // Both borrowed.
    explicit CResultTabView(CMdbConnection* productDb, CMdbConnection* priceDb, QWidget* parent = nullptr);

    // The grids' columns (first time only) and the texts.
    void OnInitialUpdate() override;
    // Hint 1227 refills the page; the others are ignored.
    void OnUpdate(fw::View* sender, long hint, void* hintObject) override;

    CResultGrid& modelsGrid() const { return *m_models; }
    CResultGrid& accessoriesGrid() const { return *m_accessories; }

    // Commands.
    void OnRemoveModel();            // button 1173
    void OnCopyPreviousPosition();   // button 1174

private:
    void CreateControls();
    void BuildGrids();
    void SetTexts();
    CMIRANTUDoc* activeDocument() const;

    void Refresh(CMIRANTUDoc& doc);
    // A new current model row: its allowed accessories into the accessories grid.
    void OnModelSelected();
    void FillAccessories(const CMIRANTUDoc& doc, const fw::GridRow& modelRow);
    // The accessory price of brand 1, rounded to 2 decimals; -1 without one.
    double AccessoryPrice(int accessoryId) const;
    bool OnAccessoryCheckClick();

    CMdbConnection* m_productDb;
    CMdbConnection* m_priceDb;
    CResultGrid* m_models = nullptr;
    CResultGrid* m_accessories = nullptr;
};
