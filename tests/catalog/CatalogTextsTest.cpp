// Every text the program shows exists in every language of the language database.
#include "CatalogDatabases.h"

#include "Language.h"
#include "TextIds.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <set>

using namespace fcs::test;

namespace {

class CatalogTexts : public CatalogTest {
protected:
    // The names come from LINGUAGGI, so a language added to that table is covered by these tests
    // without a change here.
    QStringList languages()
    {
        QStringList names;
        for (const Row& r : queryRows(language, "SELECT * FROM LINGUAGGI"))
            names << r[1].toString();
        return names;
    }

    // The text ids the catalogue itself refers to.
    std::vector<int> dataTextIds()
    {
        // IDDESCRSTAMPA and IDSTAMPA are taken only above 0, so a row with 0 there needs no text;
        // IDDESCR has no such exception. An id may occur more than once, which merely repeats a
        // check.
        std::vector<int> ids;
        for (const char* sql : {"SELECT IDDESCR FROM VERSIONE", "SELECT IDDESCRSTAMPA FROM VERSIONE WHERE IDDESCRSTAMPA > 0",
                                "SELECT IDSTAMPA FROM DESCRSTAMPAVERSIONE WHERE IDSTAMPA > 0", "SELECT IDDESCR FROM ACCESSORI"})
            for (const Row& r : queryRows(product, sql))
                ids.push_back(r[0].toInt());
        return ids;
    }
};

TEST_F(CatalogTexts, EveryTextIdExistsInEveryLanguage)
{
    const QStringList names = languages();
    ASSERT_TRUE(names.contains("Italiano"));
    ASSERT_TRUE(names.contains("English"));
    std::vector<int> ids(fcs::text::kAllTextIds.begin(), fcs::text::kAllTextIds.end());
    const std::vector<int> data = dataTextIds();
    // Without this check an empty result would quietly reduce the test to the ids in kAllTextIds.
    ASSERT_FALSE(data.empty());
    ids.insert(ids.end(), data.begin(), data.end());
    for (const QString& name : names) {
        CLanguage table;
        ASSERT_TRUE(table.Load(name, language)) << name.toStdString();
        for (int id : ids) {
            const QString text = table.GetText(id);
            // Trimming first makes a text of blanks count as missing.
            EXPECT_FALSE(text.trimmed().isEmpty()) << name.toStdString() << " has no text " << id;
        }
    }
    // and both tables hold the same ids
    EXPECT_TRUE(queryRows(language, "SELECT IDDESCR FROM [Italiano] EXCEPT SELECT IDDESCR FROM [English]").empty());
    // EXCEPT finds what the left table has and the right one lacks, so it takes both directions to
    // prove the ids equal.
    EXPECT_TRUE(queryRows(language, "SELECT IDDESCR FROM [English] EXCEPT SELECT IDDESCR FROM [Italiano]").empty());
}

TEST_F(CatalogTexts, TextsWithAFormTheProgramNeeds)
{
    const QRegularExpression notInSheetNames(R"([:\\/?*\[\]])");
    for (const QString& name : languages()) {
        CLanguage table;
        ASSERT_TRUE(table.Load(name, language));
        // These texts keep to the same length limit and forbidden characters as isWorksheetName in
        // the rules test.
        for (int sheet : {fcs::text::WorkbookSummerSheet, fcs::text::WorkbookWinterSheet}) {
            const QString text = table.GetText(sheet);
            EXPECT_LE(text.size(), 31) << name.toStdString() << " " << sheet;
            EXPECT_FALSE(text.contains(notInSheetNames)) << name.toStdString() << " " << sheet;
        }
        // Both markers have to survive translation, in either order.
        for (int rows : {fcs::text::OfferRowsDiffer, fcs::text::OfferRowsEqual}) {
            const QString text = table.GetText(rows);
            EXPECT_TRUE(text.contains("(V1)") && text.contains("(V2)")) << name.toStdString() << " " << rows;
        }
    }
}

// The language texts the sample offer templates ask for: "/v<id>/d/]" in the Word templates
// (read paragraph by paragraph, as a placeholder may span runs) and "/d<id>" in the workbook.
std::set<int> TemplateTextIds()
{
    std::set<int> ids;
    // The space or ">" after "w:p" keeps longer tag names such as "w:pPr" from starting a match,
    // and the lazy ".*?" stops at the first closing tag.
    const QRegularExpression paragraph(QStringLiteral("<w:p[ >].*?</w:p>"));
    const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const QRegularExpression wordText(QStringLiteral("/v(\\d+)/d/\\]"));
    // Takes exactly four digits that fill the whole text between two tags: ">/d7000<" gives 7000,
    // while ">/d700<" gives nothing.
    const QRegularExpression sheetText(QStringLiteral(">/d(\\d{4})<"));
    QDirIterator files(QStringLiteral(FCS_TEMPLATES_SOURCE_DIR), {QStringLiteral("*.xml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        // A file that cannot be opened adds no ids; the least count demanded by the test below
        // guards against finding too few.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString xml = QString::fromUtf8(f.readAll());
        for (const QRegularExpressionMatch& p : paragraph.globalMatch(xml)) {
            // Removing the tags joins a placeholder split over runs: "/v70", some tags and
            // "00/d/]" become "/v7000/d/]", which wordText can match.
            const QString text = p.captured().remove(tag);
            for (const QRegularExpressionMatch& m : wordText.globalMatch(text))
                ids.insert(m.captured(1).toInt());
        }
        // Runs on the untouched XML, because the pattern needs the ">" and "<" of the surrounding
        // tags.
        for (const QRegularExpressionMatch& m : sheetText.globalMatch(xml))
            ids.insert(m.captured(1).toInt());
    }
    return ids;
}

TEST_F(CatalogTexts, EveryTextOfTheOfferTemplatesExistsInEveryLanguage)
{
    // The ids are gathered once, as a set without duplicates, and then looked up in each language.
    const std::set<int> ids = TemplateTextIds();
    EXPECT_GT(ids.size(), 50u);   // the templates were found, with their fixed texts
    EXPECT_TRUE(ids.count(7000) && ids.count(7100));
    for (const QString& name : languages()) {
        CLanguage table;
        ASSERT_TRUE(table.Load(name, language));
        for (int id : ids)
            EXPECT_FALSE(table.GetText(id).trimmed().isEmpty()) << name.toStdString() << " has no text " << id;
    }
}

} // namespace
