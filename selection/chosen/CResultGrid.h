#pragma once
// A grid of the chosen-models page. Both grids of the page know the models grid and the
// accessories grid, so that either can rebuild the accessory lines of the current
// position when the user ends an in-place edit of one of its cells.
#include "GridCtrl.h"

#include <functional>

class CMIRANTUDoc;

class CResultGrid : public fw::GridCtrl {
    Q_OBJECT
public:
    using fw::GridCtrl::GridCtrl;

    // The page's two grids and its document (looked up at each use).
    void SetGrids(CResultGrid& accessories, CResultGrid& models, std::function<CMIRANTUDoc*()> document);

    // Replaces the accessory lines of the current model row's position by the rows of the
    // accessories grid; nothing without a current model row. The document is marked
    // modified when its lines changed.
    void RebuildAccessoryLines();

protected:
    void OnItemChanged(fw::GridRow& row, int column) override;

private:
    CResultGrid* m_accessories = nullptr;
    CResultGrid* m_models = nullptr;
    std::function<CMIRANTUDoc*()> m_document;
};
