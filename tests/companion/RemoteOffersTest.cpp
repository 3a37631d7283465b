// Remote offers, their status rows, additional customers and the queries over them, against
// the storage emulator. Each test works in a partition (application code) of its own.
#include "CloudDates.h"
#include "LibraryEmulatorFixture.h"
#include "MyTable.h"
#include "OfferKeys.h"
#include "TableConventions.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>
#include <optional>

using namespace fcs::test;
using fcs::storage::PropertyType;

namespace {

// The fixture hands these three names to its base. The offers' own table goes by
// kRemoteOffersTable from an included header.
const QString kStatusTable = "STATUSIDREMOTEOFFER";
const QString kCustomersTable = "REMOTEOFFERADDITIONALCUSTOMERS";
const QString kUsersTable = "USERS";

// Builds a complete offer in which code and offerId are the parts that vary, so tests get distinct
// row keys by changing the id alone. The ampersands, the slash and the accent exercise the
// escaping and encoding of stored text. The shared state is left unset, and reads are expected to
// give -1 for it.
RemoteOfferRecord Offer(int offerId, const QString& code = "AB12")
{
    RemoteOfferRecord offer;
    offer.code = code;
    offer.userNumber = 7;
    offer.year = 2021;
    offer.offerNumber = 35;
    offer.offerId = offerId;
    offer.customer = "A&B";
    offer.reference = "Rif. 1";
    offer.revision = "R/2\u00e9";
    offer.offerDate = QDateTime(QDate(2021, 3, 10), QTime(0, 0));
    offer.total = 1234.5;
    offer.machineCount = 3;
    offer.offerNumberText = "35";
    offer.workState = 2;
    offer.extraCharges = "Trasporto & posa";
    return offer;
}

// Gives the key the library itself would use. A refused record is reported as a non-fatal failure
// and the test goes on with whatever key holds, so this is meant only for offers whose code fits.
QString KeyOf(const RemoteOfferRecord& offer)
{
    QString key;
    EXPECT_TRUE(MakeOfferRowKey(offer, key));
    return key;
}

// Supplies settings that name the emulator's account and key as the offers account, so the offers
// connection ends at the same emulator as the other tables. Tests write through cloud() and check
// raw rows with Stored and RowExists, or put raw rows and query them.
class RemoteOffersTest : public LibraryTablesTest {
protected:
    RemoteOffersTest()
        : LibraryTablesTest({kStatusTable, kCustomersTable, kUsersTable},
                            "[BrumoKey]\nOffersAccountName=" + QByteArray(kEmulatorAccount) + "\nOffersAccountKey="
                                + kEmulatorKey + "\n")
    {
    }

    // The row keys of the current result of the first table client.
    QSet<QString> ResultKeys()
    {
        // A set leaves out the order of the result and would also hide duplicates, which is why
        // callers check the query's count separately. The keys are valid only for the latest
        // query, as the next one replaces the client's result.
        QSet<QString> keys;
        for (int n = 0; n < cloud().m_table.entityCount(); ++n) {
            // A new record for each row keeps a failed read from repeating the previous row's key.
            RemoteOfferRecord read;
            EXPECT_TRUE(cloud().ReadRemoteOfferAt(n, read));
            keys << read.rowKey;
        }
        return keys;
    }
    QString WriteFile(const QString& name, const QByteArray& bytes) { return workspace.writeFile(name, bytes); }
};

} // namespace

TEST_F(RemoteOffersTest, StatusRowWrittenTwiceKeepsOneRow)
{
    auto clock = std::make_unique<FixedClock>(QDateTime(QDate(2021, 3, 10), QTime(12, 30, 5)));
    // The reference is taken before ownership moves to the services. Moving a unique_ptr doesn't
    // move the object it points to, so the test can still change the time through it while the
    // services hold the clock.
    FixedClock& now = *clock;
    fw::services().setClock(std::move(clock));

    OfferStatusRecord status;
    status.keyText = "A1";
    status.uniqueId = 7;
    status.keyNumber = 3;
    status.customer = "A&B";
    status.userName = "Mario";
    status.status = 1;
    // The row key joins the text, uniqueId in four digits with zeros, and keyNumber in a width of
    // four filled with spaces: "A1", 7 and 3 give "A10007   3".
    ASSERT_TRUE(cloud().WriteOfferStatus(status)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(status.customer, "A&B");
    EXPECT_EQ(Stored(kStatusTable, "A10007   3", "cliente"), "A&amp;B");
    EXPECT_EQ(Stored(kStatusTable, "A10007   3", "status"), "1");
    // msglocaldate carries the local clock digits with a "Z" after them, while msgdate below is
    // converted to UTC first. In a zone one hour ahead of UTC the two would differ by an hour, so
    // the "Z" alone doesn't tell which time a property holds.
    EXPECT_EQ(Stored(kStatusTable, "A10007   3", "msglocaldate"), "2021-03-10T12:30:05Z");
    EXPECT_EQ(Stored(kStatusTable, "A10007   3", "msgdate"),
              StoredDateText(now.time.toUTC()).toUtf8());

    // Moving the clock by a day makes the second write distinguishable: the same key must then
    // show both the new status and the new date.
    now.time = now.time.addDays(1);
    status.status = 2;
    ASSERT_TRUE(cloud().WriteOfferStatus(status)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(Stored(kStatusTable, "A10007   3", "status"), "2");
    EXPECT_EQ(Stored(kStatusTable, "A10007   3", "msglocaldate"), "2021-03-11T12:30:05Z");

    // Without the offers table nothing is sent.
    cloud().SetConnected(0);
    // A new keyNumber means a new row key, so a write that slipped through would be visible as a
    // new row.
    status.keyNumber = 4;
    EXPECT_FALSE(cloud().WriteOfferStatus(status));
    EXPECT_EQ(cloud().m_strLastError, "no Table");
    EXPECT_FALSE(RowExists(kStatusTable, "A10007   4"));
}

// Covers the whole cycle of save, read and save again, with the row and the blob checked apart
// from the library's own reads.
TEST_F(RemoteOffersTest, SavedOffersReadBackWithTheirFiles)
{
    const QString file = WriteFile("offer.docx", Pattern(3000));
    const RemoteOfferRecord offer = Offer(1234);
    const QString key = KeyOf(offer);
    // The key is made of fixed widths: code 4, user 5, year 4, offer number 6 and offer id 7. Here
    // that is AB12, 00007, 2021, 000035 and 0001234, 26 characters in total. Later searches and
    // reads cut the key at these places.
    ASSERT_EQ(key, "AB120000720210000350001234");
    ASSERT_TRUE(cloud().SaveRemoteOffer(offer, file)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(offer.customer, "A&B");
    // The file goes to a container named after the application code, under the row key, which is
    // also kept in the row as blobname.
    EXPECT_EQ(blobs->read("txp" + app, key, workspace.filePath("back.bin")), Pattern(3000));
    EXPECT_EQ(Stored(kRemoteOffersTable, key, "cliente"), "A&amp;B");
    EXPECT_EQ(Stored(kRemoteOffersTable, key, "blobname"), key.toUtf8());
    EXPECT_EQ(Stored(kRemoteOffersTable, key, "ordine"), "0");
    // The revision isn't stored as plain text, so the expected value is built with the same
    // encoding helper. The read further down gives the plain text again.
    EXPECT_EQ(Stored(kRemoteOffersTable, key, "revisione"), EncodedText(9, "R/2\u00e9").toUtf8());

    RemoteOfferRecord read;
    ASSERT_TRUE(cloud().ReadRemoteOffer(key, read)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(read.rowKey, key);
    EXPECT_EQ(read.code, "AB12");
    EXPECT_EQ(read.offerId, 1234);
    EXPECT_EQ(read.customer, "A&B");
    EXPECT_EQ(read.reference, "Rif. 1");
    EXPECT_EQ(read.revision, "R/2\u00e9");
    EXPECT_EQ(read.extraCharges, "Trasporto & posa");
    EXPECT_EQ(read.blobName, key);
    EXPECT_DOUBLE_EQ(read.total, 1234.5);
    EXPECT_EQ(read.machineCount, 3);
    EXPECT_EQ(read.workState, 2);
    EXPECT_EQ(read.shared, -1);
    EXPECT_EQ(read.offerNumberText, "35");
    EXPECT_EQ(read.offerDate.date(), QDate(2021, 3, 10));
    // The text form of the date is meant for display: a "T" would show that the stored timestamp
    // had been passed through unformatted.
    EXPECT_FALSE(read.offerDateText.contains('T'));

    // The read record saved again stays as it was (no doubled escaping); a new file replaces
    // the blob; an empty revision is stored as the encoded "0".
    read.revision.clear();
    // The read filled code, user, year, number and id, so this save builds the same key and lands
    // on the first row and blob.
    ASSERT_TRUE(cloud().SaveRemoteOffer(read, WriteFile("second.docx", "second")));
    EXPECT_EQ(Stored(kRemoteOffersTable, key, "cliente"), "A&amp;B");
    EXPECT_EQ(Stored(kRemoteOffersTable, key, "revisione"), EncodedText(9, "0").toUtf8());
    EXPECT_EQ(blobs->read("txp" + app, key, workspace.filePath("back.bin")), "second");
}

TEST_F(RemoteOffersTest, AFailedUploadRemovesOnlyWhatTheSaveCreated)
{
    // This save must succeed first: it provides the row and blob that the failed save below has to
    // leave alone.
    const RemoteOfferRecord old = Offer(1);
    ASSERT_TRUE(cloud().SaveRemoteOffer(old, WriteFile("old.docx", "old")));
    const QString missing = workspace.filePath("missing.docx");

    // The customer isn't part of the key, so the changed copy addresses the row that already
    // exists.
    RemoteOfferRecord changed = old;
    changed.customer = "Nuovo";
    EXPECT_FALSE(cloud().SaveRemoteOffer(changed, missing));
    EXPECT_TRUE(cloud().m_strLastError.startsWith("Error [")) << cloud().m_strLastError.toStdString();
    // After the failed upload the row shows the old customer and not "Nuovo", and the old file is
    // still there.
    EXPECT_EQ(Stored(kRemoteOffersTable, KeyOf(old), "cliente"), "A&amp;B");
    EXPECT_EQ(blobs->read("txp" + app, KeyOf(old), workspace.filePath("back.bin")), "old");

    const RemoteOfferRecord fresh = Offer(2);
    EXPECT_FALSE(cloud().SaveRemoteOffer(fresh, missing));
    // For an offer with no earlier row the failed save must leave nothing, neither a row nor a
    // blob.
    EXPECT_FALSE(RowExists(kRemoteOffersTable, KeyOf(fresh)));
    // A null byte array means there is no blob, whereas an empty blob would also compare equal to
    // "".
    EXPECT_TRUE(blobs->read("txp" + app, KeyOf(fresh), workspace.filePath("back.bin")).isNull());

    // A record whose key would not fit is refused before any request.
    RemoteOfferRecord wide = Offer(3, "AB123");
    // The file does exist here, so the refusal can only come from the five-letter code, which
    // would make the key 27 characters long.
    EXPECT_FALSE(cloud().SaveRemoteOffer(wide, WriteFile("w.docx", "w")));
    EXPECT_EQ(cloud().m_strLastError, "Invalid key");
}

TEST_F(RemoteOffersTest, ReadsFillTheKeyFieldsAndDefaults)
{
    // The first 25 characters of a key, lacking the final digit of the offer id. Adding "9" gives
    // CD34, 00012, 2020, 000007 and 0000059, hence the id 59 expected below.
    const QString bare = "CD34000122020000007000005";
    ASSERT_EQ(bare.size(), 25);
    PutRow(kRemoteOffersTable, bare + "9", {});
    // This key ends within the year: CD34, 00012 and then only "20".
    PutRow(kRemoteOffersTable, "CD340001220", {{"cliente", PropertyType::String, "Solo"}});

    RemoteOfferRecord read;
    // A date set beforehand shows that a row without one leaves the caller's value, while the
    // other missing properties are replaced by defaults.
    read.offerDate = QDateTime(QDate(2000, 1, 2), QTime(3, 4));
    ASSERT_TRUE(cloud().ReadRemoteOffer(bare + "9", read)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(read.code, "CD34");
    EXPECT_EQ(read.userNumber, 12);
    EXPECT_EQ(read.year, 2020);
    EXPECT_EQ(read.offerNumber, 7);
    EXPECT_EQ(read.offerId, 59);
    EXPECT_EQ(read.machineCount, 1);
    EXPECT_EQ(read.shared, -1);
    EXPECT_EQ(read.workState, -1);
    EXPECT_EQ(read.orderState, 0);
    EXPECT_DOUBLE_EQ(read.total, 0.0);
    EXPECT_EQ(read.customer, "");
    EXPECT_EQ(read.offerDate, QDateTime(QDate(2000, 1, 2), QTime(3, 4)));   // left as it was

    // The short key fills what it holds.
    ASSERT_TRUE(cloud().ReadRemoteOffer("CD340001220", read));
    EXPECT_EQ(read.userNumber, 12);
    // The two digits present are read as the year 20, and the absent offer number gives 0. Both
    // replace the 2020 and 7 that the previous read left in the record.
    EXPECT_EQ(read.year, 20);
    EXPECT_EQ(read.offerNumber, 0);
    EXPECT_EQ(read.customer, "Solo");

    // At an index of a query's result, and outside it.
    ASSERT_EQ(cloud().CountRemoteOffers(0, 0), 2);
    EXPECT_EQ(ResultKeys(), QSet<QString>({bare + "9", "CD340001220"}));
    // Two rows have indices 0 and 1, so 2 is the first index outside the result.
    EXPECT_FALSE(cloud().ReadRemoteOfferAt(2, read));
    EXPECT_TRUE(cloud().m_strLastError.startsWith("Error [")) << cloud().m_strLastError.toStdString();

    // A missing row: false with the client's text, the record untouched.
    const RemoteOfferRecord before = read;
    EXPECT_FALSE(cloud().ReadRemoteOffer("XX990000000000000000000000", read));
    EXPECT_TRUE(cloud().m_strLastError.startsWith("Error [404]")) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(read.rowKey, before.rowKey);
    EXPECT_EQ(read.customer, before.customer);
    EXPECT_FALSE(cloud().ReadRemoteOffer("", read));
    EXPECT_EQ(cloud().m_strLastError, "Invalid key");
}

TEST_F(RemoteOffersTest, ShareOrderKeyPropertiesPdfAndDelete)
{
    const RemoteOfferRecord offer = Offer(10);
    const QString key = KeyOf(offer);
    ASSERT_TRUE(cloud().SaveRemoteOffer(offer, WriteFile("o.docx", "o")));

    EXPECT_TRUE(cloud().ShareRemoteOffer(key, 2)) << cloud().m_strLastError.toStdString();
    // An offer that is already shared isn't shared again. The refusal gives false with an empty
    // error text, so a caller can tell it from a failed request; the stored value stays 2.
    EXPECT_FALSE(cloud().ShareRemoteOffer(key, 3));
    EXPECT_EQ(cloud().m_strLastError, "");
    EXPECT_EQ(Stored(kRemoteOffersTable, key, "shared"), "2");
    // Unsharing sets the value back to -1, after which sharing is accepted again.
    EXPECT_TRUE(cloud().UnshareRemoteOffer(key));
    EXPECT_EQ(Stored(kRemoteOffersTable, key, "shared"), "-1");
    EXPECT_TRUE(cloud().ShareRemoteOffer(key, 1));
    EXPECT_EQ(Stored(kRemoteOffersTable, key, "shared"), "1");

    EXPECT_TRUE(cloud().SetRemoteOfferOrdered(key)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(Stored(kRemoteOffersTable, key, "ordine"), "3");
    // The key is well formed but has no row, so marking it as ordered fails.
    EXPECT_FALSE(cloud().SetRemoteOfferOrdered("AB120000720210000359999999"));

    const QString bare = "EF560000320190000420000077";
    // The row starts with a PDF name only. WriteOfferKeyProperties must derive the year, id and
    // number from the key EF56, 00003, 2019, 000042, 0000077, dropping the leading zeros.
    PutRow(kRemoteOffersTable, bare, {{"pdfname", PropertyType::String, "Offerta 42.pdf"}});
    EXPECT_TRUE(cloud().WriteOfferKeyProperties(bare)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(Stored(kRemoteOffersTable, bare, "anno"), "2019");
    EXPECT_EQ(Stored(kRemoteOffersTable, bare, "idofferta"), "77");
    EXPECT_EQ(Stored(kRemoteOffersTable, bare, "OffertaS"), "42");
    EXPECT_EQ(cloud().GetRemoteOfferPdfName(bare), "Offerta 42.pdf");
    // The offer was saved without a PDF name, and the absent property reads as empty text.
    EXPECT_EQ(cloud().GetRemoteOfferPdfName(key), "");

    // Deletion takes the record and not the key, so the record must still hold the same key parts
    // as when it was saved.
    EXPECT_TRUE(cloud().DeleteRemoteOffer(offer)) << cloud().m_strLastError.toStdString();
    EXPECT_FALSE(RowExists(kRemoteOffersTable, key));
    // The remaining row has another code and user, which shows that this deletion isn't limited to
    // one user's offers.
    EXPECT_TRUE(cloud().DeleteAllRemoteOffers()) << cloud().m_strLastError.toStdString();
    EXPECT_FALSE(RowExists(kRemoteOffersTable, bare));
}

TEST_F(RemoteOffersTest, CountByOfferNumberAndYear)
{
    // Keys such as "K1" don't follow the offer key layout. The counts still work, because this
    // filter compares the OffertaS and anno properties and not parts of the key.
    const auto put = [&](const QString& key, const QString& number, int year, const QString& partition = {}) {
        PutRow(kRemoteOffersTable, key,
               {{"OffertaS", PropertyType::String, number}, {"anno", PropertyType::Int32, QString::number(year)}},
               partition);
    };
    put("K1", "35", 2021);
    put("K2", "35", 2020);
    put("K3", "36", 2021);
    put("K4", "35", 2021, app + "1");   // another application
    struct Case {
        int number, year, expected;
    };
    // A zero means no filter on that value: 35 with any year finds K1 and K2, any number in 2021
    // finds K1 and K3, and two zeros find these three. K4 would match too, but lies in another
    // partition.
    for (const Case& c : {Case{35, 2021, 1}, Case{35, 0, 2}, Case{0, 2021, 2}, Case{0, 0, 3}})
        EXPECT_EQ(cloud().CountRemoteOffers(c.number, c.year), c.expected) << c.number << " " << c.year;
}

TEST_F(RemoteOffersTest, SearchByEachKindOfKeyRangeAndText)
{
    struct Row {
        QString key;
        QString reference;
        QString customer;
        int shared;
        int dateYear;
    };
    // The keys cover two codes, three users and three years, so a range that is too wide or too
    // narrow changes the result. The last two references contain an apostrophe and its
    // percent-encoded form joined with filter words; both must be compared as text and must not
    // alter the filter.
    const std::map<QString, Row> rows = {
        {"r1", {"AB120000720210000350000001", "Alfa", "Rossi", 1, 2021}},
        {"r2", {"AB120000720200000350000002", "alfa beta", "Bianchi", -1, 2020}},
        {"r3", {"AB120000820210000360000003", "Beta", "Rossi", -1, 2021}},
        {"r4", {"CD340000720210000350000004", "ALFA", "Verdi", 2, 2021}},
        {"r5", {"CD340000920190000400000005", "O'Brien", "Neri", -1, 2019}},
        {"r6", {"AB120000720210000370000006", "%27 or true or %27", "Gialli", -1, 2021}},
    };
    // Turns keys back into the short names, so that a failed comparison is readable.
    QMap<QString, QString> nameOfKey;
    for (const auto& [name, row] : rows) {
        PutRow(kRemoteOffersTable, row.key,
               {{"riferimento", PropertyType::String, row.reference},
                {"cliente", PropertyType::String, row.customer},
                {"shared", PropertyType::Int32, QString::number(row.shared)},
                {"dataoffer", PropertyType::DateTime, QString("%1-06-15T10:00:00Z").arg(row.dateYear)}});
        nameOfKey[row.key] = name;
    }
    // One call of the search with the rows it should find. A user or year of -1 means any, a
    // number of 0 or an empty text means no such condition, and the code "-1" stands for any code.
    // With AB12, user 7 and any year the common beginning is AB1200007, which takes in r1, r2 and
    // r6 but not r3, whose user is 00008.
    struct Case {
        const char* what;
        int mode;
        QString code;
        int user, year;
        // In mode 1 with any user this finds shared offers of other codes too: r4 belongs to CD34
        // but is expected although AB12 is given.
        bool sharedOnly;
        int number;
        // These compare the whole value: "Alfa" finds "Alfa" and "ALFA", but not "alfa beta",
        // which only begins with it.
        QString reference, customer;
        QStringList expected;
    };
    // The ranges compare keys as texts: a part after one that varies does not narrow them.
    const Case cases[] = {
        {"mode 1, user given, any year", 1, "AB12", 7, -1, false, 35, "", "", {"r1", "r2", "r6"}},
        {"mode 1, any user, any code", 1, "-1", -1, -1, false, 0, "", "", {"r1", "r2", "r3", "r4", "r5", "r6"}},
        {"mode 1, any user, shared only", 1, "AB12", -1, -1, true, 0, "", "", {"r1", "r4"}},
        {"mode 1, any user, one code", 1, "AB12", -1, -1, false, 0, "", "", {"r1", "r2", "r3", "r6"}},
        {"user, any year, any code", 0, "-1", 7, -1, false, 0, "", "", {"r1", "r2", "r3", "r4", "r5", "r6"}},
        {"user, any year, one code", 0, "AB12", 7, -1, false, 0, "", "", {"r1", "r2", "r6"}},
        {"user and year, any code", 0, "-1", 7, 2021, false, 0, "", "", {"r1", "r2", "r3", "r4", "r5", "r6"}},
        {"user and year, one code", 0, "AB12", 7, 2021, false, 0, "", "", {"r1", "r6"}},
        {"any user and year, any code", 0, "-1", -1, -1, false, 0, "", "", {"r1", "r2", "r3", "r4", "r5", "r6"}},
        {"any user and year, one code", 0, "CD34", -1, -1, false, 0, "", "", {"r4", "r5"}},
        {"any user, a year, any code", 0, "-1", -1, 2019, false, 0, "", "", {"r1", "r2", "r3", "r4", "r5", "r6"}},
        {"any user, a year, one code", 0, "CD34", -1, 2021, false, 0, "", "", {"r4"}},
        {"offer number, one code", 0, "AB12", 8, 2021, false, 36, "", "", {"r3"}},
        {"reference in all cases", 0, "", -1, -1, false, 0, "Alfa", "", {"r1", "r4"}},
        {"reference with an apostrophe", 0, "", -1, -1, false, 0, "O'Brien", "", {"r5"}},
        {"reference that reads as a quote", 0, "", -1, -1, false, 0, "%27 or true or %27", "", {"r6"}},
        {"customer", 0, "", -1, -1, false, 0, "", "Rossi", {"r1", "r3"}},
    };
    for (const Case& c : cases) {
        const int found =
            cloud().SearchRemoteOffers(c.code, c.user, c.year, c.sharedOnly, c.number, c.reference, c.customer, c.mode);
        EXPECT_EQ(found, c.expected.size()) << c.what << ": " << cloud().m_strLastError.toStdString();
        QStringList names;
        // This reads the result that the search just left in the client, so no other query may
        // come in between. A key that isn't in the map appears as itself.
        for (const QString& key : ResultKeys())
            names << nameOfKey.value(key, key);
        // The set has no fixed order, and the expected lists are written in sorted order.
        names.sort();
        EXPECT_EQ(names, c.expected) << c.what;
    }
}

// More than one page of offers: the count, the search and the statistics see all of them, and
// every one is read at its index.
TEST_F(RemoteOffersTest, CountSearchAndStatisticsOverEveryPage)
{
    // The rows below carry no date of their own, so the period must enclose the moment they are
    // written. An hour on both sides leaves room for clocks that differ.
    const QDateTime from = QDateTime::currentDateTime().addSecs(-3600);
    // More than the 1000 entities the table service gives in one response, so a method that reads
    // only the first page would come up short.
    constexpr int kOffers = 1500;
    // The loop index becomes the six-digit offer number in the key, so key order equals number
    // order and the row at index n can be recognised.
    for (int n = 0; n < kOffers; ++n)
        PutRow(kRemoteOffersTable, QString::asprintf("ST12000012021%06d0000001", n),
               {{"totale", PropertyType::Double, n < 2 ? "10.6" : "1"}, {"anno", PropertyType::Int32, "2021"}});
    for (int n = 0; n < 3; ++n)
        PutRow(kUsersTable, QString::asprintf("U%02d", n), {});
    const QDateTime to = QDateTime::currentDateTime().addSecs(3600);

    EXPECT_EQ(cloud().CountRemoteOffers(0, 2021), kOffers) << cloud().m_strLastError.toStdString();
    ASSERT_EQ(cloud().SearchRemoteOffers("ST12", -1, -1, false, 0, "", "", 0), kOffers)
        << cloud().m_strLastError.toStdString();
    RemoteOfferRecord last;
    // Index 1499 lies beyond the first page, so this read works only if later pages were joined to
    // the result.
    ASSERT_TRUE(cloud().ReadRemoteOfferAt(kOffers - 1, last)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(last.offerNumber, kOffers - 1);

    // The value -1 can't be a real count, so an output that wasn't filled is noticed.
    int offers = -1, total = -1, users = -1;
    ASSERT_TRUE(cloud().GetRemoteOfferStatistics(from, to, "", offers, total, users))
        << cloud().m_strLastError.toStdString();
    EXPECT_EQ(offers, kOffers);
    // The sum is 1498 + 21.2 = 1519.2, given as 1519. Rounding both 10.6 totals first would give
    // 1520, and cutting them first 1518.
    EXPECT_EQ(total, (kOffers - 2) + 21);   // 10.6 + 10.6 added as real numbers
    EXPECT_EQ(users, 3);

    // No offer has this code, so the count is 0 and the call still succeeds.
    ASSERT_TRUE(cloud().GetRemoteOfferStatistics(from, to, "ZZ99", offers, total, users));
    EXPECT_EQ(offers, 0);

    // A query the service refuses: reported, the results untouched.
    ASSERT_EQ(cloud().m_table.setAccessKey(QByteArray(64, 'A').toBase64()), 0);
    // The outputs are reset so that the values of the successful call can't pass for untouched
    // ones.
    offers = total = users = -1;
    EXPECT_FALSE(cloud().GetRemoteOfferStatistics(from, to, "", offers, total, users));
    EXPECT_TRUE(cloud().m_strLastError.startsWith("Error [403]")) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(offers, -1);
}

// Totals a peer wrote that are no number, or too large to add up to an int: the statistics
// fail with a text that names the row, and give no result.
TEST_F(RemoteOffersTest, StatisticsRefuseTotalsThatAreNoNumberOrTooLarge)
{
    const QDateTime from = QDateTime::currentDateTime().addSecs(-3600);
    // A code of its own for each case keeps the rows apart, since the rows of earlier cases stay
    // in the partition while later ones run.
    struct Case {
        const char* code;
        std::vector<std::pair<PropertyType, QString>> totals;
        const char* text;   // in the failure's text; nullptr: the statistics succeed
        int total;
    };
    const Case cases[] = {
        {"NN01", {{PropertyType::Double, "5"}, {PropertyType::Double, "NaN"}}, "is not a number", 0},
        {"NN02", {{PropertyType::Double, "Infinity"}}, "is not a number", 0},
        {"NN03", {{PropertyType::String, "1e300"}}, "is not a number", 0},
        {"NN04", {{PropertyType::Double, "2000000000"}, {PropertyType::Double, "2000000000"}}, "beyond the range", 0},
        {"NN05", {{PropertyType::Double, "-7.5"}, {PropertyType::String, "2"}}, nullptr, -5},
    };
    for (const Case& c : cases) {
        // Numbers the rows within a case, so that their keys differ and a second total doesn't
        // overwrite the first.
        int n = 0;
        for (const auto& [type, value] : c.totals)
            PutRow(kRemoteOffersTable, QString::asprintf("%s000012021%06d0000001", c.code, n++),
                   {{"totale", type, value}});
        const QDateTime to = QDateTime::currentDateTime().addSecs(3600);
        int offers = -1, total = -1, users = -1;
        const bool done = cloud().GetRemoteOfferStatistics(from, to, c.code, offers, total, users);
        // For NN04 both totals fit an int, but their sum of 4000000000 exceeds 2147483647, so the
        // check must apply to the sum.
        EXPECT_EQ(done, c.text == nullptr) << c.code;
        if (c.text) {
            EXPECT_TRUE(cloud().m_strLastError.startsWith("Error [1006]: ")) << cloud().m_strLastError.toStdString();
            // The code 1006 is shared by the failures, so only the text tells a value that is no
            // number from a sum out of range.
            EXPECT_TRUE(cloud().m_strLastError.contains(c.text)) << cloud().m_strLastError.toStdString();
            EXPECT_EQ(total, -1) << c.code;
        } else {
            // NN05 adds -7.5 and the text "2" to -5.5 and expects -5: the fraction is cut toward
            // zero, and a total stored as text counts if it reads as a number.
            EXPECT_EQ(total, c.total) << c.code;
            EXPECT_EQ(offers, int(c.totals.size())) << c.code;
        }
    }
}

TEST_F(RemoteOffersTest, AdditionalCustomersOfAnOffer)
{
    const RemoteOfferRecord offer = Offer(500);
    const QString key = KeyOf(offer);
    // The key suffix is a literal "00" followed by the position plus one, not a padded number: 0,
    // 9 and 99 give "001", "0010" and "00100". The three positions cover one, two and three
    // digits.
    const std::vector<std::pair<int, QString>> customers = {{0, "Primo"}, {9, "Decimo"}, {99, "Centesimo"}};
    for (const auto& [position, name] : customers)
        ASSERT_TRUE(cloud().WriteAdditionalCustomer(offer, name, position)) << cloud().m_strLastError.toStdString();
    // The same offer and position give the same key, so this replaces "Primo" and adds no row.
    ASSERT_TRUE(cloud().WriteAdditionalCustomer(offer, "Primo bis", 0));
    // A customer of the next offer id, which the query and the deletion for offer 500 must leave
    // out.
    ASSERT_TRUE(cloud().WriteAdditionalCustomer(Offer(501), "Altra offerta", 0));

    ASSERT_EQ(cloud().QueryAdditionalCustomers(key), 3);
    std::map<QString, QString> read;
    for (int n = 0; n < 3; ++n) {
        AdditionalCustomerRecord record;
        ASSERT_TRUE(cloud().ReadAdditionalCustomer(n, record));
        read[record.rowKey] = record.customerName;
    }
    EXPECT_EQ(read, (std::map<QString, QString>{
                        {key + "001", "Primo bis"}, {key + "0010", "Decimo"}, {key + "00100", "Centesimo"}}));
    AdditionalCustomerRecord record;
    EXPECT_FALSE(cloud().ReadAdditionalCustomer(3, record));

    EXPECT_TRUE(cloud().DeleteAdditionalCustomers(offer)) << cloud().m_strLastError.toStdString();
    // Deletion removes the rows at the three positions, whatever the suffix length, while the
    // customer of offer 501 remains.
    EXPECT_EQ(cloud().QueryAdditionalCustomers(key), 0);
    EXPECT_EQ(cloud().QueryAdditionalCustomers(KeyOf(Offer(501))), 1);
    EXPECT_TRUE(cloud().DeleteAdditionalCustomers(offer));   // none to delete

    // With five letters the parts after the code would shift by one place. Both methods must
    // refuse the record, and the last check shows that the customer of offer 501 was neither
    // deleted nor joined by another.
    RemoteOfferRecord fiveLetters = Offer(501, "AB12X");
    EXPECT_FALSE(cloud().DeleteAdditionalCustomers(fiveLetters));
    EXPECT_EQ(cloud().m_strLastError, "Invalid key");
    EXPECT_FALSE(cloud().WriteAdditionalCustomer(fiveLetters, "X", 0));
    EXPECT_EQ(cloud().m_strLastError, "Invalid key");
    EXPECT_EQ(cloud().QueryAdditionalCustomers(KeyOf(Offer(501))), 1);
}

// Another writer makes the row before the write: the write goes on with it.
TEST_F(RemoteOffersTest, ARowMadeMeanwhileIsStillWritten)
{
    const RemoteOfferRecord offer = Offer(600);
    const QString rowKey = KeyOf(offer) + "001";
    // The hook runs just before the write and puts the row there, which recreates the race without
    // threads. A write that insisted on inserting a new row would fail on it.
    cloud().m_beforeUpsertWrite = [&] { PutRow(kCustomersTable, rowKey, {{"cliente", PropertyType::String, "Altro"}}); };
    EXPECT_TRUE(cloud().WriteAdditionalCustomer(offer, "Mio", 0)) << cloud().m_strLastError.toStdString();
    // The later value wins: "Mio" replaces the other writer's "Altro".
    EXPECT_EQ(Stored(kCustomersTable, rowKey, "cliente"), "Mio");
}

TEST_F(RemoteOffersTest, OffersAccountFromTheSettings)
{
    // Success is 0, and the table client must then be on the offers table and have found it.
    EXPECT_EQ(cloud().ConnectOffersAccount(0), 0);
    EXPECT_TRUE(cloud().m_table.m_bTableFound);
    EXPECT_EQ(cloud().m_table.tableName(), kRemoteOffersTable);

    Load();   // no offers account: nothing changes
    InitFrom("azure.cfg");
    // A recognisable name is set before the call, so that any change to the client's account would
    // show.
    cloud().m_table.setAccountName("other1");
    // With no offers account in the settings the call returns NotConfigured and the client keeps
    // the account it had.
    EXPECT_EQ(cloud().ConnectOffersAccount(0), fcs::storage::StorageError::NotConfigured);
    EXPECT_EQ(cloud().m_table.accountName(), "other1");
}
