#include "ChildFrm.h"

CChildFrame::CChildFrame(QWidget* parent) : fw::ChildFrame(parent) {}
