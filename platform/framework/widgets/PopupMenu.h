#pragma once
// Popup menus at a point of the screen: the menu is shown and the chosen item returned.
// How it is shown can be replaced (tests answer with an item of their choice), so that no
// menu ever waits for a user in a test.
#include <functional>

class QAction;
class QMenu;
class QPoint;

namespace fw {

// Shows `menu` at `globalPos`; the chosen action, or null when the menu was dismissed.
using PopupMenuRunner = std::function<QAction*(QMenu& menu, const QPoint& globalPos)>;

QAction* RunPopupMenu(QMenu& menu, const QPoint& globalPos);
// Replaces how menus are shown; an empty runner shows them for real again.
void SetPopupMenuRunner(PopupMenuRunner runner);

} // namespace fw
