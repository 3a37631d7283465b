#pragma once
// A dialog whose controls are addressed by their numeric ids.
#include <QDialog>
#include <map>

namespace fw {

class Dialog : public QDialog {
    Q_OBJECT
public:
    Dialog(int resourceId, QWidget* parent = nullptr);

    int resourceId() const { return m_resourceId; }
    // The control registered under `id`, or null.
    QWidget* control(int id) const;

protected:
    // Registers a control under its id and returns it.
    template <class W>
    W* registerControl(int id, W* widget)
    {
        m_controls[id] = widget;
        return widget;
    }

private:
    int m_resourceId;
    std::map<int, QWidget*> m_controls;
};

} // namespace fw
