// Fuzzes the text encoder of the stored values. The first byte chooses the format (even: 9,
// odd: 11), the rest is the text. Decoding any text must give plain bytes or refuse it; what
// it gives must encode and decode back to the same bytes (in format 9 the encoding is the
// text itself: one form per byte). Encoding the text as plain bytes must give printable
// ASCII that decodes back to it.
#include "TextEncoder.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "text encoder: %s\n", what);
        std::abort();
    }
}

bool PrintableAscii(const QByteArray& text)
{
    for (const char c : text)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fcs::storage;
    if (size == 0)
        return 0;
    const int format = data[0] % 2 == 0 ? int(EncoderFormat::EscapedBytes) : int(EncoderFormat::PercentEncoding);
    const QByteArray text(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    TextEncoder encoder;
    Require(encoder.setFormat(format) == StorageError::Ok, "format refused");
    encoder.setEncoded(text);
    if (encoder.decode() == StorageError::Ok) {
        const QByteArray plain = encoder.plain();
        Require(encoder.encode() == StorageError::Ok, "encoding failed");
        if (format == int(EncoderFormat::EscapedBytes))
            Require(encoder.encoded() == text, "a decoded text encodes to another text");
        Require(encoder.decode() == StorageError::Ok && encoder.plain() == plain, "decoded bytes do not come back");
    } else {
        Require(encoder.lastErrorCode() == StorageError::NotDecodable, "a refusal with another code");
    }

    encoder.setPlain(text);
    Require(encoder.encode() == StorageError::Ok, "encoding failed");
    Require(PrintableAscii(encoder.encoded()), "encoded text is not printable ASCII");
    Require(encoder.decode() == StorageError::Ok && encoder.plain() == text, "plain bytes do not come back");
    return 0;
}
