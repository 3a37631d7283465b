#pragma once
// Menus as a test reads them: the titles of a menu bar, and the items of a menu as
// "id text" ("-" for a separator, a popup as "title{items}"), with the keys an item shows
// after a tab, as a menu resource writes them.
#include "CommandRouter.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace fcs::test {

inline QStringList menuBarTitles(const QMainWindow& window)
{
    QStringList titles;
    for (QAction* a : window.menuBar()->actions())
        titles << a->text();
    return titles;
}

inline QStringList describeMenu(const QMenu* menu)
{
    QStringList items;
    for (QAction* a : menu->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator())
            items << "-";
        else if (a->menu())
            items << a->text() + "{" + describeMenu(a->menu()).join("|") + "}";
        else
            items << QString("%1 %2%3")
                         .arg(fw::CommandRouter::commandId(a))
                         .arg(a->text(), a->shortcut().isEmpty() ? QString() : "\t" + a->shortcut().toString());
    }
    return items;
}

} // namespace fcs::test
