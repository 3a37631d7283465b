#pragma once
// What a picture file is: JPEG or PNG, and its size in pixels, read from its header.
#include <QByteArray>
#include <QString>
#include <optional>

namespace fcs::workbook {

struct ImageInfo {
    QString extension;     // "jpeg", "png"
    QString contentType;   // "image/jpeg", "image/png"
    int width = 0;
    int height = 0;
};

// Empty when the bytes are no JPEG or PNG picture this reader understands.
std::optional<ImageInfo> readImageInfo(const QByteArray& bytes);

} // namespace fcs::workbook
