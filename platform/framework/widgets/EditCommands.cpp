/*
 * Looks for a slot such as "copy()" on the focused widget and invokes it by name, so no text
 * control class has to be known here. The target is looked up afresh for each run and each state
 * query.
 */
#include "EditCommands.h"

#include "CommandRouter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QWidget>

namespace fw {

namespace {
// The focused text control's widget that carries the slot `method` ("copy()"), or null.
QWidget* editTarget(const char* method)
{
    QWidget* w = QApplication::focusWidget();
    // An editable combo box leaves its text to an inner line edit, which has the slots.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit())
        w = combo->lineEdit();
    if (!w || w->metaObject()->indexOfSlot(method) < 0)
        return nullptr;
    return w;
}

void registerEdit(CommandMap& commands, int id, const char* method, const char* slotName)
{
    // The handlers keep bare pointers, so both names must be string literals.
    commands.on(
        id, [method, slotName] {
            if (QWidget* w = editTarget(method))
                QMetaObject::invokeMethod(w, slotName);
        },
        [method](CommandState& s) { s.enabled = editTarget(method) != nullptr; });
}
} // namespace

void RegisterEditCommands(CommandMap& commands)
{
    registerEdit(commands, ID_EDIT_COPY, "copy()", "copy");
    registerEdit(commands, ID_EDIT_CUT, "cut()", "cut");
    registerEdit(commands, ID_EDIT_PASTE, "paste()", "paste");
    registerEdit(commands, ID_EDIT_UNDO, "undo()", "undo");
}

} // namespace fw
