#pragma once
// Checks of produced Office files by independent tools: `unzip -t` on the archive,
// `xmllint --noout` on every XML part, and readers in Debian's Python (python3-docx,
// python3-openpyxl) that print what they read as JSON.
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace fcs::test {

// What `unzip -t` and `xmllint --noout` find wrong with the package at `path`: empty
// when the archive tests clean and every .xml and .rels part is well-formed.
QString OfficePackageProblems(const QString& path);

// The document at `path` as python3-docx reads it (tests/support/read_docx.py): body
// paragraphs and tables in order, styles, numbering, pictures and section headers.
QJsonValue ReadDocxWithPython(const QString& path);

// The workbook at `path` as python3-openpyxl reads it (tests/support/read_xlsx.py):
// per sheet its cells, merges, column widths, row heights, pictures and print settings.
QJsonValue ReadXlsxWithPython(const QString& path);

// Runs a Python script with Debian's /usr/bin/python3 and returns its output parsed as
// JSON; a failed run or output that is no JSON fails the test and gives a null value.
QJsonValue RunPythonJson(const QString& script, const QStringList& arguments);

} // namespace fcs::test
