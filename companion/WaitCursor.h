#pragma once
// The wait cursor for the time of an operation, shown only when the process runs a Qt GUI
// application and the operation runs on its thread. The library links Qt Core only, so the
// GUI's cursor functions are looked up in the process when they are needed.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool m_shown = false;
};
