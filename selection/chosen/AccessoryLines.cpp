#include "AccessoryLines.h"

#include "ChosenGridColumns.h"
#include "ChosenPositions.h"
#include "GridCtrl.h"
#include "GridValues.h"
#include "SelectionContents.h"

#include <algorithm>

namespace {

QString TrimmedText(const fw::GridRow& row, int column)
{
    return fw::GridValueText(row.GetValue(column)).trimmed();
}

// What every line of a position takes from its models row.
AccessoriModelli ModelPart(const fw::GridRow& modelRow)
{
    AccessoriModelli line;
    line.m_nModelQuantity = ModelRowQuantity(modelRow);
    line.m_nPosition = ModelRowPosition(modelRow);
    line.m_strModelText = TrimmedText(modelRow, ModelColumn::ChosenName);
    line.m_nCoilId = ModelRowCoilId(modelRow);
    line.m_strModelName = fw::GridValueText(modelRow.GetValue(ModelColumn::Name));
    return line;
}

} // namespace

AccessoriModelli PlaceholderLine(const SelectionContents& s, const fw::GridRow& modelRow)
{
    AccessoriModelli line = ModelPart(modelRow);
    line.m_nAccessoryQuantity = 0;
    const COILMULTIRESULT* record = FirstRecordOfPosition(s, line.m_nPosition);
    line.m_nVersionId = record ? record->GetInt(ChosenSlot::VersionId) : -1;
    line.m_nAccessoryId = -1;
    line.m_dPrice = -1.0;
    return line;
}

AccessoriModelli PositionPlaceholderLine(const SelectionContents& s, int p)
{
    AccessoriModelli line;
    line.m_nModelQuantity = 1;
    line.m_nPosition = p;
    line.m_strModelText = s.m_chosenNames.value(p).trimmed();
    const COILMULTIRESULT* record = FirstRecordOfPosition(s, p);
    line.m_nCoilId = record ? record->GetInt(ChosenSlot::CoilId) : -1;
    line.m_nVersionId = record ? record->GetInt(ChosenSlot::VersionId) : -1;
    line.m_nAccessoryQuantity = 0;
    line.m_nAccessoryId = -1;
    line.m_dPrice = -1.0;
    return line;
}

void AddMissingPlaceholderLines(SelectionContents& s)
{
    for (int p = 0; p < s.m_chosenNames.size(); ++p) {
        const bool hasLine = std::any_of(s.m_accessoryLines.begin(), s.m_accessoryLines.end(),
                                         [p](const AccessoriModelli& line) { return line.m_nPosition == p; });
        if (!hasLine)
            s.m_accessoryLines.push_back(PositionPlaceholderLine(s, p));
    }
}

AccessoriModelli AccessoryLine(const fw::GridRow& modelRow, const fw::GridRow& accessoryRow)
{
    AccessoriModelli line = ModelPart(modelRow);
    line.m_nAccessoryQuantity = static_cast<int16_t>(
        std::clamp(accessoryRow.GetValue(AccessoryColumn::Quantity).toInt(), -32768, 32767));
    line.m_strAccessoryCode = TrimmedText(accessoryRow, AccessoryColumn::Code);
    line.m_strAccessoryText = TrimmedText(accessoryRow, AccessoryColumn::Text);
    line.m_strDescription = TrimmedText(accessoryRow, AccessoryColumn::Description);
    line.m_nVersionId = accessoryRow.GetValue(AccessoryColumn::VersionId).toInt();
    line.m_nAccessoryId = accessoryRow.GetValue(AccessoryColumn::AccessoryId).toInt();
    line.m_dPrice = accessoryRow.GetValue(AccessoryColumn::Price).toDouble();
    return line;
}

void ReplacePositionLines(SelectionContents& s, const fw::GridRow& modelRow, fw::GridCtrl& accessories,
                          void (*adjust)(SelectionContents&, const fw::GridRow&, fw::GridRow&, AccessoriModelli&))
{
    const int p = ModelRowPosition(modelRow);
    std::erase_if(s.m_accessoryLines, [p](const AccessoriModelli& line) { return line.m_nPosition == p; });
    for (int r = 0; r < accessories.GetRowCount(); ++r) {
        fw::GridRow& row = *accessories.GetRow(r);
        AccessoriModelli line = AccessoryLine(modelRow, row);
        if (adjust)
            adjust(s, modelRow, row, line);
        s.m_accessoryLines.push_back(std::move(line));
    }
    // Without accessories the model still needs its line, or it would drop out of the offer.
    if (accessories.GetRowCount() == 0)
        s.m_accessoryLines.push_back(PlaceholderLine(s, modelRow));
}

void TakePreviousChoice(SelectionContents& s, const fw::GridRow& modelRow, fw::GridRow& accessoryRow,
                        AccessoriModelli& line)
{
    const int previous = line.m_nPosition - 1;
    const bool chosenBefore = std::any_of(s.m_accessoryLines.begin(), s.m_accessoryLines.end(), [&](const AccessoriModelli& l) {
        return l.m_nPosition == previous && l.m_strAccessoryCode == line.m_strAccessoryCode && l.m_nAccessoryQuantity > 0;
    });
    if (!chosenBefore)
        return;
    // The copy command refuses a model quantity beyond what a line holds before it gets here.
    const int quantity = ModelRowQuantity(modelRow);
    line.m_nAccessoryQuantity = static_cast<int16_t>(quantity);
    accessoryRow.GetItem(AccessoryColumn::Quantity)->SetValue(Variant::fromInt(quantity));
    accessoryRow.SetCheck(true);
}
