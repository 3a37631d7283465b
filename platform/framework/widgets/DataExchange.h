#pragma once
// Data exchange between numbered controls and the values they show, in the direction the
// exchange was started with (see NumberedControls::UpdateData).
//
// Edits show doubles with up to 15 significant digits in the C notation, whatever the
// locale, and every value from its start. An entry that is not a number is refused: the prompt names the field (its
// accessible name), the focus goes to the field with its text selected, and the exchange
// stops there.
#include "OleDateTime.h"

#include <QString>

namespace fw {

class NumberedControls;

// Thrown by DataExchange::Fail to end an exchange; UpdateData catches it.
struct DataExchangeFailure {};

class DataExchange {
public:
    DataExchange(NumberedControls& controls, bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_controls(controls)
    {
    }

    // True: controls -> values; false: values -> controls.
    const bool m_bSaveAndValidate;

    NumberedControls& controls() const { return m_controls; }
    // Puts the focus on control `id` (selecting an edit's text) and ends the exchange.
    [[noreturn]] void Fail(int id);

private:
    NumberedControls& m_controls;
};

// The prompt for a field that does not hold a number; `fieldName` may be empty.
QString NumberPrompt(const QString& fieldName);
// The prompt for a field that does not hold a date; `fieldName` may be empty.
QString DatePrompt(const QString& fieldName);

// Dates as edits show them: the user's short date form with the year in four digits, ""
// for a value that is no valid date.
QString FormatExchangeDate(const OleDateTime& value);
// Reads a date in that form. A date equal to the value's keeps the value's time of day; a
// new date starts at midnight. An entry that is no date is refused (false, `value` unchanged).
bool ParseExchangeDate(const QString& text, OleDateTime& value);

// An edit (QLineEdit) and a double.
void DDX_Text(DataExchange& dx, int id, double& value);
// An edit and a text, as it stands.
void DDX_Text(DataExchange& dx, int id, QString& value);
// An edit and a date (FormatExchangeDate, ParseExchangeDate).
void DDX_Text(DataExchange& dx, int id, OleDateTime& value);
// A check box: 0 unchecked, 1 checked, 2 indeterminate.
void DDX_Check(DataExchange& dx, int id, int& value);
// The radio group that starts with `firstId`: the index of the checked button, -1 for none.
void DDX_Radio(DataExchange& dx, int firstId, int& value);
// A combo box: the index of its selection, -1 for none (an index out of range clears it).
void DDX_CBIndex(DataExchange& dx, int id, int& index);

} // namespace fw
