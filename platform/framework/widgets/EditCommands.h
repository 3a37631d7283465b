#pragma once
// The framework's edit commands: copy, cut, paste and undo act on the text control that has
// the focus, and are disabled while none has it. (A text control handles its own keys
// first; these serve the accelerators and menus of the main window.)
namespace fw {

class CommandMap;

enum EditCommand : int {
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
};

void RegisterEditCommands(CommandMap& commands);

} // namespace fw
