#include "CResultGrid.h"

#include "AccessoryLines.h"
#include "CMIRANTUDoc.h"
#include "OfferPricesWatch.h"
#include "StoredChangeWatch.h"

void CResultGrid::SetGrids(CResultGrid& accessories, CResultGrid& models, std::function<CMIRANTUDoc*()> document)
{
    m_accessories = &accessories;
    m_models = &models;
    m_document = std::move(document);
}

void CResultGrid::RebuildAccessoryLines()
{
    CMIRANTUDoc* doc = m_document ? m_document() : nullptr;
    fw::GridRow* model = m_models ? m_models->GetCurSel() : nullptr;
    if (!doc || !model || !m_accessories)
        return;
    StoredChangeWatch watch(*doc);
    OfferPricesWatch prices(*doc);
    ReplacePositionLines(*doc, *model, *m_accessories);
}

void CResultGrid::OnItemChanged(fw::GridRow& row, int column)
{
    fw::GridCtrl::OnItemChanged(row, column);
    RebuildAccessoryLines();
}
