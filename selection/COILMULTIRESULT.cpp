/*
 * Fills a record's 100 slots and moves them to and from an archive. The archive holds value bytes
 * without tags, so a missing slot has no flag of its own there and is recognised on loading by its
 * exact byte pattern.
 */
#include "COILMULTIRESULT.h"

#include <cstring>
#include <utility>

namespace {

const std::array<uint8_t, 8>& missingValueBytes()
{
    static const std::array<uint8_t, 8> bytes = Variant::missing().rawBytes();
    return bytes;
}

} // namespace

COILMULTIRESULT::COILMULTIRESULT()
{
    m_values.fill(Variant::missing());
}

namespace {

Variant LibrarySlot(const CoilValue& value)
{
    return value.vt == VT_BSTR ? Variant::missing() : Variant(value);
}

// Every slot made once, in its place.
template <size_t... Slot>
std::array<Variant, sizeof...(Slot)> LibrarySlots(const CoilValue* values, std::index_sequence<Slot...>)
{
    return {{LibrarySlot(values[Slot])...}};
}

} // namespace

COILMULTIRESULT::COILMULTIRESULT(const CoilValue* libraryValues)
    : m_values(LibrarySlots(libraryValues, std::make_index_sequence<kSlotCount>{}))
{
}

void COILMULTIRESULT::Serialize(fw::Archive& ar)
{
    for (Variant& value : m_values) {
        if (ar.IsStoring()) {
            const std::array<uint8_t, 8> bytes = value.rawBytes();
            ar.WriteBytes(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
            continue;
        }
        std::array<uint8_t, 8> bytes;
        std::memcpy(bytes.data(), ar.ReadBytes(8).data(), bytes.size());
        // A slot saved as an integer comes back tagged as a double, but its bytes are unchanged,
        // so GetInt still reads the same number.
        value = bytes == missingValueBytes() ? Variant::missing() : Variant::fromRaw(VT_R8, bytes);
    }
}
