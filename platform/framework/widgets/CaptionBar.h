#pragma once
// The caption bar: a band across the main window between the menus and the documents, in
// the look's colours, that can show a message. Its height follows the font.
#include <QWidget>

namespace fw {

class CaptionBar : public QWidget {
    Q_OBJECT
public:
    CaptionBar(int controlId, QWidget* parent = nullptr);
    int controlId() const { return m_controlId; }
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_controlId;
    QString m_text;
};

} // namespace fw
