// Every text the program shows exists in every language of the language database.
#include "CatalogDatabases.h"

#include "Language.h"
#include "TextIds.h"

#include <QRegularExpression>

using namespace fcs::test;

namespace {

class CatalogTexts : public CatalogTest {
protected:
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
    ASSERT_FALSE(data.empty());
    ids.insert(ids.end(), data.begin(), data.end());
    for (const QString& name : names) {
        CLanguage table;
        ASSERT_TRUE(table.Load(name, language)) << name.toStdString();
        for (int id : ids) {
            const QString text = table.GetText(id);
            EXPECT_FALSE(text.trimmed().isEmpty()) << name.toStdString() << " has no text " << id;
        }
    }
    // and both tables hold the same ids
    EXPECT_TRUE(queryRows(language, "SELECT IDDESCR FROM [Italiano] EXCEPT SELECT IDDESCR FROM [English]").empty());
    EXPECT_TRUE(queryRows(language, "SELECT IDDESCR FROM [English] EXCEPT SELECT IDDESCR FROM [Italiano]").empty());
}

TEST_F(CatalogTexts, TextsWithAFormTheProgramNeeds)
{
    const QRegularExpression notInSheetNames(R"([:\\/?*\[\]])");
    for (const QString& name : languages()) {
        CLanguage table;
        ASSERT_TRUE(table.Load(name, language));
        for (int sheet : {fcs::text::WorkbookSummerSheet, fcs::text::WorkbookWinterSheet}) {
            const QString text = table.GetText(sheet);
            EXPECT_LE(text.size(), 31) << name.toStdString() << " " << sheet;
            EXPECT_FALSE(text.contains(notInSheetNames)) << name.toStdString() << " " << sheet;
        }
        for (int rows : {fcs::text::OfferRowsDiffer, fcs::text::OfferRowsEqual}) {
            const QString text = table.GetText(rows);
            EXPECT_TRUE(text.contains("(V1)") && text.contains("(V2)")) << name.toStdString() << " " << rows;
        }
    }
}

} // namespace
