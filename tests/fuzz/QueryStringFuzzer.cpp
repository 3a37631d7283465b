// Fuzzes the parser of the table client's setting "QueryString=...", whose filter values
// carry texts the user typed. Any setting must be read or refused: no crash, no undefined
// behaviour, no time-out; what is read holds only the three options the client knows.
#include "QueryOptions.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString setting = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto options = fcs::storage::parseQueryStringSetting(setting);
    if (!options)
        return 0;
    for (const auto& [name, value] : *options)
        if (name != QLatin1String("$filter") && name != QLatin1String("$select") && name != QLatin1String("$top")) {
            std::fprintf(stderr, "query string: an option named %s\n", qPrintable(name));
            std::abort();
        }
    return 0;
}
