#pragma once
// The program started in its workspace, with what the frame tests look at: the main frame,
// the active selection and a view that records the hints its selection sends.
#include "AppFixture.h"

#include "CMIRANTUDoc.h"
#include "Document.h"
#include "MainFrame.h"

#include <QAction>
#include <QMenu>
#include <vector>

namespace fcs::test {

// A view of a selection that only records the hints it receives.
class HintRecorder : public fw::View {
public:
    void OnUpdate(fw::View*, long hint, void*) override { hints.push_back(hint); }
    std::vector<long> hints;
};

class FrameFixture : public AppFixture {
protected:
    CMainFrame& frame() { return *static_cast<CMainFrame*>(context->theApp.mainWindow()); }
    CMIRANTUDoc* activeSelection() { return dynamic_cast<CMIRANTUDoc*>(frame().activeDocument()); }

    // "id text" of every item of a menu ("-" for a separator, a popup as "title{items}"),
    // with the keys an item shows after a tab, as the menu resource writes them.
    static QStringList describe(const QMenu* menu)
    {
        QStringList items;
        for (QAction* a : menu->actions()) {
            if (!a->isVisible())
                continue;
            if (a->isSeparator())
                items << "-";
            else if (a->menu())
                items << a->text() + "{" + describe(a->menu()).join("|") + "}";
            else
                items << QString("%1 %2%3")
                             .arg(fw::CommandRouter::commandId(a))
                             .arg(a->text(), a->shortcut().isEmpty() ? QString() : "\t" + a->shortcut().toString());
        }
        return items;
    }
};

} // namespace fcs::test
