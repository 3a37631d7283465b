// CResultTabView: the accessories of the selected model, and ticking them.
#include "CResultTabView.h"

#include "CMIRANTUDoc.h"
#include "ChosenGridColumns.h"
#include "ChosenPositions.h"
#include "Language.h"
#include "MdbConnection.h"
#include "MdbErrors.h"
#include "MdbRecordset.h"
#include "RoundValue.h"
#include "Services.h"

#include <QTableView>

namespace {

// The accessories a version allows for a number of pipes (0: whatever the pipes), read by
// position: 1 accessory id, 2 code, 4 short text, 5 the model ids it applies to, 11 the
// text id of its description.
const QString kAccessoryQuery = QStringLiteral(
    "SELECT * FROM [ACCESSORI PER MODELLO] inner join [ACCESSORI] ON [ACCESSORI PER MODELLO].[IDACCESSORIO] = "
    "[ACCESSORI].[IDACCESSORIO] where IDVERSIONE = ? and NTUBI = ? or IDVERSIONE = ? and NTUBI = 0 order by ORDERACC");
// The positions count across the joined row of both tables, because the query selects every
// column; a column added to or moved in either table shifts them with no compile error.
enum JoinedColumn : int { kAccessoryId = 1, kCode = 2, kText = 4, kModels = 5, kDescriptionId = 11 };

const QString kPriceQuery = QStringLiteral("SELECT PREZZI FROM [ACCESSORI] where IDACCESSORIO = ? and IDBRAND = ?");
constexpr int kBrand = 1;

// The quantity the selection holds for the accessory on the model: the first line of the
// code, coil and version with a quantity; 0 without one.
int ChosenQuantity(const CMIRANTUDoc& doc, const QString& code, int coilId, int versionId)
{
    // Lines below quantity 1 are passed over rather than ending the search, so matching lines with
    // quantities 0 and then 3 give 3.
    for (const AccessoriModelli& line : doc.m_accessoryLines)
        if (line.m_strAccessoryCode == code && line.m_nCoilId == coilId && line.m_nVersionId == versionId
            && line.m_nAccessoryQuantity >= 1)
            return line.m_nAccessoryQuantity;
    return 0;
}

} // namespace

// Rebuilds the accessories grid for the current row of the models grid. Without a document or a
// current row it returns before touching the grid, which keeps its rows.
void CResultTabView::OnModelSelected()
{
    CMIRANTUDoc* doc = activeDocument();
    const fw::GridRow* model = m_models->GetCurSel();
    if (!doc || !model)
        return;
    // Emptied before the fill, which only appends and may return early: a model whose record or
    // catalogue is missing then shows no accessories instead of those of the model selected
    // before.
    m_accessories->RemoveAll();
    FillAccessories(*doc, *model);
}

void CResultTabView::FillAccessories(const CMIRANTUDoc& doc, const fw::GridRow& modelRow)
{
    const int coilId = ModelRowCoilId(modelRow);
    // The row carries only link values, so the version, model and pipes come from the cooling
    // record that matches both its position and its coil.
    const COILMULTIRESULT* record = RecordOfPositionAndCoil(doc, ModelRowPosition(modelRow), coilId);
    if (!record || !m_productDb)
        return;
    const int versionId = record->GetInt(ChosenSlot::VersionId);
    const int modelId = record->GetInt(ChosenSlot::ModelId);
    CMdbRecordset rs(*m_productDb);
    // The three values bind to the question marks in order. AND binds tighter than OR, so the
    // version has to be given in both halves: version 12 with 4 pipes reads as (12 and 4) or (12
    // and 0).
    if (!rs.OpenSql(kAccessoryQuery, {Variant::fromInt(versionId), Variant::fromInt(record->GetInt(ChosenSlot::Pipes)),
                                      Variant::fromInt(versionId)})) {
        rs.ReportOpenFailure();
        return;
    }
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            // The query knows nothing of the model, so rows for other models are dropped here,
            // before a grid row is created for them.
            if (!AccessoryFitsModel(rs.GetFieldValue(kModels).toString(), modelId))
                continue;
            auto row = m_accessories->CreateRow();
            const auto set = [&row](int column, const Variant& value) { row->GetItem(column)->SetValue(value); };
            const Variant code = rs.GetFieldValue(kCode);
            const int accessoryId = rs.GetFieldValue(kAccessoryId).toInt();
            set(AccessoryColumn::Code, code);
            set(AccessoryColumn::Text, rs.GetFieldValue(kText));
            // The quantity comes from the selection's lines, and the tick follows from it: 0
            // leaves the row unticked, 1 or more ticks it. No separate checked state is read.
            const int quantity = ChosenQuantity(doc, code.toString(), coilId, versionId);
            set(AccessoryColumn::Quantity, Variant::fromInt(quantity));
            row->SetCheck(quantity > 0);
            set(AccessoryColumn::Description, Variant::fromString(WorkingLanguageText(rs.GetFieldValue(kDescriptionId).toInt())));
            set(AccessoryColumn::VersionId, Variant::fromInt(versionId));
            set(AccessoryColumn::AccessoryId, Variant::fromInt(accessoryId));
            set(AccessoryColumn::Price, Variant::fromDouble(AccessoryPrice(accessoryId)));
            // A row joins the grid only once all its cells are set; if a read throws midway, the
            // unfinished row is left out and the rows added earlier stay.
            m_accessories->AddRow(std::move(row));
        }
    } catch (const ComError& e) {
        ShowComError(e);
    }
    rs.Close();
    m_accessories->table()->viewport()->update();
}

// Looks the price up with a recordset of its own, once for each accessory shown, while the
// caller's recordset is still open. The result is -1 when the price database is closed, the query
// fails or no row matches, so 0 remains a real price.
double CResultTabView::AccessoryPrice(int accessoryId) const
{
    if (!m_priceDb || !m_priceDb->IsOpen())
        return -1.0;
    CMdbRecordset rs(*m_priceDb);
    if (!rs.OpenSql(kPriceQuery, {Variant::fromInt(accessoryId), Variant::fromInt(kBrand)})) {
        rs.ReportOpenFailure();
        return -1.0;
    }
    // The price is the only column selected, hence position 0. A stored 12.3456 comes back as
    // 12.35.
    const double price = rs.IsEOF() ? -1.0 : RoundValue(2, rs.GetFieldValue(0).toDouble());
    rs.Close();
    return price;
}

// Toggles the current accessory and gives it the model's quantity, or 0 when it is unticked. It
// returns true on every path because the check is set here and not by the grid.
bool CResultTabView::OnAccessoryCheckClick()
{
    fw::GridRow* row = m_accessories->GetCurSel();
    if (row && row->HasCheckBox()) {
        const bool checked = !row->GetCheck();
        const fw::GridRow* model = m_models->GetCurSel();
        // Unticking yields 0, which fits 16 bits, so only ticking can be refused.
        const int quantity = checked && model ? ModelRowQuantity(*model) : 0;
        // Tested before anything is written: a refusal leaves the check, the quantity cell and the
        // accessory lines unchanged.
        if (!FitsAccessoryQuantity(quantity)) {
            fw::AfxMessageBox(AccessoryQuantityRefusal(quantity), fw::MB_OK | fw::MB_ICONWARNING);
            return true;
        }
        row->SetCheck(checked);
        row->GetItem(AccessoryColumn::Quantity)->SetValue(Variant::fromInt(quantity));
        // Comes last, when the row already holds both its new check and its new quantity.
        m_accessories->RebuildAccessoryLines();
    }
    return true;   // the grid leaves the check alone
}
