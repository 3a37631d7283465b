#pragma once
// A small workbook template written by the tests: one sheet "Foglio1" with styles (bold,
// a yellow fill), column widths, a row height, merged ranges, a formula, a text with
// formatting runs, placeholders, a picture spanning rows 10 to 12, print settings and a
// print area, and a calculation chain.
#include "Book.h"
#include "TempWorkspace.h"

#include <QString>
#include <gtest/gtest.h>

namespace fcs::test {

QString WriteTemplateXlsx(const QString& path);

// A test with that template written into a temporary workspace and loaded into `book`.
class LoadedTemplate : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(book.load(WriteTemplateXlsx(ws.filePath(QStringLiteral("template.xlsx")))))
            << book.errorMessage().toStdString();
    }

    TempWorkspace ws;
    workbook::Book book;
};

} // namespace fcs::test
