#pragma once
// Encoding of one INI value. Values are written as they are (so Windows paths such as
// ".\ARCHIVI\" stay readable), unless they would not survive a line of their own: a line
// break, surrounding blanks or a leading quote. Those are written in double quotes with
// \" \\ \n \r escapes.
#include <QString>

namespace fw::ini {

QString encodeValue(const QString& value);
QString decodeValue(const QString& stored);

} // namespace fw::ini
