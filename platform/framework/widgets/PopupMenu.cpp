#include "PopupMenu.h"

#include <QMenu>

namespace fw {

namespace {
PopupMenuRunner& runner()
{
    static PopupMenuRunner instance;
    return instance;
}
} // namespace

QAction* RunPopupMenu(QMenu& menu, const QPoint& globalPos)
{
    if (runner())
        return runner()(menu, globalPos);
    return menu.exec(globalPos);
}

void SetPopupMenuRunner(PopupMenuRunner replacement)
{
    runner() = std::move(replacement);
}

} // namespace fw
