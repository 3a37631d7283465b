// The three C entry points of the library. Nothing escapes them: a C caller cannot handle a
// C++ exception.
#include "BrumoKey.h"

#include "FileCrypt.h"
#include "Project1.h"

namespace {

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

// The export's result: 1 without a failure; otherwise 0, with the text recorded.
int Outcome(const FileCryptFailure& failure)
{
    if (!failure)
        return 1;
    if (CProject1* library = CProject1::current())
        library->SetFileCryptError(*failure);
    return 0;
}

} // namespace

extern "C" int EncryptFile1(const char* source, const char* destination, const char* passPhrase)
{
    try {
        return Outcome(EncipherFile(OrEmpty(source), OrEmpty(destination), passPhrase));
    } catch (...) {
        return Outcome(QStringLiteral("Out of memory. \n"));
    }
}

extern "C" int DecryptFile1(const char* source, const char* destination, const char* passPhrase,
                            const void* memoryFlag)
{
    try {
        return Outcome(DecipherFile(OrEmpty(source), OrEmpty(destination), passPhrase, memoryFlag != nullptr));
    } catch (...) {
        return Outcome(QStringLiteral("Out of memory!\n"));
    }
}

extern "C" void InitC(const char16_t* configurationPath)
{
    try {
        if (CProject1* library = CProject1::current())
            library->InitC(configurationPath ? QString::fromUtf16(configurationPath) : QString());
    } catch (...) {
        // The start failed as a whole: the manager stays as far as it got.
    }
}
