#include "CoilLibraryEntries.h"

CoilLibraryEntries CoilLibraryEntries::linked()
{
    return {&InitCoilVUNA, &CalculateCoil};
}
