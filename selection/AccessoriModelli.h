#pragma once
// One accessory line of a chosen model: the accessory and its quantity, and the model's
// quantity, position and price keys. Twelve fields, archived in the order declared here.
#include "Archive.h"

#include <QString>
#include <cstdint>

class AccessoriModelli {
public:
    // 2 + 4 + 4 + five empty 8-bit texts + 4 + 4 + 4 + 8
    static constexpr qsizetype kMinArchiveBytes = 30 + 5 * fw::Archive::kMinStringBytes;

    AccessoriModelli() = default;
    AccessoriModelli(const AccessoriModelli&) = default;
    AccessoriModelli& operator=(const AccessoriModelli&) = default;
    AccessoriModelli(AccessoriModelli&&) noexcept = default;
    AccessoriModelli& operator=(AccessoriModelli&&) noexcept = default;
    virtual ~AccessoriModelli() = default;

    virtual void Serialize(fw::Archive& ar);

    int16_t m_nAccessoryQuantity = 0;   // priced only when 1 or more
    int32_t m_nModelQuantity = 0;       // multiplies the model price
    int32_t m_nPosition = 0;            // the chosen model the line belongs to
    QString m_strAccessoryCode;
    QString m_strAccessoryText;
    QString m_strModelText;
    int32_t m_nCoilId = -1;             // IDBATTERIA; price key with the version id
    QString m_strDescription;
    int32_t m_nVersionId = -1;          // IDVERSIONE
    int32_t m_nAccessoryId = -1;        // IDACCESSORIO; key of the accessory price
    double m_dPrice = -1.0;
    QString m_strModelName;
};
