#pragma once
// Drives a modal dialog that the program runs and waits for: `open` runs the program's code
// that shows the dialog; `drive` acts on the dialog while it is up (the dialog's own event
// loop is running) and should end it. A dialog left up is rejected and the test fails.
//
//     RunModal<COptionsDlg>([&] { frame().router().execute(ID_OPTIONS); },
//                           [&](COptionsDlg& dlg) { ...; dlg.accept(); });
#include <QApplication>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace fcs::test {

// The shown top-level dialog of type D, or null.
template <class D>
D* ShownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dlg = qobject_cast<D*>(w); dlg && dlg->isVisible())
            return dlg;
    return nullptr;
}

// True when the dialog came up.
template <class D>
bool RunModal(const std::function<void()>& open, const std::function<void(D&)>& drive)
{
    bool reached = false;
    QTimer::singleShot(0, [&] {
        D* dlg = ShownDialog<D>();
        if (!dlg)
            return;
        reached = true;
        drive(*dlg);
        if (dlg->isVisible()) {
            ADD_FAILURE() << "the dialog is still up";
            dlg->reject();
        }
    });
    open();
    EXPECT_TRUE(reached) << "the dialog did not come up";
    return reached;
}

} // namespace fcs::test
