// Fuzzes the selection file loader. Any input must either load or be refused with an
// archive error: no crash, no undefined behaviour, no allocation the input cannot justify.
// A file that loads must also store and load again to the same bytes.
#include "SelectionContents.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    std::unique_ptr<SelectionContents> loaded;
    try {
        loaded = ReadSelectionFile(input);
    } catch (const fw::ArchiveException&) {
        return 0;
    }

    const QByteArray stored = WriteSelectionFile(*loaded);
    const QByteArray storedAgain = WriteSelectionFile(*ReadSelectionFile(stored));
    if (stored != storedAgain) {
        std::fprintf(stderr, "a loaded selection does not store to the same bytes twice\n");
        std::abort();
    }
    return 0;
}
