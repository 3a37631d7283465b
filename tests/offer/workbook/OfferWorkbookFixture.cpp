/*
 * Builds a small installation for each test, lets the offer code write a workbook from it, and
 * reads the result back for checking. The constructor opens two SQLite databases, sets the working
 * language and puts the template and logo into the temporary folder; the destructor withdraws the
 * language. Between them a test fills the shared document through addPosition and addLine, calls
 * write, and looks at the cells through writtenSheets. Rows and columns are 0-based here; CellName
 * and rowsHolding convert to and from the names used in the sheet file.
 */
#include "OfferWorkbookFixture.h"

#include "Book.h"
#include "MessageTexts.h"
#include "OfficeFileChecks.h"
#include "OfferSheets.h"
#include "SampleImages.h"
#include "SqliteFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <algorithm>

namespace fcs::test {

namespace {

// The ids must agree with FixtureSeries, because addPosition stores those values as the series id
// of its records.
constexpr const char* kProductDb = R"(
CREATE TABLE SERIE (IDSERIE INTEGER PRIMARY KEY, IDCATEGORIA INTEGER, NOMESERIE TEXT, IMMAGINE TEXT,
  NASCONDIFILTRI INTEGER, CURVE INTEGER, CERTIFICATA INTEGER, ORDINAMENTO INTEGER, VOLT010 INTEGER);
INSERT INTO SERIE VALUES (1, 1, 'Arvena', NULL, 0, 0, 0, 1, 0), (2, 1, 'Borea', NULL, 0, 0, 1, 2, 0),
  (3, 1, 'Serie: 3/4', NULL, 0, 0, 0, 3, 0);
)";

// The ids are the numbers in the template's /d codes, so /d6240 becomes "Numero offerta". Ids 5,
// 1572, 2020 and 2040 supply the header row above the accessory lines.
constexpr const char* kLanguageDb = R"(
CREATE TABLE [Italiano] (IDDESCR INTEGER PRIMARY KEY, CONTESTO TEXT, TESTO TEXT NOT NULL);
INSERT INTO [Italiano] VALUES (5, '', 'Descrizione'), (1561, '', 'Velocità'), (1572, '', 'Prezzo €'),
  (2020, '', 'Accessorio'), (2040, '', 'Quantità'), (6240, '', 'Numero offerta');
)";

// The template: one sheet with the header area, the model block and its merged ranges.
void WriteTemplate(const QString& path)
{
    workbook::Book book;
    workbook::Sheet* sheet = book.addSheet(QStringLiteral("Modello"));
    // Row 23 starts the model block, which repeats every 51 rows, so moving a cell here shifts the
    // rows the layout tests expect. {23, 2} is cell C24.
    const std::pair<std::pair<int, int>, const char*> cells[] = {
        {{1, 2}, "/v0001"},                 // the series name
        {{2, 2}, "Offerta tecnico-economica"},
        {{4, 2}, "/d6240"}, {{4, 5}, "/v0030"},
        {{23, 2}, "/v0025"}, {{23, 13}, "/v0036"},
        {{24, 2}, "Nota del modello"},
        {{30, 9}, "/v0019"},                // a row of the block's upper part
        {{36, 8}, "/v0019"}, {{36, 9}, "/v0019"}, {{36, 10}, "/v0019"}, {{36, 11}, "/v0019"},
        {{36, 12}, "/v0019"}, {{36, 13}, "/v0019"}, {{36, 14}, "/v0019"}, {{36, 15}, "/v0019"},
        {{40, 11}, "vecchio testo"},
        {{70, 2}, "/d1561"},
    };
    for (const auto& [at, value] : cells)
        sheet->writeText(at.first, at.second, QString::fromUtf8(value));
    // The arguments are first row, last row, first column, last column: 26, 28, 2, 12 gives
    // C27:M29.
    sheet->merge(25, 25, 2, 12);
    sheet->merge(26, 28, 2, 12);
    sheet->merge(71, 72, 2, 12);
    ASSERT_TRUE(book.save(path)) << book.errorMessage().toStdString();
}

} // namespace

QString CellName(int row, int column)
{
    return QChar(u'A' + column) + QString::number(row + 1);
}

// The document takes the address of product, which is declared before it and therefore outlives
// it. The database is opened only in the body.
OfferWorkbookTest::OfferWorkbookTest() : doc(&product)
{
    // A constructor cannot use ASSERT, which returns from the function, so a failure here is
    // recorded and the setup goes on.
    EXPECT_TRUE(product.Open(CreateSqliteDatabase(workspace.filePath("fcsorvane.mdb"), kProductDb)));
    EXPECT_TRUE(languageDb.Open(CreateSqliteDatabase(workspace.filePath("language.mdb"), kLanguageDb)));
    EXPECT_TRUE(language.Load(QStringLiteral("Italiano"), languageDb));
    SetWorkingLanguage(&language);

    writeInputs();
    QDir(workspace.path()).mkpath(QStringLiteral("EXCEL"));
    folders = {QStringLiteral(".\\PRINT\\"), QStringLiteral(".\\EXCEL\\")};
    doc.m_strOfferNumber = QStringLiteral("24-117");
}

OfferWorkbookTest::~OfferWorkbookTest()
{
    // The working language points at a member, so it is withdrawn here, before the members are
    // destroyed.
    SetWorkingLanguage(nullptr);
}

void OfferWorkbookTest::writeInputs()
{
    // mkpath also succeeds when the folder exists, so a test can call this again.
    QDir(workspace.path()).mkpath(QStringLiteral("PRINT"));
    WriteTemplate(workspace.filePath(QStringLiteral("PRINT/template.xlsx")));
    workspace.writeFile(QStringLiteral("BMP/logo_tarvesa.jpg"), SampleImage("JPEG", 60, 20));
}

int OfferWorkbookTest::addPosition(int series, int speeds)
{
    // Taken before the name is appended, so it is the new name's index: the first call gives 0 and
    // coil id 100.
    const int position = int(doc.m_chosenNames.size());
    doc.m_chosenNames << QStringLiteral("Pos %1").arg(position);
    for (int k = 0; k < speeds; ++k) {
        COILMULTIRESULT record;
        record.SetInt(offer::kSlotSeriesId, series);
        record.SetInt(offer::kSlotCoilId, 100 + position);
        record.SetInt(offer::kSlotVersionId, 1);
        record.SetInt(offer::kSlotPosition, position);
        record.SetInt(90, k + 1);            // speed number
        record.SetDouble(98, 1000 + position);   // price, as the price calculation leaves it
        doc.m_chosenCooling.push_back(record);
        // An empty heating record for each cooling record keeps both lists equally long, which the
        // writer insists on.
        doc.m_chosenHeating.push_back(COILMULTIRESULT());
    }
    return position;
}

void OfferWorkbookTest::addLine(int position, const QString& accessory, int quantity, double price)
{
    // Coil id and version follow the same rule as in addPosition. The position need not exist, so
    // a test can add a line that belongs to no model.
    AccessoriModelli line;
    line.m_nPosition = position;
    line.m_nCoilId = 100 + position;
    line.m_nVersionId = 1;
    line.m_nModelQuantity = 1;
    line.m_nAccessoryQuantity = int16_t(quantity);
    line.m_strAccessoryText = accessory;
    line.m_strDescription = QStringLiteral("Descrizione di ") + accessory;
    line.m_dPrice = price;
    doc.m_accessoryLines.push_back(line);
}

QString OfferWorkbookTest::outputPath() const
{
    // The name repeats the constructor's offer number, so it does not follow a test that changes
    // the number or the output folder.
    return workspace.filePath(QStringLiteral("EXCEL/24-117-Offerta.xlsx"));
}

QString OfferWorkbookTest::write()
{
    return offer::WriteOfferWorkbook(doc, &product, folders);
}

QJsonArray OfferWorkbookTest::writtenSheets() const
{
    EXPECT_TRUE(QFile::exists(outputPath()));
    EXPECT_EQ(OfficePackageProblems(outputPath()), QString());
    return ReadXlsxWithPython(outputPath())[QStringLiteral("sheets")].toArray();
}

QJsonValue OfferWorkbookTest::cell(const QJsonValue& sheet, int row, int column)
{
    // A missing cell comes out as undefined, which tells it apart from a cell with empty text;
    // text() turns both into an empty string.
    return sheet[QStringLiteral("cells")][CellName(row, column)][QStringLiteral("value")];
}

QString OfferWorkbookTest::text(const QJsonValue& sheet, int row, int column)
{
    return cell(sheet, row, column).toString();
}

std::vector<int> OfferWorkbookTest::rowsHolding(const QJsonValue& sheet, const QString& wanted)
{
    std::vector<int> rows;
    const QJsonObject cells = sheet[QStringLiteral("cells")].toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        if (it.key().startsWith(QLatin1Char('C')) && it.value()[QStringLiteral("value")].toString() == wanted)
            rows.push_back(it.key().mid(1).toInt() - 1);
    }
    // The keys come in text order, where C130 stands before C25, so the rows are sorted as
    // numbers.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QStringList OfferWorkbookTest::messages() const
{
    return messageTexts(*services.messages);
}

} // namespace fcs::test
