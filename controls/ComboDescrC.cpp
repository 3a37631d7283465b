/*
 * Makes item texts from language texts; CDAOCombo::FillItems calls GetRecordText per record when
 * its count is 0.
 */
#include "ComboDescrC.h"

#include "Language.h"
#include "MdbRecordset.h"

CComboDescrC::CComboDescrC(QWidget* parent) : CDAOCombo(parent) {}

Variant CComboDescrC::GetRecordText(const Variant& /*keyValue*/)
{
    const int textId = Recordset()->GetFieldValue(TextIdColumn()).toInt();
    return Variant::fromString(WorkingLanguageText(textId));
}
