#include "Language.h"
#include "MdbConnection.h"
#include "MdbRecordset.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

using fcs::test::CreateSqliteDatabase;

namespace {

constexpr const char* kLanguageSql = R"sql(
CREATE TABLE LINGUAGGI (IDLINGUA INTEGER PRIMARY KEY, LINGUA TEXT NOT NULL UNIQUE);
INSERT INTO LINGUAGGI VALUES (1, 'Italiano'), (2, 'English');
CREATE TABLE Italiano (IDDESCR INTEGER PRIMARY KEY, CONTESTO TEXT, TESTO TEXT);
INSERT INTO Italiano VALUES (930, 'pagina', 'Selezione'), (940, 'pagina', 'Modelli scelti'),
  (5, NULL, NULL), (7, NULL, printf('%.*c', 19999, 'a')), (8, NULL, printf('%.*c', 20000, 'b'));
CREATE TABLE English (IDDESCR INTEGER, CONTESTO TEXT, TESTO TEXT);
INSERT INTO English VALUES (930, 'page', 'Selection');
CREATE VIEW Deutsch AS SELECT IDDESCR, CONTESTO, 'DE ' || TESTO AS TESTO FROM Italiano;
CREATE TABLE Corto (IDDESCR INTEGER PRIMARY KEY, TESTO TEXT);
CREATE TABLE "we""ird] name" (IDDESCR INTEGER PRIMARY KEY, CONTESTO TEXT, TESTO TEXT);
INSERT INTO "we""ird] name" VALUES (1, NULL, 'quoted');
)sql";

class Language : public fcs::test::DatabaseTest {
protected:
    Language() : DatabaseTest("language.mdb", kLanguageSql) {}

    CLanguage language;
};

TEST_F(Language, TextsOfTheWorkingLanguage)
{
    ASSERT_TRUE(language.Load("Italiano", db));
    EXPECT_TRUE(language.IsLoaded());
    EXPECT_EQ(language.GetName(), "Italiano");
    const struct {
        int id;
        QString result;
        QString out;
    } cases[] = {
        {930, "Selezione", "Selezione"},
        {940, "Modelli scelti", "Modelli scelti"},
        {7, QString(19999, QLatin1Char('a')), QString(19999, QLatin1Char('a'))},
        {931, "", " "},   // missing id
        {5, "", " "},     // NULL text
        {8, "", " "},     // 20000 characters: longer than a text can be
    };
    for (const auto& c : cases) {
        QString out = "previous";
        EXPECT_EQ(language.GetText(c.id, out), c.result) << c.id;
        EXPECT_EQ(out, c.out) << c.id;
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(Language, NotLoadedEveryTextIsABlank)
{
    QString out;
    EXPECT_EQ(language.GetText(930, out), " ");
    EXPECT_EQ(out, " ");

    EXPECT_FALSE(language.Load("Francais", db));   // no such table: no box of its own
    EXPECT_FALSE(language.IsLoaded());
    EXPECT_EQ(language.GetText(930), " ");
    EXPECT_TRUE(shown().empty());
}

TEST_F(Language, ATableNameFromTheProfileNeverBecomesSqlText)
{
    for (const char* hostile : {"x]; DROP TABLE Italiano; --", "Italiano\"; DROP TABLE Italiano; --",
                                "Italiano WHERE 0", "Italiano'", "[Italiano]"}) {
        EXPECT_FALSE(language.Load(hostile, db)) << hostile;
        EXPECT_EQ(language.GetText(930), " ") << hostile;
    }
    EXPECT_TRUE(shown().empty());
    // The table is still there, and a name that really holds quotes and brackets works.
    ASSERT_TRUE(language.Load("italiano", db));
    EXPECT_EQ(language.GetText(930), "Selezione");
    ASSERT_TRUE(language.Load("we\"ird] name", db));
    EXPECT_EQ(language.GetText(1), "quoted");
}

TEST_F(Language, AViewIsSearchedInsteadOfSought)
{
    ASSERT_TRUE(language.Load("Deutsch", db));
    QString out;
    EXPECT_EQ(language.GetText(940, out), "DE Modelli scelti");
    EXPECT_EQ(out, "DE Modelli scelti");
    EXPECT_EQ(language.GetText(941, out), "");
    EXPECT_EQ(out, " ");
    EXPECT_EQ(language.GetText(5), "");
    EXPECT_TRUE(shown().empty());
}

TEST_F(Language, ATableWithoutItsPrimaryKeyAsksToCheckTheIndex)
{
    ASSERT_TRUE(language.Load("English", db));
    for (int lookup = 0; lookup < 2; ++lookup)
        EXPECT_EQ(language.GetText(930), "");
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, "Verificare presenza indice per tabella linguaggi");
    EXPECT_EQ(shown()[1].text, "Verificare presenza indice per tabella linguaggi");
}

TEST_F(Language, ATableWithoutATextColumnDoesNotLoad)
{
    EXPECT_FALSE(language.Load("Corto", db));
    EXPECT_FALSE(language.IsLoaded());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.startsWith(" Error: 25 Msg: column index out of range Description: ")) << shown()[0].text.toStdString();
}

TEST_F(Language, AClosedConnectionChangesNothing)
{
    ASSERT_TRUE(language.Load("Italiano", db));
    CMdbConnection closed;
    EXPECT_FALSE(language.Load("English", closed));
    EXPECT_TRUE(language.IsLoaded());
    EXPECT_EQ(language.GetName(), "Italiano");
    EXPECT_EQ(language.GetText(930), "Selezione");
}

TEST_F(Language, LoadingOnAnotherConnectionReadsThatDatabase)
{
    CreateSqliteDatabase(ws.filePath("other.mdb"),
                   "CREATE TABLE Italiano (IDDESCR INTEGER PRIMARY KEY, C TEXT, T TEXT); INSERT INTO Italiano VALUES (930, '', 'Altro');");
    CMdbConnection other;
    ASSERT_TRUE(other.Open(ws.filePath("other.mdb")));
    ASSERT_TRUE(language.Load("Italiano", db));
    ASSERT_TRUE(language.Load("Italiano", other));
    EXPECT_EQ(language.GetText(930), "Altro");
}

} // namespace
