#pragma once
// The word-processor operations by dispatch id: the ids in one table with the kind of each
// call and the named method it reaches, and a call by id with automation-style arguments,
// for code that drives the component the way the original program did.
#include <QVariant>
#include <QVariantList>
#include <span>

namespace fcs::wordproc {

class TextControl;

enum DispatchId : int {
    kDispLoad = 99,
    kDispEditMode = 65,
    kDispAppend = 286,
    kDispFind = 130,
    kDispSelStart = 31,
    kDispSelLength = 30,
    kDispSelText = 32,
    kDispTableAtCaret = 120,
    kDispTableGoToCell = 268,
    kDispTableInsertRows = 159,
    kDispTableCellText = 119,
    kDispSave = 100,
    kDispClipboard = 90,
    kDispRefreshAfterPaste = 285,
};

enum class DispatchKind { Method, PropertyGet, PropertyPut };

struct DispatchEntry {
    int id;
    DispatchKind kind;
    const char* name;   // the TextControl method it calls
    int argumentCount;
    QVariant (*call)(TextControl&, const QVariantList&);
};

std::span<const DispatchEntry> dispatchTable();

// Calls operation `id` of that kind. A property put takes the value as its last argument.
// An id or kind not in the table, or a wrong number of arguments, changes nothing, gives an
// invalid QVariant and leaves the reason in the control's lastError().
QVariant invoke(TextControl& control, int id, DispatchKind kind, const QVariantList& arguments);

} // namespace fcs::wordproc
