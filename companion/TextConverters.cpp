/*
 * Converts between UTF-16 and UTF-8 one code point at a time. Writing repairs what it cannot
 * represent, while reading refuses the whole input at the first bad byte. Both build their result
 * in a local buffer and assign it at the end.
 */
#include "TextConverters.h"

#include <string>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Expects a code point that is no surrogate and at most 10FFFF. U+20AC takes the three-byte
// branch: E0|2, 80|02, 80|2C give E2 82 AC.
void AppendUtf8(QByteArray& bytes, char32_t c)
{
    if (c < 0x80) {
        bytes.append(char(c));
    } else if (c < 0x800) {
        bytes.append(char(0xC0 | (c >> 6)));
        bytes.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        bytes.append(char(0xE0 | (c >> 12)));
        bytes.append(char(0x80 | ((c >> 6) & 0x3F)));
        bytes.append(char(0x80 | (c & 0x3F)));
    } else {
        bytes.append(char(0xF0 | (c >> 18)));
        bytes.append(char(0x80 | ((c >> 12) & 0x3F)));
        bytes.append(char(0x80 | ((c >> 6) & 0x3F)));
        bytes.append(char(0x80 | (c & 0x3F)));
    }
}

// Length of the sequence a lead byte starts and the value bits it carries; 0 for a byte
// that cannot start one.
int SequenceLength(unsigned char lead, char32_t& value)
{
    if (lead < 0x80) {
        value = lead;
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        value = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        value = lead & 0x0F;
        return 3;
    }
    // F5 to F7 pass here although their values lie above 10FFFF; the range check in Utf8ToUtf16
    // refuses them.
    if (lead >= 0xF0 && lead <= 0xF7) {
        value = lead & 0x07;
        return 4;
    }
    return 0;   // 80-BF, the overlong leads C0 and C1, F8-FF
}

// The smallest code point each length may carry: below it the form is overlong.
constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};

} // namespace

int Utf16ToUtf8(QStringView text, QByteArray& bytes)
{
    QByteArray out;
    // Three bytes a unit is the upper bound: a single unit needs at most 3, and a surrogate pair
    // needs 4 for its two units.
    out.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        char32_t c = unit;
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text.at(i + 1).unicode())) {
            // D83D DE00 gives 10000 + (3D << 10) + 200 = 1F600 (hex).
            c = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text.at(i + 1).unicode()) - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    bytes = out;
    return 0;
}

int Utf8ToUtf16(const char* bytes, QString& text)
{
    if (!bytes)
        return -1;
    std::u16string units;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes); *p;) {
        char32_t c = 0;
        const int length = SequenceLength(*p, c);
        if (length == 0)
            return -2;
        for (int k = 1; k < length; ++k) {
            // Stopping at the first mismatch also keeps the loop from reading past the terminator.
            if ((p[k] & 0xC0) != 0x80)   // also the terminating NUL: a missing byte
                return -2;
            c = (c << 6) | (p[k] & 0x3F);
        }
        // E0 80 80 yields 0, below the 800 that three bytes must reach, so it is refused as
        // overlong. Length 0 has already returned, so the first table entry is not used.
        if (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return -2;
        if (c >= 0x10000) {
            units.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(char16_t(c));
        }
        p += length;
    }
    text = QString::fromUtf16(units.data(), qsizetype(units.size()));
    return 0;
}
