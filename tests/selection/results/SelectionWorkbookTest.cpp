// The selection workbook written from the results page (button 1150 and hint 1234), read
// back by python3-openpyxl and checked by unzip and xmllint.
#include "ResultsPageFixture.h"

#include "DocumentHints.h"
#include "OfficeFileChecks.h"
#include "SampleImages.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QTableView>

namespace fcs::test {
namespace {

// The cell name of a 0-based row and column (columns below 26).
QString cellName(int row, int column)
{
    return QChar(u'A' + column) + QString::number(row + 1);
}

class SelectionWorkbookTest : public ResultsPageTest {
protected:
    SelectionWorkbookTest() { writeLogo(); }

    void writeLogo() { workspace.writeFile(QStringLiteral("BMP/logo_tarvesa.jpg"), SampleImage("JPEG", 60, 20)); }

    void pressExport() { results().controlAs<QAbstractButton>(1150)->click(); }

    // The sheets of the written workbook as openpyxl reads them; the package checked first.
    QJsonArray readWorkbook(const QString& path) const
    {
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
        EXPECT_EQ(OfficePackageProblems(path), QString());
        return ReadXlsxWithPython(path)[QStringLiteral("sheets")].toArray();
    }
    QString defaultPath() const { return workspace.filePath(QStringLiteral("selection.xlsx")); }

    static QJsonValue cell(const QJsonValue& sheet, int row, int column)
    {
        return sheet[QStringLiteral("cells")][cellName(row, column)];
    }
    static QString text(const QJsonValue& sheet, int row, int column)
    {
        const QJsonValue c = cell(sheet, row, column);
        EXPECT_EQ(c[QStringLiteral("type")].toString(), QStringLiteral("s")) << cellName(row, column).toStdString();
        return c[QStringLiteral("value")].toString();
    }
    static double number(const QJsonValue& sheet, int row, int column)
    {
        const QJsonValue c = cell(sheet, row, column);
        EXPECT_EQ(c[QStringLiteral("type")].toString(), QStringLiteral("n")) << cellName(row, column).toStdString();
        return c[QStringLiteral("value")].toDouble();
    }
    static bool empty(const QJsonValue& sheet, int row, int column) { return cell(sheet, row, column).isUndefined(); }
};

TEST_F(SelectionWorkbookTest, BothSheetsHoldTheirConditionsHeadersAndRowsInTheOrderAdded)
{
    doc().m_dSummerAirTemp = 26.5;
    doc().m_dSummerHumidity = 52.5;   // halves go away from zero
    doc().m_dWinterHumidity = 47.5;   // not rounded
    doc().m_nPipes = 4;
    doc().m_nSpeedMode = 1;
    doc().m_bPressureSelectable = true;
    doc().m_dExternalPressure = 35;
    doc().m_bHideFilters = false;
    doc().m_nFilterG4 = 1;
    doc().m_nFilterF6 = 0;
    doc().m_nPlenum = 2;
    calculateArvena();
    // Sorted by price on screen; the sheet keeps the order the rows were added.
    emit summer().table()->horizontalHeader()->sectionClicked(21);
    pressExport();

    EXPECT_EQ(services.opener->opened, QStringList{defaultPath()});
    EXPECT_TRUE(messageTexts().isEmpty());
    const QJsonArray sheets = readWorkbook(defaultPath());
    ASSERT_EQ(sheets.size(), 2);
    const QJsonValue s = sheets[0], w = sheets[1];
    EXPECT_EQ(s[QStringLiteral("name")].toString(), QStringLiteral("Selezione estiva"));
    EXPECT_EQ(w[QStringLiteral("name")].toString(), QStringLiteral("Verifica invernale"));

    for (const QJsonValue& sheet : {s, w}) {
        const QJsonArray pictures = sheet[QStringLiteral("pictures")].toArray();
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_EQ(pictures[0][QStringLiteral("row")].toInt(), 0);
        EXPECT_EQ(pictures[0][QStringLiteral("col")].toInt(), 1);
        EXPECT_GT(pictures[0][QStringLiteral("image_bytes")].toInt(), 0);
        const QJsonValue widths = sheet[QStringLiteral("widths")][QStringLiteral("B")];   // columns B to M
        EXPECT_EQ(widths[QStringLiteral("width")].toDouble(), 11.0);
        EXPECT_EQ(widths[QStringLiteral("min")].toInt(), 2);
        EXPECT_EQ(widths[QStringLiteral("max")].toInt(), 13);
        EXPECT_EQ(sheet[QStringLiteral("heights")][QStringLiteral("6")].toDouble(), 30.0);
        EXPECT_EQ(text(sheet, 10, 1), QStringLiteral("Denominazione"));
        EXPECT_EQ(text(sheet, 10, 2), QStringLiteral("Velocità"));
        EXPECT_EQ(text(sheet, 10, 13), QStringLiteral("Prezzo €"));
        EXPECT_EQ(text(sheet, 10, 17), QStringLiteral("Potenza sonora mandata dB(A)"));
        EXPECT_EQ(text(sheet, 5, 5), QStringLiteral("Numero tubi"));
        EXPECT_EQ(number(sheet, 6, 5), 4.0);
        EXPECT_EQ(number(sheet, 6, 6), 1.0);
        EXPECT_EQ(text(sheet, 6, 4), QStringLiteral("VM"));
    }

    // Summer conditions, every flag on.
    EXPECT_EQ(text(s, 4, 1), QStringLiteral("Dati di selezione estiva"));
    EXPECT_EQ(text(s, 5, 1), QStringLiteral("Temperatura estiva"));
    EXPECT_EQ(number(s, 6, 1), 26.5);
    EXPECT_EQ(number(s, 6, 2), 53.0);
    EXPECT_EQ(number(s, 6, 3), 7.0);
    EXPECT_EQ(text(s, 5, 7), QStringLiteral("Temperatura uscita acqua"));
    EXPECT_EQ(number(s, 6, 7), 12.0);
    EXPECT_EQ(text(s, 5, 8), QStringLiteral("Pressione esterna Pa"));
    EXPECT_EQ(number(s, 6, 8), 35.0);
    EXPECT_EQ(text(s, 5, 9), QStringLiteral("Filtro G4"));
    EXPECT_EQ(number(s, 6, 9), 1.0);
    EXPECT_EQ(number(s, 6, 10), 0.0);
    EXPECT_EQ(text(s, 5, 11), QStringLiteral("Plenum"));
    EXPECT_EQ(number(s, 6, 11), 2.0);

    // Winter conditions: seven columns.
    EXPECT_EQ(text(w, 4, 1), QStringLiteral("Dati di selezione invernale"));
    EXPECT_EQ(text(w, 5, 1), QStringLiteral("Temperatura invernale"));
    EXPECT_EQ(number(w, 6, 1), 20.0);
    EXPECT_EQ(number(w, 6, 2), 47.5);
    EXPECT_EQ(number(w, 6, 3), 50.0);
    EXPECT_EQ(number(w, 6, 7), 40.0);
    for (int column = 8; column <= 11; ++column)
        EXPECT_TRUE(empty(w, 5, column) && empty(w, 6, column)) << column;

    // Summer rows in the order of the document's result list, typed as the grid holds them.
    const std::pair<const char*, const char*> summerRows[] = {
        {"ARV 25 3R", "2 (med.)"}, {"ARV 15 3R", "3 (max.)"}, {"ARV 15 3R", "1 (min.)"},
        {"ARV 25 3R", "1 (min.)"}, {"ARV 15 3R", "2 (med.)"},
    };
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(text(s, 11 + k, 1), QString::fromUtf8(summerRows[k].first)) << k;
        EXPECT_EQ(text(s, 11 + k, 2), QString::fromUtf8(summerRows[k].second)) << k;
        EXPECT_TRUE(empty(s, 11 + k, 3)) << k;
        const fw::GridRow& row = *summer().GetRow(k);
        for (int column : {4, 5, 6, 7, 8, 9, 10, 11, 12})
            EXPECT_DOUBLE_EQ(number(s, 11 + k, column), row.GetValue(column).toDouble()) << k << " " << column;
        EXPECT_DOUBLE_EQ(number(s, 11 + k, 13), row.GetValue(21).toDouble()) << k;
        for (int column = 14; column <= 17; ++column)
            EXPECT_TRUE(empty(s, 11 + k, column)) << k << " " << column;
    }
    EXPECT_TRUE(empty(s, 16, 1));
    EXPECT_DOUBLE_EQ(number(s, 11, 4), 12.125);
    EXPECT_DOUBLE_EQ(number(s, 11, 13), 521.13);   // the price as the grid shows it

    const std::pair<const char*, const char*> winterRows[] = {
        {"ARV 15 3R", "1 (min.)"}, {"ARV 25 3R", "2 (med.)"}, {"ARV 15 3R", "2 (med.)"}, {"ARV 25 3R", "1 (min.)"},
    };
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(text(w, 11 + k, 1), QString::fromUtf8(winterRows[k].first)) << k;
        EXPECT_EQ(text(w, 11 + k, 2), QString::fromUtf8(winterRows[k].second)) << k;
    }
    EXPECT_TRUE(empty(w, 15, 1));
}

TEST_F(SelectionWorkbookTest, FlagsOffLeaveTheirColumnsEmptyAndACurveSeriesFillsItsFourColumns)
{
    doc().m_bPressureSelectable = false;
    doc().m_bHideFilters = true;
    doc().m_dSummerHumidity = 49.4;
    doc().m_nCurveSeries = 1;
    auto record = ResultRecord({"CDR 10 V 3R", 311, 311, 31, 3, -1});
    record.SetDouble(78, 4.46);   // a control voltage in place of the speed
    coolingDone({{"CDR 10 V 3R", record}});
    heatingDone({});
    doc().UpdateAllViews(nullptr, HINT_EXPORT_EXCEL);

    const QJsonArray sheets = readWorkbook(defaultPath());
    ASSERT_EQ(sheets.size(), 2);
    const QJsonValue s = sheets[0];
    EXPECT_EQ(number(s, 6, 2), 49.0);
    for (int column = 8; column <= 11; ++column)
        EXPECT_TRUE(empty(s, 5, column) && empty(s, 6, column)) << column;
    EXPECT_EQ(number(s, 6, 7), 12.0);
    EXPECT_DOUBLE_EQ(number(s, 11, 2), 4.5);
    const fw::GridRow& row = *summer().GetRow(0);
    for (int column = 14; column <= 17; ++column)
        EXPECT_DOUBLE_EQ(number(s, 11, column), row.GetValue(column + 3).toDouble()) << column;
    EXPECT_TRUE(empty(s, 12, 1));
    // An empty winter grid: the headers only.
    EXPECT_EQ(text(sheets[1], 10, 1), QStringLiteral("Denominazione"));
    EXPECT_TRUE(empty(sheets[1], 11, 1));
}

TEST_F(SelectionWorkbookTest, TheFileGoesIntoTheExcelFolderAndASecondRunReplacesItWithoutAsking)
{
    reportPath = QStringLiteral("Documenti\\EXCEL\\");
    QDir(workspace.path()).mkpath(QStringLiteral("Documenti/EXCEL"));
    const QString path = workspace.filePath(QStringLiteral("Documenti/EXCEL/selection.xlsx"));
    calculateArvena();
    pressExport();
    EXPECT_EQ(text(readWorkbook(path)[0], 11, 1), QStringLiteral("ARV 25 3R"));

    coolingDone({{"ARV 15 3R", 111, 111, 11, 1, 0}});
    pressExport();
    const QJsonValue s = readWorkbook(path)[0];
    EXPECT_EQ(text(s, 11, 1), QStringLiteral("ARV 15 3R"));
    EXPECT_TRUE(empty(s, 12, 1));
    EXPECT_EQ(services.opener->opened, (QStringList{path, path}));
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_FALSE(QFile::exists(defaultPath()));
}

TEST_F(SelectionWorkbookTest, AMissingLogoOrFolderIsReportedAndNothingIsWrittenOrOpened)
{
    calculateArvena();
    reportPath = QStringLiteral("nowhere\\");
    pressExport();
    EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Error writing Excel file")});
    EXPECT_FALSE(QFile::exists(workspace.filePath(QStringLiteral("nowhere"))));

    // The old file stays as it was when the logo is missing.
    reportPath.clear();
    QFile::remove(workspace.filePath(QStringLiteral("BMP/logo_tarvesa.jpg")));
    workspace.writeFile(QStringLiteral("selection.xlsx"), "earlier");
    pressExport();
    EXPECT_EQ(messageTexts(),
              (QStringList{QStringLiteral("Error writing Excel file"), QStringLiteral("File not found!")}));
    QFile earlier(defaultPath());
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("earlier"));
    EXPECT_TRUE(services.opener->opened.isEmpty());
}

} // namespace
} // namespace fcs::test
