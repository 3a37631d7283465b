// The Word offer built from the sample templates with a small priced selection; the offer
// fields and language texts name what was asked for, so every filled place shows which
// record, position or text it took.
#include "OfferFixture.h"
#include "OfficeFileChecks.h"
#include "TempWorkspace.h"
#include "TextControl.h"
#include "WordOfferBuilder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <stdexcept>

using fcs::test::TempWorkspace;
using fcs::wordproc::ContentBlock;
using fcs::wordproc::TextControl;
using offer::test::CopySampleTemplates;
using offer::test::NamingSources;
using offer::test::SampleSelection;

namespace {

using Rows = std::vector<std::vector<QString>>;

class WordOfferBuild : public ::testing::Test {
protected:
    void SetUp() override { CopySampleTemplates(ws.path()); }

    offer::OfferBuildResult build(const offer::PrintOptions& options = {})
    {
        return offer::BuildWordOffer(tx, selection, options, sources);
    }
    // The tables whose first cell reads `firstCell`, in order.
    std::vector<Rows> tables(const QString& firstCell)
    {
        std::vector<Rows> found;
        for (const ContentBlock& b : tx.content())
            if (b.kind == ContentBlock::Kind::Table && !b.rows.empty() && !b.rows[0].empty() && b.rows[0][0] == firstCell)
                found.push_back(b.rows);
        return found;
    }
    // The tables that directly follow a paragraph reading `paragraph`, in order.
    std::vector<Rows> tablesAfter(const QString& paragraph)
    {
        std::vector<Rows> found;
        QString last;
        for (const ContentBlock& b : tx.content()) {
            if (b.kind == ContentBlock::Kind::Table && last == paragraph)
                found.push_back(b.rows);
            last = b.kind == ContentBlock::Kind::Paragraph ? b.text : QString();
        }
        return found;
    }
    // The first row of `table` whose first cell reads `firstCell`.
    static std::vector<QString> row(const Rows& table, const QString& firstCell)
    {
        for (const auto& r : table)
            if (!r.empty() && r[0] == firstCell)
                return r;
        return {};
    }

    TempWorkspace ws;
    TextControl tx;
    SelectionContents selection = SampleSelection();
    offer::OfferSources sources = NamingSources();
};

const QRegularExpression kLeftPlaceholder(QStringLiteral("/v\\d"));
const QStringList kTags = {"[ACCESSORIO]", "[STARTRIEPECO]", "[TOTRIEP]", "[TOTNETTO]"};
// The caption of every drawing page.
const QString kDrawingCaption = QStringLiteral("A × B × C (mm)");

} // namespace

TEST_F(WordOfferBuild, EveryOptionBuildsEverySectionWithNothingLeftToFill)
{
    const offer::OfferBuildResult result = build();
    ASSERT_TRUE(result.built) << result.failure.toStdString();
    EXPECT_TRUE(result.missingFiles.isEmpty()) << result.missingFiles.join("\n").toStdString();
    EXPECT_TRUE(offer::OfferBuildMessage(result).isEmpty());

    const QString text = tx.text();
    EXPECT_FALSE(text.contains(kLeftPlaceholder));
    for (const QString& tag : kTags)
        EXPECT_FALSE(text.contains(tag)) << tag.toStdString();
    // a web address in a template stays as written
    EXPECT_TRUE(text.contains("https://catalogo.example/ventilconvettori/versioni/"));

    // header: record 0, position 0, every fixed text from the language; the customer split over runs
    EXPECT_TRUE(text.contains("T7000 F30r0p0"));
    EXPECT_TRUE(text.contains("T7002: F31r0p0"));
    const std::vector<Rows> header = tables("T6200");
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(row(header[0], "T6200"), (std::vector<QString>{"T6200", "F26r0p0"}));
    EXPECT_EQ(row(header[0], "T6220"), (std::vector<QString>{"T6220", "F28r0p0"}));

    // a series page per version (the first record of each, position 0), then the notes
    EXPECT_EQ(text.count("F4260r0p0"), 1);
    EXPECT_EQ(text.count("F4260r4p0"), 1);
    EXPECT_EQ(text.count("F4260"), 2);
    EXPECT_EQ(text.count("T7011"), 1);

    // a model page per position, with its first record
    for (const char* heading : {"\nT4380 F25r0p0\n", "\nT4380 F25r3p1\n", "\nT4380 F25r4p2\n"})
        EXPECT_EQ(text.count(heading), 1) << heading;

    // accessory tables: the lines of quantity above 0, numbered; the tag cleared
    const std::vector<Rows> accessories = tablesAfter("T7041");
    ASSERT_EQ(accessories.size(), 3u);
    EXPECT_EQ(accessories[0], (Rows{{"1", "Valvola a 3 vie V3V"}, {"2", "Termostato TRM"}, {"", ""}}));
    EXPECT_EQ(accessories[1], (Rows{{"", ""}}));
    EXPECT_EQ(accessories[2], (Rows{{"", ""}}));

    // technical data of the three-speed model: a column per record; the dimensions of the
    // model once, under the table
    std::vector<Rows> technical = tables("T1561");
    std::erase_if(technical, [](const Rows& t) { return t[0].size() != 7; });   // the model page's fan table
    ASSERT_EQ(technical.size(), 3u);
    EXPECT_EQ(technical[0][0], (std::vector<QString>{"T1561", "F19r0p0", "F19r1p0", "F19r2p0", "", "", ""}));
    EXPECT_EQ(technical[2][0], (std::vector<QString>{"T1561", "F19r4p2", "F19r5p2", "", "", "", ""}));
    EXPECT_EQ(text.count("\nT7033: F500r0p0\n"), 1);
    EXPECT_EQ(text.count("T7033: "), 3);

    // economic offer in list prices: model rows, accessory rows of quantity above 0, a
    // separating row after each position; no price: empty price and amounts
    const std::vector<Rows> economic = tables("T7052");
    ASSERT_EQ(economic.size(), 1u);
    const Rows expected = {
        {"T7052", "T5", "T2030", "T7054", "T2040", "T7055", "T7056", "T7057"},
        {"1", "", "", "", "", "", "", ""},
        {"", "ARV 15 VM", "", "500.00", "2", "1000.00", "0", "1000.00"},
        {"", "Valvola a 3 vie", "V3V", "80.00", "1", "80.00", "0", "80.00"},
        {"", "Termostato", "TRM", "45.50", "2", "91.00", "0", "91.00"},
        {"Ufficio", "", "", "", "", "", "", ""},
        {"", "ARV 45 VM", "", "", "3", "", "0", ""},
        {"", "", "", "", "", "", "", ""},
        {"", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(economic[0], expected);
    EXPECT_TRUE(text.contains(QStringLiteral("T7058: € 1234.50")));
    EXPECT_TRUE(text.contains(QStringLiteral("T7061: € 1234.50, T7062.")));

    // the drawings of each version and model, each once, in order
    const qsizetype vm = text.indexOf("\nARV_VM\n");
    const qsizetype vmLong = text.indexOf("\nARV_VM_L\n");
    const qsizetype oc = text.indexOf("\nBRA_OC\n");
    EXPECT_TRUE(vm > 0 && vm < vmLong && vmLong < oc) << vm << " " << vmLong << " " << oc;
    EXPECT_EQ(text.count("\nARV_VM\n"), 1);
    EXPECT_EQ(text.count(kDrawingCaption), 3);
}

TEST_F(WordOfferBuild, NetPricesShowTheDiscountsOfEachRow)
{
    selection.m_wNetPrice = 1;
    selection.m_dDiscount1 = 10;
    selection.m_dDiscount2 = 0;
    selection.m_dDiscount3 = 5;
    selection.m_dDiscount4 = 30;   // kept out of the rows
    ASSERT_TRUE(build().built);
    const std::vector<Rows> economic = tables("T7052");
    ASSERT_EQ(economic.size(), 1u);
    const Rows& rows = economic[0];
    EXPECT_EQ(rows[2], (std::vector<QString>{"", "ARV 15 VM", "", "500.00", "2", "1000.00", "10+5", "855.00"}));
    EXPECT_EQ(rows[3], (std::vector<QString>{"", "Valvola a 3 vie", "V3V", "80.00", "1", "80.00", "10+5", "68.40"}));
    double net = 0;
    for (size_t r = 1; r < rows.size(); ++r)
        net += rows[r][7].toDouble();
    EXPECT_NEAR(net, (1000 + 80 + 91) * 0.9 * 0.95, 0.011);
}

TEST_F(WordOfferBuild, EachPrintOptionLeavesOutItsSection)
{
    struct Case {
        const char* name;
        bool offer::PrintOptions::*option;
        QStringList leftOut;
        QString kept;
    };
    const Case cases[] = {
        // the drawings are those of the versions with a series page: none without them
        {"construction features", &offer::PrintOptions::constructionFeatures, {"T7010", "T7011", kDrawingCaption}, "T7050"},
        {"technical data", &offer::PrintOptions::technicalData, {"T7030"}, "T7050"},
        {"economic offer", &offer::PrintOptions::economicOffer, {"T7050", "T7058"}, "T7060"},
        {"supply conditions", &offer::PrintOptions::supplyConditions, {"T7060"}, "T7058"},
        {"drawings", &offer::PrintOptions::drawings, {kDrawingCaption}, "T7010"},
    };
    {
        TextControl all;
        ASSERT_TRUE(offer::BuildWordOffer(all, selection, {}, sources).built);
        for (const Case& c : cases)
            for (const QString& section : c.leftOut)
                EXPECT_TRUE(all.text().contains(section)) << c.name << ": " << section.toStdString();
    }
    for (const Case& c : cases) {
        offer::PrintOptions options;
        options.*c.option = false;
        TextControl one;
        ASSERT_TRUE(offer::BuildWordOffer(one, selection, options, sources).built) << c.name;
        for (const QString& section : c.leftOut)
            EXPECT_FALSE(one.text().contains(section)) << c.name << ": " << section.toStdString();
        EXPECT_TRUE(one.text().contains(c.kept)) << c.name;
        EXPECT_FALSE(one.text().contains(kLeftPlaceholder)) << c.name;
    }
}

TEST_F(WordOfferBuild, AFieldThatCannotBeFormedIsNamedAndLeftEmpty)
{
    const offer::OfferSources naming = sources;
    sources.field = [naming](int code, int record, int position) {
        if (code == 38)
            throw std::invalid_argument("Invalid argument: no accessory line");
        return naming.field(code, record, position);
    };
    const offer::OfferBuildResult result = build();
    EXPECT_TRUE(result.built);
    EXPECT_FALSE(result.complete());
    ASSERT_EQ(result.fieldErrors.size(), 3) << result.fieldErrors.join("\n").toStdString();   // one per model page
    EXPECT_TRUE(result.fieldErrors[0].startsWith("field 38 of chosen record 0, position 1"))
        << result.fieldErrors[0].toStdString();
    const QString message = offer::OfferBuildMessage(result);
    EXPECT_TRUE(message.contains("could not be formed") && message.contains("no accessory line")) << message.toStdString();
    EXPECT_TRUE(tx.text().contains("\nT7020 , T2040: F37r0p0\n"));   // left empty
    EXPECT_FALSE(tx.text().contains(kLeftPlaceholder));
}

TEST_F(WordOfferBuild, MissingFilesAreNamedOnceAndTheRestIsBuilt)
{
    ASSERT_TRUE(QFile::remove(ws.filePath("word/SERIE.docx")));
    ASSERT_TRUE(QFile::remove(ws.filePath("DWG/BRA_OC.docx")));
    const offer::OfferBuildResult result = build();
    ASSERT_TRUE(result.built);
    ASSERT_EQ(result.missingFiles.size(), 2) << result.missingFiles.join("\n").toStdString();
    EXPECT_TRUE(result.missingFiles[0].startsWith("word\\SERIE.docx"));
    EXPECT_TRUE(result.missingFiles[1].startsWith("DWG\\BRA_OC.docx"));
    const QString message = offer::OfferBuildMessage(result);
    EXPECT_TRUE(message.contains("word\\SERIE.docx") && message.contains("DWG\\BRA_OC.docx"));
    EXPECT_TRUE(tx.text().contains("\nARV_VM_L\n"));
    EXPECT_TRUE(tx.text().contains("T7058"));
}

TEST_F(WordOfferBuild, AMissingHeaderTemplateStopsTheBuild)
{
    ASSERT_TRUE(QFile::remove(ws.filePath("word/testa.docx")));
    const QString before = tx.text();
    const offer::OfferBuildResult result = build();
    EXPECT_FALSE(result.built);
    EXPECT_TRUE(offer::OfferBuildMessage(result).contains("word\\testa.docx"));
    EXPECT_EQ(tx.text(), before);   // nothing appended
}

TEST_F(WordOfferBuild, AVersionWithoutADrawingRowIsSkipped)
{
    sources.drawingFile = [](int version) -> std::optional<QString> {
        return version == 5 ? std::optional<QString>(QStringLiteral("BRA_OC")) : std::nullopt;
    };
    ASSERT_TRUE(build().built);
    EXPECT_EQ(tx.text().count(kDrawingCaption), 1);
    EXPECT_TRUE(tx.text().contains("\nBRA_OC\n"));
}

TEST_F(WordOfferBuild, TheSavedOfferReadsCleanInAnIndependentReader)
{
    ASSERT_TRUE(build().built);
    const QString path = ws.filePath("offer.docx");
    ASSERT_TRUE(tx.save(path, fcs::wordproc::kFormatDocx)) << tx.lastError().toStdString();
    EXPECT_EQ(fcs::test::OfficePackageProblems(path), QString());
    const QJsonObject doc = fcs::test::ReadDocxWithPython(path).toObject();
    QStringList texts;
    for (const QJsonValue& block : doc["body"].toArray()) {
        const QJsonObject b = block.toObject();
        if (b["type"] == "paragraph")
            texts << b["all_text"].toString();
        for (const QJsonValue& r : b["rows"].toArray())
            for (const QJsonValue& c : r.toArray())
                texts << c.toObject()["text"].toString();
    }
    const QString all = texts.join("\n");
    EXPECT_FALSE(all.contains(kLeftPlaceholder));
    for (const QString& tag : kTags)
        EXPECT_FALSE(all.contains(tag));
    EXPECT_TRUE(all.contains("F28r0p0"));
    EXPECT_TRUE(all.contains("Valvola a 3 vie V3V"));
    // one drawing holds a picture, appended once
    EXPECT_EQ(doc["pictures"].toArray().size(), 1);
    // the header and footer of the header template
    const QJsonArray sections = doc["sections"].toArray();
    ASSERT_FALSE(sections.isEmpty());
    EXPECT_EQ(sections.last()["header"].toArray().first().toString(), "DORMIKASTEL");
}
