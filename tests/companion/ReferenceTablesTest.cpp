// Currencies, dealers, branches, the branch list and the messages table against the storage
// emulator. The cases run under a Qt GUI application, so that the branch key's box shows
// through the recording message service.
#include "LibraryEmulatorFixture.h"
#include "TableConventions.h"

#include <gtest/gtest.h>

using namespace fcs::test;
using fcs::storage::PropertyType;

namespace {

// Tests pass these names to PutRow and Stored, which reach rows directly instead of through the
// record methods of cloud(). That is how a test sees the exact stored text, or makes a row that
// lacks properties a normal write would add.
const QString kCurrency = "CURRENCY";
const QString kDealers = "DEALERS";
const QString kBranches = "BRANCHES";
const QString kMessages = "MESSAGES";
const QString kApplications = "APPLICATIONS";
// "&", an apostrophe and an accent: what plain text read back from an encoded value alters.
const QString kAwkward = "A&B l'\u00e9t\u00e9";

// Connects the record methods under test with two independent views of the storage: Stored and
// PutRow for raw table rows, and blobs for attachments. The usual pattern is to write through
// cloud() and inspect the raw value, or to put a raw row and read it through cloud().
class ReferenceTablesTest : public LibraryTablesTest {
protected:
    ReferenceTablesTest() : LibraryTablesTest({kCurrency, kDealers, kBranches, kMessages, kApplications}) {}

    void SetUp() override
    {
        // The base set-up has to come first, because the container below is made through blobs.
        LibraryTablesTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function. Without
        // this check the code would go on to use blobs after a set-up that had stopped early.
        if (IsSkipped() || HasFatalFailure())
            return;
        // WriteMessage uploads attachments to this container, and the message tests read them back
        // from it.
        blobs->ensureContainer("messages");
    }

    // Builds a branch whose row key becomes the code plus the number in five digits: "ABCD" and 12
    // give "ABCD00012". Neither argument is checked here, so tests can also build records whose
    // key must be refused. Fax and street stay unset on purpose: the tests look at how an empty
    // field is stored and at a later update that fills one.
    static BranchRecord Branch(const QString& code, int number)
    {
        BranchRecord branch;
        branch.branchCode = code;
        branch.branchNumber = number;
        branch.customer = "Filiale " + code;
        branch.surname = "Rossi";
        branch.firstName = "Anna";
        branch.company = "A&B";
        branch.town = "Milano";
        branch.email = "anna@example.com";
        branch.distributorId = 9;
        branch.kFactor = 2.5;
        branch.discount = 10;
        return branch;
    }
};

} // namespace

// Checks both directions for two tables: what a full record looks like once stored, and what a
// read supplies when a property is absent.
TEST_F(ReferenceTablesTest, CurrenciesAndDealersRoundTrip)
{
    CurrencyRecord euro;
    euro.key = "EURO-CORRENTE-2024";   // longer than eleven characters: taken whole
    euro.currencyId = 3;
    euro.symbol = "\u20ac";
    // The rate is stored as text with three decimals, so 1.23456 becomes "1.235". The value read
    // back is therefore 1.235, and a caller can't expect the original precision.
    euro.exchangeRate = 1.23456;
    euro.name = kAwkward;
    euro.description = "Moneta \"unica\"";
    ASSERT_TRUE(cloud().WriteCurrency(euro)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(Stored(kCurrency, euro.key, "CAMBIO"), "1.235");
    EXPECT_NE(Stored(kCurrency, euro.key, "NOME"), kAwkward.toUtf8());   // stored encoded

    CurrencyRecord read;
    ASSERT_TRUE(cloud().ReadCurrency(euro.key, read, false)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(read.key, euro.key);
    EXPECT_EQ(read.currencyId, 3);
    EXPECT_EQ(read.symbol, "\u20ac");
    EXPECT_DOUBLE_EQ(read.exchangeRate, 1.235);
    EXPECT_EQ(read.name, kAwkward);
    EXPECT_EQ(read.description, "Moneta \"unica\"");

    // A row with only a plain, unencoded name stands for one not made by WriteCurrency.
    PutRow(kCurrency, "BARE", {{"NOME", PropertyType::String, "Scritto a mano"}});
    // The query leaves its result in the client and returns the row count; ReadCurrencyAt then
    // picks a row by index. The same record is reused, still holding the euro's rate of 1.235, so
    // the 1.0 below shows that the default is assigned and not merely left over.
    ASSERT_EQ(cloud().QueryCurrencies(), 2);
    ASSERT_TRUE(cloud().ReadCurrencyAt(0, read));   // "BARE" sorts first
    EXPECT_EQ(read.key, "BARE");
    EXPECT_DOUBLE_EQ(read.exchangeRate, 1.0);       // no CAMBIO
    EXPECT_EQ(read.name, "Scritto a mano");          // plain text stays readable

    DealerRecord dealer;
    dealer.key = "D1";
    dealer.name = kAwkward;
    dealer.password = kAwkward;
    dealer.upliftJob = 1.5;
    dealer.dealerType = 2;
    ASSERT_TRUE(cloud().WriteDealer(dealer)) << cloud().m_strLastError.toStdString();
    DealerRecord readDealer;
    ASSERT_TRUE(cloud().ReadDealer("D1", readDealer, false));
    EXPECT_EQ(readDealer.name, kAwkward);
    EXPECT_EQ(readDealer.password, kAwkward);
    EXPECT_DOUBLE_EQ(readDealer.upliftJob, 1.5);
    // The test sets no upliftStock, so 1.0 is its default, as opposed to the 1.5 given for
    // upliftJob.
    EXPECT_DOUBLE_EQ(readDealer.upliftStock, 1.0);
    EXPECT_EQ(readDealer.dealerType, 2);

    // An empty key is refused with its own text instead of a service error.
    EXPECT_FALSE(cloud().ReadDealer("", readDealer, false));
    EXPECT_EQ(cloud().m_strLastError, "Invalid key");
}

// Follows one branch through creation, a plain update and a K-factor update. The order matters,
// since later expectations rely on values the earlier writes left in the row.
TEST_F(ReferenceTablesTest, BranchWritesChooseTheirProperties)
{
    BranchRecord branch = Branch("ABCD", 12);
    ASSERT_TRUE(cloud().WriteBranch(branch, false, false)) << cloud().m_strLastError.toStdString();
    // Writing the same record again would show a write that escapes the caller's record in place:
    // the company would then be stored as "A&amp;amp;B".
    ASSERT_TRUE(cloud().WriteBranch(branch, false, false));
    EXPECT_EQ(branch.company, "A&B");   // the record stays as given
    EXPECT_EQ(Stored(kBranches, "ABCD00012", "ditta"), "A&amp;B");
    EXPECT_EQ(Stored(kBranches, "ABCD00012", "KFactor"), "2.500");
    EXPECT_EQ(Stored(kBranches, "ABCD00012", "iddistributore"), "9");
    // Stored gives nullopt when the row lacks the property, which differs from a property holding
    // empty text.
    EXPECT_EQ(Stored(kBranches, "ABCD00012", "fax"), std::nullopt);   // empty: skipped

    BranchRecord read;
    ASSERT_TRUE(cloud().ReadBranch("ABCD00012", read, false)) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(read.branchCode, "ABCD");
    EXPECT_EQ(read.branchNumber, 12);
    EXPECT_EQ(read.company, "A&B");
    EXPECT_EQ(read.customer, "Filiale ABCD");
    EXPECT_DOUBLE_EQ(read.kFactor, 2.5);
    EXPECT_DOUBLE_EQ(read.discount, 10.0);
    EXPECT_EQ(read.distributorId, 9);

    // A plain update of the existing branch keeps the distributor and the K factor.
    branch.kFactor = 3;
    branch.distributorId = 10;
    // The street was empty at creation, so its appearance proves that the update did run, even
    // though the K factor and distributor keep their first values.
    branch.street = "Via Roma 1";
    ASSERT_TRUE(cloud().WriteBranch(branch, false, false));
    EXPECT_EQ(Stored(kBranches, "ABCD00012", "KFactor"), "2.500");
    EXPECT_EQ(Stored(kBranches, "ABCD00012", "iddistributore"), "9");
    EXPECT_EQ(Stored(kBranches, "ABCD00012", "via"), "Via Roma 1");

    // A K-factor update writes only the K factor (and the time).
    branch.kFactor = 5;
    branch.customer = "Non scritto";
    // The second argument selects the K-factor update. The changed customer in the same record
    // must not reach the row.
    ASSERT_TRUE(cloud().WriteBranch(branch, true, false));
    EXPECT_EQ(Stored(kBranches, "ABCD00012", "KFactor"), "5.000");
    EXPECT_EQ(Stored(kBranches, "ABCD00012", "cliente"), "Filiale ABCD");

    // Without a stored K factor it reads 4.0; a key that does not fit is refused.
    PutRow(kBranches, "WXYZ00001", {{"cliente", PropertyType::String, "Senza K"}});
    // The record still holds 2.5 from the earlier read, so 4.0 can only come from the read itself.
    ASSERT_TRUE(cloud().ReadBranch("WXYZ00001", read, false));
    EXPECT_DOUBLE_EQ(read.kFactor, 4.0);
    // The code must have four characters. "ABC" would give an eight-character key, in which the
    // number no longer starts at the fifth place.
    EXPECT_FALSE(cloud().WriteBranch(Branch("ABC", 1), false, false));
    EXPECT_EQ(cloud().m_strLastError, "Invalid key");
    // The number must fit five digits: 100000 would make the key ten characters long.
    EXPECT_FALSE(cloud().WriteBranch(Branch("ABCD", 100000), false, false));
    EXPECT_EQ(cloud().m_strLastError, "Invalid key");
}

// Marks the boundary between a key that is looked up and one that is rejected with a message box:
// eleven characters go to the service, twelve don't.
TEST_F(ReferenceTablesTest, BranchKeyTooLongAndPositioningFailure)
{
    BranchRecord read;
    EXPECT_FALSE(cloud().ReadBranch("ABCD0001234", read, false));   // 11: read, not found
    EXPECT_TRUE(cloud().m_strLastError.startsWith("Error [404]")) << cloud().m_strLastError.toStdString();
    EXPECT_TRUE(services.messages->shown.empty());

    EXPECT_FALSE(cloud().ReadBranch("ABCD00012345", read, false));
    EXPECT_EQ(cloud().m_strLastError, "code too long. Verify branches table\n");
    // The count is asserted before the indexing, so a missing box ends the test instead of reading
    // past the end of the vector.
    ASSERT_EQ(services.messages->shown.size(), 1u);
    EXPECT_EQ(services.messages->shown[0].text, "code too long. Verify branches table\n");
    EXPECT_EQ(services.messages->shown[0].style, unsigned(fw::MB_OK));

    // An empty result makes index 0 already out of range, so the read has to fail and leave a
    // client error.
    ASSERT_EQ(cloud().QueryBranches(), 0);
    EXPECT_FALSE(cloud().ReadBranchAt(0, read));
    EXPECT_TRUE(cloud().m_strLastError.startsWith("Error [")) << cloud().m_strLastError.toStdString();
}

// The version is written by one method and read by another, so both must agree on the row and the
// property. ReadApplicationRecord reports success as 1, unlike ListBranches, whose success value
// is 0.
TEST_F(ReferenceTablesTest, CurrencyVersionReadByTheProgram)
{
    ApplicationRecord record;
    record.VersionValuta = 42;
    ASSERT_TRUE(cloud().WriteCurrencyVersion(1, record)) << cloud().m_strLastError.toStdString();
    ApplicationRecord read;
    EXPECT_EQ(cloud().ReadApplicationRecord(read), 1) << cloud().m_strLastError.toStdString();
    EXPECT_EQ(read.VersionValuta, 42);
}

TEST_F(ReferenceTablesTest, BranchListSkipsBranchesWithoutCustomer)
{
    std::vector<BranchRecord> list;
    // The return value is a status and not a count: 0 for success, even with nothing found, and -1
    // for a null list.
    EXPECT_EQ(cloud().ListBranches(&list), 0);   // no branches
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(cloud().ListBranches(nullptr), -1);

    PutRow(kBranches, "AAAA00001", {{"cliente", PropertyType::String, "Uno"}});
    PutRow(kBranches, "AAAA00002", {{"cliente", PropertyType::String, ""}});
    // This row has no customer property at all, while the row before has an empty one. Both are
    // left out of the list.
    PutRow(kBranches, "AAAA00003", {{"nome", PropertyType::String, "Senza cliente"}});
    PutRow(kBranches, "AAAA00004", {{"cliente", PropertyType::String, "Quattro"}});
    ASSERT_EQ(cloud().ListBranches(&list), 0) << cloud().m_strLastError.toStdString();
    // The second call appends without clearing the vector, so the two listed branches appear
    // twice. A caller that wants a fresh list must empty it first.
    ASSERT_EQ(cloud().ListBranches(&list), 0);
    std::vector<QString> customers;
    for (const BranchRecord& branch : list)
        customers.push_back(branch.customer);
    EXPECT_EQ(customers, (std::vector<QString>{"Uno", "Quattro", "Uno", "Quattro"}));
    // These rows hold no number property; the 4 comes from the key "AAAA00004".
    EXPECT_EQ(list[1].branchNumber, 4);
}

TEST_F(ReferenceTablesTest, BranchListFollowsEveryPage)
{
    // The table service returns at most 1000 entities per response, so 1100 rows force a
    // continuation. The five-digit padding keeps text order equal to number order, which the
    // checks on the first and last customer need.
    for (int n = 0; n < 1100; ++n)
        PutRow(kBranches, QString::asprintf("PAGE%05d", n), {{"cliente", PropertyType::String, QString::number(n)}});
    std::vector<BranchRecord> list;
    ASSERT_EQ(cloud().ListBranches(&list), 0) << cloud().m_strLastError.toStdString();
    ASSERT_EQ(list.size(), 1100u);
    EXPECT_EQ(list.front().customer, "0");
    EXPECT_EQ(list.back().customer, "1099");
}

TEST_F(ReferenceTablesTest, MessagesWithTheirAttachments)
{
    MessageRecord message;
    message.agencyCode = "ABCD";
    message.userId = 12;
    message.header = kAwkward;
    message.message = "Testo del messaggio";
    message.ready = 5;
    message.type = 3;
    message.guid = "{guid-1}";
    const QString attachment = workspace.writeFile("allegato.pdf", Pattern(2000));
    ASSERT_TRUE(cloud().WriteMessage(message, attachment)) << cloud().m_strLastError.toStdString();
    // USERID holds the whole row key, agency code included, and not the bare user number 12.
    EXPECT_EQ(Stored(kMessages, "ABCD00012", "USERID"), "ABCD00012");
    // The stored flag is 1 although the record says 5.
    EXPECT_EQ(Stored(kMessages, "ABCD00012", "ready"), "1");
    // The blob bears the row key as its name, which ties the attachment to its message.
    EXPECT_EQ(blobs->read("messages", "ABCD00012", workspace.filePath("back.bin")), Pattern(2000));

    // A second write overwrites; a missing attachment stores the row and fails.
    message.header = "Secondo";
    // The failure concerns only the attachment. The header "Secondo" read back further down shows
    // that the row was still updated.
    EXPECT_FALSE(cloud().WriteMessage(message, workspace.filePath("missing.pdf")));
    EXPECT_EQ(cloud().m_strLastError, "Error on loading attachment\n");
    message.userId = 13;
    // A null path means a message without attachment, which succeeds, unlike a path to a file that
    // isn't there.
    ASSERT_TRUE(cloud().WriteMessage(message, QString()));
    // A neighbouring agency, one letter apart, shows whether the agency query stops at the right
    // key.
    PutRow(kMessages, "ABCE00012", {{"header", PropertyType::String, "Altra agenzia"}});

    ASSERT_EQ(cloud().QueryMessages("ABCD", 12), 1);
    MessageRecord read;
    read.ready = 7;   // no `read` property: the caller's flag stays
    ASSERT_TRUE(cloud().ReadMessageAt(0, read));
    EXPECT_EQ(read.key, "ABCD00012");
    EXPECT_EQ(read.userId, 12);
    EXPECT_EQ(read.header, "Secondo");
    EXPECT_EQ(read.message, "Testo del messaggio");
    EXPECT_EQ(read.ready, 7);
    EXPECT_TRUE(read.date.isValid());
    // A user of -1 asks for the whole agency: ABCD00012 and ABCD00013 match, ABCE00012 doesn't.
    EXPECT_EQ(cloud().QueryMessages("ABCD", -1), 2);

    // `read` and `data` as another writer leaves them.
    PutRow(kMessages, "ABCD00020", {{"read", PropertyType::Int32, "1"}, {"data", PropertyType::DateTime, "2019-07-01T10:20:30Z"}});
    ASSERT_EQ(cloud().QueryMessages("ABCD", 20), 1);
    ASSERT_TRUE(cloud().ReadMessageAt(0, read));
    EXPECT_EQ(read.ready, 1);
    // The expected value is a local time, so the clock digits are taken as stored, without
    // conversion from UTC despite the "Z".
    EXPECT_EQ(read.date, QDateTime(QDate(2019, 7, 1), QTime(10, 20, 30)));

    // An agency code that would shift the key is refused.
    EXPECT_EQ(cloud().QueryMessages("AB", -1), -1);
    EXPECT_EQ(cloud().m_strLastError, "Invalid key");
    message.agencyCode = "AB";
    EXPECT_FALSE(cloud().WriteMessage(message, QString()));
    EXPECT_EQ(cloud().m_strLastError, "Invalid key");
}

TEST_F(ReferenceTablesTest, AFailedTablePartStaysTheResult)
{
    MessageRecord message;
    message.agencyCode = "ABCD";
    message.userId = 30;
    const QString attachment = workspace.writeFile("allegato.pdf", "pdf");
    // The key is well formed, so setting it returns 0, but it doesn't match the account and table
    // requests end in 403. Only the table client is changed; the blob upload still works.
    ASSERT_EQ(cloud().m_table.setAccessKey(QByteArray(64, 'A').toBase64()), 0);   // the table refuses
    EXPECT_FALSE(cloud().WriteMessage(message, attachment));
    EXPECT_TRUE(cloud().m_strLastError.startsWith("Error [403]")) << cloud().m_strLastError.toStdString();
    // The upload went ahead after the table failure, yet its success neither turned the result to
    // true nor replaced the 403 text.
    EXPECT_EQ(blobs->read("messages", "ABCD00030", workspace.filePath("back.bin")), "pdf");
}
