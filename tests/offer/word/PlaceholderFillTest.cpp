// Placeholders filled in a small document: codes, language texts, runs, and text that only
// looks like a placeholder.
#include "DocxFixture.h"
#include "PlaceholderFill.h"
#include "TechnicalDataFill.h"
#include "TempWorkspace.h"
#include "TextControl.h"

#include <gtest/gtest.h>

using fcs::test::Paragraph;
using fcs::test::TempWorkspace;
using fcs::test::WriteDocx;
using fcs::wordproc::TextControl;

namespace {

// "[code]" for an offer field, "T<code>" for a language text; field 28 holds a placeholder
// of its own.
std::optional<QString> TestValue(int code, bool languageText)
{
    if (languageText)
        return QStringLiteral("T%1").arg(code);
    if (code == 28)
        return QStringLiteral("x/v28/]");
    return QStringLiteral("[%1]").arg(code);
}

QString Filled(const QString& body, int codeWidth = 4, int from = 0)
{
    TempWorkspace ws;
    TextControl tx;
    EXPECT_TRUE(tx.load(WriteDocx(ws.filePath("in.docx"), {.body = body})));
    offer::FillPlaceholders(tx, from, codeWidth, TestValue);
    return tx.text();
}

struct FillCase {
    QString body;
    QString expected;
};

void ExpectFilled(std::initializer_list<FillCase> cases)
{
    for (const FillCase& c : cases)
        EXPECT_EQ(Filled(c.body), c.expected) << c.body.toStdString();
}

} // namespace

TEST(PlaceholderFill, ReplacesEachPlaceholderByItsValue)
{
    ExpectFilled({
        {Paragraph({"Data: /v26/] fine"}), "Data: [26] fine\n"},
        {Paragraph({"/v4430/d/]"}), "T4430\n"},
        {Paragraph({"/v26/]/v27/]"}), "[26][27]\n"},
        // a placeholder split over runs, as a word processor saves it
        {Paragraph({"a /v2", "6", "/] b"}), "a [26] b\n"},
        // the code ends at the first character that is no digit
        {Paragraph({"/v5x/] /v501/]"}), "[5] [501]\n"},
        // four characters make the code: a five-digit code reads as its first four digits
        {Paragraph({"/v10500/]"}), "[1050]\n"},
        {Paragraph({"cell one /v3/]"}) + Paragraph({"two /v4/]"}), "cell one [3]\ntwo [4]\n"},
    });
}

TEST(PlaceholderFill, TextThatOnlyLooksLikeAPlaceholderStays)
{
    ExpectFilled({
        // a web address: no digit after "/v"
        {Paragraph({"https://catalogo.example/versioni/ /v26/]"}), "https://catalogo.example/versioni/ [26]\n"},
        // a stray "/v27" without its own terminator does not swallow text up to a later one
        {Paragraph({"/v27 and text /v26/]"}), "/v27 and text [26]\n"},
        // no terminator at all
        {Paragraph({"end /v26"}), "end /v26\n"},
        // a terminator in the next paragraph does not close it
        {Paragraph({"/v26 here"}) + Paragraph({"there /]"}), "/v26 here\nthere /]\n"},
    });
}

TEST(PlaceholderFill, AValueIsNeverReadAsAPlaceholderAgain)
{
    // field 28 gives "x/v28/]": written once, and the fill goes on after it
    EXPECT_EQ(Filled(Paragraph({"/v28/] and /v29/]"})), "x/v28/] and [29]\n");

    // a second fill from the start of a later page leaves the first page's values alone
    TempWorkspace ws;
    TextControl tx;
    ASSERT_TRUE(tx.load(WriteDocx(ws.filePath("a.docx"), {.body = Paragraph({"/v28/]"})})));
    offer::FillPlaceholders(tx, 0, 4, TestValue);
    const int secondPage = tx.textLength() - 1;
    ASSERT_TRUE(tx.append(WriteDocx(ws.filePath("b.docx"), {.body = Paragraph({"/v30/]"})})));
    offer::FillPlaceholders(tx, secondPage, 4, TestValue);
    EXPECT_EQ(tx.text(), "x/v28/]\n[30]\n");
}

TEST(PlaceholderFill, StartsWhereItIsTold)
{
    EXPECT_EQ(Filled(Paragraph({"/v26/] /v27/]"}), 4, 3), "/v26/] [27]\n");
}

TEST(TechnicalDataFill, ColumnsShowTheRecordsOfThePosition)
{
    offer::OfferSources sources;
    sources.field = [](int code, int record, int position) { return QStringLiteral("F%1r%2p%3").arg(code).arg(record).arg(position); };
    sources.text = [](int id) { return QStringLiteral("T%1").arg(id); };
    // a three-speed model: records 4, 5 and 6 of position 2
    const offer::PlaceholderValue value = offer::TechnicalDataValues(sources, {4, 5, 6}, 2);
    struct Case {
        int code;
        bool languageText;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {25, false, "F25r4p2"},        // below 10000: no column, the first record
        {4380, true, "T4380"},
        {10019, false, "F19r4p2"},     // column 1
        {30019, false, "F19r6p2"},     // column 3: the third record
        {40019, false, QString()},     // beyond the last record: empty
        {60020, false, QString()},
        {10500, false, "F500r4p2"},    // dimensions in column 1
        {60500, false, "F500r6p2"},    // and repeated from the last record in column 6
        {10000, false, std::nullopt},  // left as it stands
        {70019, false, std::nullopt},
        {20000, false, "F0r5p2"},      // column 2, field 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(c.code, c.languageText), c.expected) << c.code;
}
