#include "CoilLibraryEntries.h"

CoilLibraryEntries CoilLibraryEntries::linked()
{
#ifdef FCS_HAVE_COIL_LIBRARY
    return {&InitCoilVUNA, &CalculateCoil};
#else
    return {};   // built without the library: initialisation fails as it would without it
#endif
}
