#pragma once
// One accepted candidate of a calculation pass (one model, coil and speed in one season)
// as 100 tagged values. Readers take a slot's 8 value bytes as a double or as a 32-bit
// integer, by slot, whatever its tag. The archive form is the 100 value bytes, no tags.
#include "Archive.h"
#include "Variant.h"

#include <array>

class COILMULTIRESULT {
public:
    static constexpr int kSlotCount = 100;
    static constexpr qsizetype kMinArchiveBytes = kSlotCount * 8;

    COILMULTIRESULT();   // every slot missing
    // The 100 values of a coil library result: each slot the library's value, except that a
    // slot the library tagged as text is missing (its text is not this program's to read).
    explicit COILMULTIRESULT(const CoilValue* libraryValues);
    COILMULTIRESULT(const COILMULTIRESULT&) = default;
    COILMULTIRESULT& operator=(const COILMULTIRESULT&) = default;
    COILMULTIRESULT(COILMULTIRESULT&&) noexcept = default;
    COILMULTIRESULT& operator=(COILMULTIRESULT&&) noexcept = default;
    virtual ~COILMULTIRESULT() = default;

    // Slot access; a slot outside 0-99 throws std::out_of_range.
    Variant& Value(int slot) { return m_values.at(slot); }
    const Variant& Value(int slot) const { return m_values.at(slot); }

    double GetDouble(int slot) const { return Value(slot).rawDouble(); }
    int32_t GetInt(int slot) const { return Value(slot).rawInt(); }
    bool IsMissing(int slot) const { return Value(slot).isMissing(); }
    void SetDouble(int slot, double v) { Value(slot) = Variant::fromDouble(v); }
    void SetInt(int slot, int32_t v) { Value(slot) = Variant::fromInt(v); }

    // Storing writes each slot's 8 value bytes; loading makes each slot a double holding
    // the 8 bytes read, except that the exact bytes of the missing value load as missing.
    virtual void Serialize(fw::Archive& ar);

private:
    std::array<Variant, kSlotCount> m_values;
};
