// The selection document: a new selection, opening and saving through the framework's
// document steps, refusing a damaged file without touching the open selection.
#include "CMIRANTUDoc.h"
#include "RecordingServices.h"
#include "TempWorkspace.h"

#include <gtest/gtest.h>

namespace {

// The fixed time makes the stored offer date predictable: days count from 30 December 1899, and
// 18:00 is 0.75 of a day.
const QDateTime kNow(QDate(2026, 12, 17), QTime(18, 0));   // 46373.75

class SelectionDocument : public ::testing::Test {
protected:
    // The body runs after the members are constructed, so the clock is set once the recording
    // services exist.
    SelectionDocument() { fw::services().setClock(std::make_unique<fcs::test::FixedClock>(kNow)); }

    fcs::test::TempWorkspace workspace;
    fcs::test::ScopedRecordingServices services;
};

TEST_F(SelectionDocument, NewDocumentFileHasTheValuesOfANewSelection)
{
    CMIRANTUDoc doc;
    // These are the values before OnNewDocument, which then sets the offer number to "1" and the
    // date to the clock's time.
    EXPECT_EQ(doc.m_strOfferNumber, QString());   // constructed: texts empty, date 0.0 valid
    EXPECT_EQ(doc.m_offerDate, fw::OleDateTime{});
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.IsModified());

    const QString path = workspace.filePath("new.sel");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // The fixed fields end at 346, and six empty arrays add a two-byte count each: 346 + 12 = 358.
    // The size is asserted first because the offsets below hold only for this layout, in which the
    // offer number is the one text that is not empty.
    ASSERT_EQ(bytes.size(), 358);
    EXPECT_EQ(bytes.left(20).toHex(' '), QByteArray("01 00 00 00 01 00 00 00 ff fe ff 00 ff fe ff 00 ff fe ff 00"));
    // Two integers (8 bytes) and three empty texts (12 bytes) come before, so field 6 starts at
    // 20.
    EXPECT_EQ(bytes.mid(20, 16).toHex(), QByteArray("0000000000209c40" "0000000000000000"));   // 1800.0, 0.0
    EXPECT_EQ(bytes.mid(36, 20).toHex(), QByteArray("ffffffff" "ffffffff" "ffffffff" "ffffffff" "00000000"));
    EXPECT_EQ(bytes.mid(64, 4).toHex(), QByteArray("01000000"));             // pipes index
    EXPECT_EQ(bytes.mid(68, 8).toHex(), QByteArray("0000000000003b40"));     // 27.0
    EXPECT_EQ(bytes.mid(232, 1).toHex(), QByteArray("01"));                  // winter and summer
    // A date is a four-byte status followed by the days as a double, 12 bytes together.
    EXPECT_EQ(bytes.mid(287, 12).toHex(), QByteArray("00000000" "00000000b8a4e640"));   // valid, 46373.75
    EXPECT_EQ(bytes.mid(299, 13).toHex(), QByteArray("fffeff00" "fffeff00" "fffeff00" "00"));
    EXPECT_EQ(bytes.mid(316, 4).toHex(), QByteArray("01000000"));            // version id
    EXPECT_EQ(bytes.mid(340, 6).toHex(), QByteArray("fffeff013100"));        // offer number "1"
    EXPECT_EQ(bytes.mid(346).toHex(), QByteArray("000000000000000000000000"));

    // The whole file, field by field with the value of a new selection.
    const QByteArray expected = QByteArray::fromHex(
        "01000000" "01000000" "fffeff00" "fffeff00" "fffeff00"                     //  1-5
        "0000000000209c40" "0000000000000000"                                       //  6-7: 1800.0, 0.0
        "ffffffff" "ffffffff" "ffffffff" "ffffffff" "00000000"                     //  8-12
        "0000000000000000" "01000000"                                               // 13-14
        "0000000000003b40" "0000000000003340" "0000000000003440" "0000000000005440" // 15-18: 27, 19, 20, 80
        "0000000000004940" "0000000000004440" "0000000000001c40" "0000000000002840" // 19-22: 50, 40, 7, 12
        "ffffffff" "0000000000003440" "00000000"                                    // 23-25: -1, 20.0, 0
        "48e17a14ae47f33f" "48e17a14ae47f33f" "0000000000000000"                    // 26-28: 1.205, 1.205, 0.0
        "00000000" "00000000" "00000000" "01000000"                                 // 29-32
        "00000000" "00000000" "00000000" "00000000"                                 // 33-36
        "0000000000000000" "0000000000000000" "0000000000000000"                    // 37-39
        "02000000" "01" "fffeff00"                                                  // 40-42
        "0000000000000000" "0000000000000000" "0000000000000000"                    // 43-45
        "0000000000000000" "0000000000000000" "0000000000000000"                    // 46-48
        "0000" "00000000" "00000000b8a4e640"                                        // 49-50
        "fffeff00" "fffeff00" "fffeff00" "00" "fffeff00"                           // 51-55
        "01000000" "00000000" "00000000" "00000000" "00000000" "00000000"          // 56-61
        "fffeff013100"                                                              // 62
        "0000" "0000" "0000" "0000" "0000" "0000");                                 // six empty arrays
    // The checks above name single fields when they fail; this one also covers the bytes between
    // them. Both sides are printed as spaced hex so that a difference can be located.
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
    EXPECT_TRUE(services.messages->shown.empty());
}

TEST_F(SelectionDocument, SaveAndReopenKeepsStoredMembersAndResetsTheOthers)
{
    CMIRANTUDoc source;
    ASSERT_TRUE(source.OnNewDocument());
    source.m_dMinCapacity = 2.5;
    source.m_strCustomer = QStringLiteral("Rossi");
    source.m_chosenNames = {QStringLiteral("FC 10 V")};
    source.m_chosenCooling.resize(1);
    // Position 0 is a real value and must not come back as missing.
    source.m_chosenCooling[0].SetInt(97, 0);
    source.m_chosenHeating.resize(1);   // a chosen model without heating record
    // Heating names and results are filled here to show that saving leaves them out: after
    // opening, both are empty.
    source.m_heatingNames = {QStringLiteral("H")};
    source.m_heatingResults.resize(1);
    source.SetModifiedFlag();
    const QString path = workspace.filePath("a.sel");
    ASSERT_TRUE(source.OnSaveDocument(path));
    EXPECT_FALSE(source.IsModified());
    EXPECT_EQ(source.GetPathName(), path);

    CMIRANTUDoc reopened;
    // The members set here are not in the file. Opening has to reset them, or values of the
    // previously open selection would leak into the new one.
    reopened.m_strSeriesPicture = QStringLiteral("pic.bmp");   // not stored: back to its initial value
    reopened.m_nSummerHumidityMode = 0;
    reopened.m_bVoltageSeries = true;
    reopened.SetModifiedFlag();
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_FALSE(reopened.IsModified());
    EXPECT_EQ(reopened.GetPathName(), path);
    EXPECT_EQ(reopened.m_dMinCapacity, 2.5);
    EXPECT_EQ(reopened.m_strCustomer, QStringLiteral("Rossi"));
    EXPECT_EQ(reopened.m_strOfferNumber, QStringLiteral("1"));
    EXPECT_EQ(reopened.m_offerDate, source.m_offerDate);
    EXPECT_EQ(reopened.m_chosenNames, source.m_chosenNames);
    // at() throws if the array came back empty, so a lost record fails the test instead of reading
    // out of bounds.
    EXPECT_EQ(reopened.m_chosenCooling.at(0).GetInt(97), 0);
    EXPECT_TRUE(reopened.m_chosenHeating.at(0).IsMissing(0));
    EXPECT_TRUE(reopened.m_chosenHeating.at(0).IsMissing(25));
    EXPECT_TRUE(reopened.m_heatingNames.isEmpty());
    EXPECT_TRUE(reopened.m_heatingResults.empty());
    EXPECT_EQ(reopened.m_strSeriesPicture, QString());
    EXPECT_EQ(reopened.m_nSummerHumidityMode, 2);
    EXPECT_FALSE(reopened.m_bVoltageSeries);
    EXPECT_TRUE(services.messages->shown.empty());
}

// The function gets the bytes of a valid file and returns the damaged ones. It is a plain function
// pointer, so the lambdas in the list below cannot capture anything.
struct DamagedCase {
    const char* name;
    QByteArray (*damage)(const QByteArray& good);
};

// Combines the fixture's workspace and recorder with one damage case per test.
class DamagedFile : public SelectionDocument, public ::testing::WithParamInterface<DamagedCase> {};

// Opening is all or nothing: a file that fails anywhere, even at its last byte, must leave
// contents, path name and modified flag as they were.
TEST_P(DamagedFile, IsRefusedWithAMessageAndTheOpenSelectionStaysAsItWas)
{
    CMIRANTUDoc good;
    ASSERT_TRUE(good.OnNewDocument());
    const QString goodPath = workspace.filePath("good.sel");
    ASSERT_TRUE(good.OnSaveDocument(goodPath));
    QFile goodFile(goodPath);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    const QString badPath = workspace.writeFile("bad.sel", GetParam().damage(goodFile.readAll()));

    CMIRANTUDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // These values differ from those of the file on disk, so a partly applied load would be seen.
    doc.m_strCustomer = QStringLiteral("kept");
    doc.m_chosenNames = {QStringLiteral("kept")};
    doc.m_heatingResults.resize(3);
    doc.SetPathName(workspace.filePath("current.sel"));
    doc.SetModifiedFlag();

    EXPECT_FALSE(doc.OnOpenDocument(badPath));
    // Asserted before the first message is accessed, since indexing an empty list would be
    // undefined.
    ASSERT_EQ(services.messages->shown.size(), 1u);
    EXPECT_TRUE(services.messages->shown[0].text.contains(badPath));
    EXPECT_EQ(doc.m_strCustomer, QStringLiteral("kept"));
    EXPECT_EQ(doc.m_chosenNames, QStringList{QStringLiteral("kept")});
    // Heating results are not stored in the file, so this shows that the reset of such members
    // also waits until the file has been read successfully.
    EXPECT_EQ(doc.m_heatingResults.size(), 3u);
    EXPECT_EQ(doc.m_strOfferNumber, QStringLiteral("1"));
    EXPECT_EQ(doc.GetPathName(), workspace.filePath("current.sel"));
    EXPECT_TRUE(doc.IsModified());
}

// The cases fail at different places: at the first byte, at the last byte, at the first array
// count and in the first text. The count after offset 346 is ffff, which announces a 32-bit count,
// then 0x00100000, so 1048576 accessory lines are claimed with no byte following.
INSTANTIATE_TEST_SUITE_P(Files, DamagedFile, ::testing::Values(
    DamagedCase{"empty", [](const QByteArray&) { return QByteArray(); }},
    DamagedCase{"truncated", [](const QByteArray& good) { return good.left(good.size() - 1); }},
    DamagedCase{"count_beyond_file",
                [](const QByteArray& good) { return good.left(346) + QByteArray::fromHex("ffff00001000"); }},
    DamagedCase{"marker_out_of_place", [](const QByteArray& good) {
                    // Offset 8 is the first text. After its marker the length byte ff announces a
                    // 16-bit length, but the marker's own fe ff stands there. The rest of the file
                    // follows unchanged from offset 12.
                    return good.left(8) + QByteArray::fromHex("fffeff" "ff" "feff") + good.mid(12);
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionDocument, UnreadableAndUnwritablePathsAreFailures)
{
    CMIRANTUDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_strCustomer = QStringLiteral("kept");
    doc.SetModifiedFlag();

    // The message has to name the file that could not be opened.
    EXPECT_FALSE(doc.OnOpenDocument(workspace.filePath("absent.sel")));
    ASSERT_EQ(services.messages->shown.size(), 1u);
    EXPECT_TRUE(services.messages->shown[0].text.contains("absent.sel"));

    EXPECT_FALSE(doc.OnSaveDocument(workspace.filePath("no-such-folder/a.sel")));
    // The count is still the 1 left by the failed opening, so the failed save has added no message
    // of its own.
    EXPECT_EQ(services.messages->shown.size(), 1u);   // the framework's save step reports it
    EXPECT_EQ(doc.m_strCustomer, QStringLiteral("kept"));
    // A failed save must keep the modified flag, otherwise the user could close the document and
    // lose the changes, and it must not adopt the path it could not write.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().isEmpty());
}

TEST_F(SelectionDocument, NewDocumentResetsTheOfferAndTheChosenModels)
{
    CMIRANTUDoc doc;
    // The members are set on a document that was only constructed, so the reset has to come from
    // the OnNewDocument call below.
    doc.m_strReference = QStringLiteral("ref");
    doc.m_dDiscount3 = 5.0;
    doc.m_wNetPrice = 1;
    doc.m_bPricesComputed = true;
    doc.m_chosenCooling.resize(2);
    doc.m_chosenNames = {QStringLiteral("x")};
    doc.m_accessoryLines.resize(1);
    doc.m_nCurveSeries = 1;
    doc.m_bPipesFixed = true;
    // The minimum capacity survives, so a new selection started after another one keeps the
    // conditions already entered.
    doc.m_dMinCapacity = 3.0;   // design conditions are left alone
    doc.SetModifiedFlag();

    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_strReference, QString());
    EXPECT_EQ(doc.m_dDiscount3, 0.0);
    EXPECT_EQ(doc.m_wNetPrice, 0);
    EXPECT_FALSE(doc.m_bPricesComputed);
    EXPECT_TRUE(doc.m_chosenCooling.empty());
    EXPECT_TRUE(doc.m_chosenNames.isEmpty());
    EXPECT_TRUE(doc.m_accessoryLines.empty());
    EXPECT_EQ(doc.m_nCurveSeries, 0);
    EXPECT_FALSE(doc.m_bPipesFixed);
    EXPECT_EQ(doc.m_dMinCapacity, 3.0);
    // The date is taken from the service clock, which the fixture has fixed, and not from the
    // system time.
    EXPECT_EQ(doc.m_offerDate, fw::OleDateTime::fromDateTime(kNow));
    EXPECT_EQ(doc.m_strOfferNumber, QStringLiteral("1"));
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
