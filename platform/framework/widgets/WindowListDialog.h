#pragma once
// The list of the open document windows ("Windows"): the chosen window is activated, or the
// chosen windows' documents saved, or the chosen windows closed (a modified document's last
// window asks first).
#include <QDialog>

class QListWidget;
class QPushButton;

namespace fw {

class ChildFrame;
class MdiFrame;

class WindowListDialog : public QDialog {
    Q_OBJECT
public:
    explicit WindowListDialog(MdiFrame& frame, QWidget* parent = nullptr);

    QListWidget* list() const { return m_list; }
    // The frames of the chosen rows, in list order.
    QList<ChildFrame*> chosenFrames() const;

    void activateChosen();
    void saveChosen();
    void closeChosen();

private:
    void fill();
    void updateButtons();

    MdiFrame& m_frame;
    QListWidget* m_list;
    QPushButton* m_activate;
    QPushButton* m_save;
    QPushButton* m_close;
};

} // namespace fw
