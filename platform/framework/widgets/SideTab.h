#pragma once
// The tab that stands for an auto-hidden pane at a side of the main window: the pane's
// icon and caption, written downwards on the left and right sides.
#include <QAbstractButton>

namespace fw {

class SideTab : public QAbstractButton {
    Q_OBJECT
public:
    SideTab(const QString& caption, const QIcon& icon, QWidget* parent = nullptr);
    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const { return m_orientation; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation m_orientation = Qt::Vertical;
};

} // namespace fw
