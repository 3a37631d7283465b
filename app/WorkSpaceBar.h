#pragma once
// The series and model tree: the docking pane at the left of the main window that lists
// every series of the product database, each with its models. It is filled once, when it
// is made. Choosing a series or a model writes the series, model and category ids into the
// active selection (and makes it the application's current document), then tells the
// selection's views (hint 1230). The pane cannot be closed: its close button shows it again.
#include "DockingPane.h"

class CMdbConnection;
class CMIRANTUApp;
class QTreeWidget;
class QTreeWidgetItem;

namespace fw {
class MdiFrame;
}

class CWorkSpaceBar : public fw::DockingPane {
    Q_OBJECT
public:
    enum { IDC_TREE = 1 };

    // The pane of `frame`, captioned with text 1240 of the working language; the tree is
    // filled from the application's product database (empty without one).
    CWorkSpaceBar(CMIRANTUApp& app, fw::MdiFrame& frame, int controlId);
    ~CWorkSpaceBar() override;

    QTreeWidget* tree() const { return m_tree; }
    // Tree notifications: a changed selection, a click anywhere in the tree.
    void OnSelectionChanged();
    void OnClick();

protected:
    void OnPressCloseButton() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillTree(CMdbConnection& productDb);
    // Writes the selected item's ids into the active selection and sends hint 1230.
    void ChooseSelectedItem();

    CMIRANTUApp& m_app;
    fw::MdiFrame& m_frame;
    QTreeWidget* m_tree;
};
