// The library context of libBrumoKey.so: made when the library is loaded, destroyed when it
// is unloaded. It is the library's one global object of its own, so no order of static
// construction matters.
#include "Project1.h"

#include <QtGlobal>
#include <dlfcn.h>

namespace {

// Qt Core keeps global state that it never frees and is not made to be unloaded: unloaded
// with this library, it would lose that memory at every unload and start afresh at the next
// load. Once loaded, it stays loaded for the life of the process.
void KeepQtCoreLoaded()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&qVersion), &info) != 0 && info.dli_fname)
        dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

struct LoadedLibrary {
    LoadedLibrary() { KeepQtCoreLoaded(); }
    CProject1 context;
};

LoadedLibrary theLibrary;

} // namespace
