/*
 * Shows the wait cursor from construction to destruction by calling Qt GUI's cursor functions
 * through pointers found with dlsym. The constructor goes on only in the GUI thread and with the
 * whole set of functions found, then pushes one override cursor and notes this in m_shown. The
 * destructor looks the functions up again and pops that cursor.
 */
#include "WaitCursor.h"

#include <QCoreApplication>
#include <QThread>

#include <dlfcn.h>

namespace {

// Qt GUI's functions, as the process has them loaded (Itanium C++ names).
struct GuiCursorFunctions {
    void (*makeCursor)(void* cursor, int shape) = nullptr;           // QCursor::QCursor(Qt::CursorShape)
    void (*destroyCursor)(void* cursor) = nullptr;                   // QCursor::~QCursor()
    void (*setOverrideCursor)(const void* cursor) = nullptr;         // QGuiApplication::setOverrideCursor
    void (*restoreOverrideCursor)() = nullptr;                       // QGuiApplication::restoreOverrideCursor

    bool complete() const { return makeCursor && destroyCursor && setOverrideCursor && restoreOverrideCursor; }
};

template <typename Function>
void Find(Function& function, const char* name)
{
    // dlsym gives null for a name that no loaded library exports; complete() relies on this.
    function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

GuiCursorFunctions LoadedGuiFunctions()
{
    GuiCursorFunctions functions;
    Find(functions.makeCursor, "_ZN7QCursorC1EN2Qt11CursorShapeE");
    Find(functions.destroyCursor, "_ZN7QCursorD1Ev");
    Find(functions.setOverrideCursor, "_ZN15QGuiApplication17setOverrideCursorERK7QCursor");
    Find(functions.restoreOverrideCursor, "_ZN15QGuiApplication21restoreOverrideCursorEv");
    return functions;
}

bool GuiThreadOfGuiApplication()
{
    const QCoreApplication* application = QCoreApplication::instance();
    // The class is tested by its name through the meta-object, which needs no Qt GUI header and
    // accepts QApplication too, as it derives from QGuiApplication.
    return application && application->inherits("QGuiApplication") && QThread::currentThread() == application->thread();
}

constexpr int kWaitCursorShape = 3;   // Qt::WaitCursor

} // namespace

WaitCursor::WaitCursor()
{
    if (!GuiThreadOfGuiApplication())
        return;
    const GuiCursorFunctions functions = LoadedGuiFunctions();
    if (!functions.complete())
        return;
    alignas(void*) unsigned char cursor[64];   // a QCursor holds one pointer
    functions.makeCursor(cursor, kWaitCursorShape);
    functions.setOverrideCursor(cursor);
    // setOverrideCursor keeps its own copy, so the local cursor can be destroyed at once. It was
    // built in raw storage, so no destructor would run by itself.
    functions.destroyCursor(cursor);
    m_shown = true;
}

WaitCursor::~WaitCursor()
{
    // Override cursors form a stack: a restore without a push of our own would take away a cursor
    // set by other code.
    if (m_shown)
        if (const GuiCursorFunctions functions = LoadedGuiFunctions(); functions.restoreOverrideCursor)
            functions.restoreOverrideCursor();
}
