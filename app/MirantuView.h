#pragma once
// The view of a selection window. It shows the selection's title until the input form
// takes its place.
#include "WidgetView.h"

class QLabel;

class CMIRANTUView : public fw::WidgetView {
    Q_OBJECT
public:
    explicit CMIRANTUView(QWidget* parent = nullptr);
    void OnUpdate(fw::View* sender, long hint, void* hintObject) override;

private:
    QLabel* m_caption;
};
