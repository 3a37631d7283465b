#pragma once
// The frame of a selection window: a tab of the main window, shown maximised.
#include "ChildFrame.h"

class CChildFrame : public fw::ChildFrame {
    Q_OBJECT
public:
    explicit CChildFrame(QWidget* parent = nullptr);
};
