// The library context of libBrumoKey.so: made when the library is loaded, destroyed when it
// is unloaded. It is the library's one global object of its own, so no order of static
// construction matters.
#include "Project1.h"

namespace {

CProject1 theLibrary;

} // namespace
