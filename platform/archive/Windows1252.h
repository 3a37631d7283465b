#pragma once
// Windows code page 1252, the 8-bit character set of texts in files of the original
// program. Bytes 0x00-0x7F and 0xA0-0xFF are the Latin-1 characters of the same number;
// 0x80-0x9F carry the typographic characters of the code page.
#include <QByteArrayView>
#include <QString>

namespace fw {

QString decodeWindows1252(QByteArrayView bytes);

} // namespace fw
