#include "COILMULTIRESULT.h"

#include <cstring>

namespace {

const std::array<uint8_t, 8>& missingValueBytes()
{
    static const std::array<uint8_t, 8> bytes = Variant::missing().rawBytes();
    return bytes;
}

} // namespace

COILMULTIRESULT::COILMULTIRESULT()
{
    static const Variant missing = Variant::missing();
    for (Variant& value : m_values)
        value = Variant(missing);
}

COILMULTIRESULT::COILMULTIRESULT(const CoilValue* libraryValues)
{
    static const Variant missing = Variant::missing();
    for (int k = 0; k < kSlotCount; ++k)
        m_values[static_cast<size_t>(k)] =
            libraryValues[k].vt == VT_BSTR ? Variant(missing) : Variant(libraryValues[k]);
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
        value = bytes == missingValueBytes() ? Variant::missing() : Variant::fromRaw(VT_R8, bytes);
    }
}
