#pragma once
// The two entries of the coil-calculation library that the program binds. They can be
// replaced (tests hand in their own); by default they are the library's own.
#include "CalcdllVUNA.h"

struct CoilLibraryEntries {
    using InitFunction = int32_t (*)();
    using CalculateFunction = int32_t (*)(const double* input, CoilValue* output, void* scratch);

    InitFunction initCoil = nullptr;         // InitCoilVUNA: non-zero on success
    CalculateFunction calculateCoil = nullptr;   // CalculateCoil: non-zero on success

    // The entries of the linked coil library.
    static CoilLibraryEntries linked();
};
