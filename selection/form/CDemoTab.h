#pragma once
// The tab control of the input form: a tab window with nothing of its own.
#include "TabWnd.h"

class CDemoTab : public fw::TabWnd {
    Q_OBJECT
public:
    using fw::TabWnd::TabWnd;
};
