// Fuzzes the reading of the table service's answers: an entity, a page of entities and a
// table listing, whatever the body holds. Any input must be read or refused: no crash, no
// undefined behaviour, no allocation the input cannot justify. The value of every property
// read is also brought to its type's form, as the client does before writing it back.
#include "EntityJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fcs::storage;
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto entity = parseEntity(body))
        for (const TableProperty& property : entity->properties)
            normalisedValue(property.type, property.value);
    parseEntityList(body);
    parseTableNames(body);
    return 0;
}
