#pragma once
// The frame of a selection window: a tab of the main window, filling its document area.
#include "ChildFrame.h"

class CChildFrame : public fw::ChildFrame {
    Q_OBJECT
public:
    explicit CChildFrame(QWidget* parent = nullptr);
};
