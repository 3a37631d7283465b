#pragma once
// Small pictures made in the test, in a given format ("JPEG", "PNG").
#include <QByteArray>

namespace fcs::test {

// A width x height picture of colour bands, encoded as `format`.
QByteArray SampleImage(const char* format, int width, int height);

} // namespace fcs::test
