#pragma once
// A form view: a view laid out like a dialog, whose controls are registered under their
// numeric ids (NumberedControls) and exchange data with the document. The controls live in
// formArea(), which scrolls when the view is smaller than the form and fills it otherwise. Creating the view
// runs OnInitDialog; its initial update puts the values into the controls once before the
// view's own initial update. Each form has its own accelerator table: keys that run a
// command of the form before any control sees them.
//
//     class CMyForm : public fw::FormView {
//         CMyForm() : fw::FormView(IDD) { ...registerControl(...)...;
//                                          AddAccelerator(QKeySequence(Qt::Key_F5), ID_REFRESH);
//                                          commands().on(ID_REFRESH, [this] { OnRefresh(); }); }
//         bool OnInitDialog() override { ... }
//         void DoDataExchange(fw::DataExchange& dx) override { ... }
//     };
#include "NumberedControls.h"
#include "WidgetView.h"

#include <QKeySequence>

namespace fw {

class FormView : public WidgetView, public NumberedControls {
    Q_OBJECT
public:
    explicit FormView(int resourceId, QWidget* parent = nullptr);

    int resourceId() const { return m_resourceId; }
    // The widget that holds the form's controls and their layout.
    QWidget* formArea() const { return m_area; }
    // The whole form, so that a new window opens large enough to show it.
    QSize sizeHint() const override;

    // Creation runs OnInitDialog.
    bool OnCreate() override;
    // The values into the controls (UpdateData(false)), then the view's initial update.
    void OnInitialUpdate() override;

    // Adds `key` to the form's accelerator table: pressed anywhere inside the form, it runs
    // command `commandId` of the form's commands() instead of reaching the control.
    void AddAccelerator(const QKeySequence& key, int commandId);

protected:
    // The dialog's initialisation, once the form belongs to its document. The result only
    // says whether the initialisation went through.
    virtual bool OnInitDialog() { return true; }
    // Moves the focus to the next control of the form that takes the focus by tab,
    // after the last one back to the first.
    void NextDlgCtl();

private:
    int m_resourceId;
    QWidget* m_area;
};

} // namespace fw
