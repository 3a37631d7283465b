#include "ImageInfo.h"

namespace fcs::workbook {

namespace {

int u16(const QByteArray& b, qsizetype at)
{
    return (uchar(b[at]) << 8) | uchar(b[at + 1]);
}

qint64 u32(const QByteArray& b, qsizetype at)
{
    return (qint64(uchar(b[at])) << 24) | (uchar(b[at + 1]) << 16) | (uchar(b[at + 2]) << 8) | uchar(b[at + 3]);
}

std::optional<ImageInfo> jpegInfo(const QByteArray& b)
{
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (uchar(b[at]) != 0xFF)
            return std::nullopt;
        const int marker = uchar(b[at + 1]);
        if (marker == 0xFF) {   // fill byte
            ++at;
            continue;
        }
        if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            at += 2;
            continue;
        }
        const int length = u16(b, at + 2);
        if (length < 2)
            return std::nullopt;
        // Start of frame: every kind but the huffman (C4), arithmetic (CC) and marker (C8) tables.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size())
                return std::nullopt;
            ImageInfo info{QStringLiteral("jpeg"), QStringLiteral("image/jpeg"), u16(b, at + 7), u16(b, at + 5)};
            if (info.width <= 0 || info.height <= 0)
                return std::nullopt;
            return info;
        }
        if (marker == 0xD9 || marker == 0xDA)   // end of image, start of scan: no frame before
            return std::nullopt;
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<ImageInfo> pngInfo(const QByteArray& b)
{
    if (b.size() < 24 || b.mid(12, 4) != "IHDR")
        return std::nullopt;
    const qint64 w = u32(b, 16);
    const qint64 h = u32(b, 20);
    if (w <= 0 || h <= 0 || w > 1000000 || h > 1000000)
        return std::nullopt;
    return ImageInfo{QStringLiteral("png"), QStringLiteral("image/png"), int(w), int(h)};
}

} // namespace

std::optional<ImageInfo> readImageInfo(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8"))
        return jpegInfo(bytes);
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return pngInfo(bytes);
    return std::nullopt;
}

} // namespace fcs::workbook
