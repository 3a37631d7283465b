// A C++ program as a caller of libBrumoKey.so writes it: it includes the library's public
// headers alone and links the shared library alone (no Qt, nothing else of the library), and
// calls every table operation of the public cloud manager against the storage emulator.
//
// Its profile (with the pass phrase it enciphers its configuration with, and the offers
// account) is in its HOME before it starts, as the library reads it when it is loaded; the
// tables exist (the fixture brumokey_public_tables). Keys carry a prefix of the run, and
// counts are taken before and after, as other runs may have left rows in the application's
// partition "00148".
#include "BrumoKeyCloudManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>

namespace {

BrumoKey::CloudManager& Cloud()
{
    return BrumoKey::CloudManager::Library();
}

std::u16string U16(const std::string& ascii)
{
    return std::u16string(ascii.begin(), ascii.end());
}

std::string Narrow(const std::u16string& text)
{
    std::string narrow;
    for (char16_t c : text)
        narrow += c < 0x80 ? char(c) : '?';
    return narrow;
}

void WriteFile(const std::string& name, const std::string& bytes)
{
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string ReadFile(const std::string& name)
{
    std::ifstream file(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

BrumoKey::DateTime LocalTime(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, true};
}

// Four letters and digits of this run, first a letter: a code, agency and key prefix that
// no other run uses.
std::string RunCode()
{
    const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned value = unsigned(std::time(nullptr)) * 2654435761u ^ unsigned(getpid());
    std::string code = "P";
    for (int n = 0; n < 3; ++n, value /= 36)
        code += digits[value % 36];
    return code;
}

class PublicInterfaceTest : public ::testing::Test {
protected:
    // The library started once for all cases: endpoints of the emulator, the configuration
    // enciphered with the profile's pass phrase, InitC.
    static void SetUpTestSuite()
    {
        const char* table = std::getenv("FCS_TEST_TABLE_ENDPOINT");
        const char* blob = std::getenv("FCS_TEST_BLOB_ENDPOINT");
        if (!table || !blob || !*table || !*blob)
            return;
        char folder[] = "/tmp/brumokey-public-XXXXXX";
        if (!mkdtemp(folder) || chdir(folder) != 0)
            return;
        s_folder = folder;
        WriteFile("plain.cfg", std::string(BRUMOKEY_TEST_ACCOUNT) + "\r\n" + BRUMOKEY_TEST_KEY + "\r\n\r\n");
        if (EncryptFile1("plain.cfg", "azure.cfg", BRUMOKEY_TEST_PASS_PHRASE) != 1)
            return;
        std::remove("plain.cfg");
        Cloud().SetStorageEndpoints(U16(table), U16(blob));
        InitC(u"azure.cfg");
        s_started = Cloud().IsOffersTableFound();
    }

    static void TearDownTestSuite()
    {
        if (!s_folder.empty() && chdir("/") == 0)
            std::system(("rm -rf '" + s_folder + "'").c_str());
    }

    void SetUp() override
    {
        if (!s_started) {
            const char* ci = std::getenv("CI");
            if (ci && *ci && std::string(ci) != "0" && std::string(ci) != "false")
                FAIL() << "the library did not start on the storage emulator: " << Narrow(Cloud().LastError());
            GTEST_SKIP() << "no storage emulator (FCS_TEST_TABLE_ENDPOINT, FCS_TEST_BLOB_ENDPOINT)";
        }
    }

    static BrumoKey::RemoteOfferRecord Offer(int offerId)
    {
        BrumoKey::RemoteOfferRecord offer;
        offer.code = U16(s_run);
        offer.userNumber = 7;
        offer.year = 2024;
        offer.offerNumber = 35;
        offer.offerId = offerId;
        offer.customer = u"A&B \u00e9";
        offer.reference = u"Rif. 1";
        offer.revision = u"R2";
        offer.offerDate = {2024, 3, 10, 9, 30, 0, true};
        offer.total = 1234.5;
        offer.machineCount = 3;
        offer.offerNumberText = u"35";
        offer.workState = 2;
        offer.extraCharges = u"Posa & trasporto";
        return offer;
    }
    static std::u16string KeyOf(int offerId)
    {
        char id[8];
        std::snprintf(id, sizeof id, "%07d", offerId);
        return U16(s_run + "000072024000035" + id);
    }

    static std::string LastError() { return Narrow(Cloud().LastError()); }

    static inline bool s_started = false;
    static inline std::string s_folder;
    static inline const std::string s_run = RunCode();
};

} // namespace

TEST_F(PublicInterfaceTest, RemoteOffersWithTheirFilesQueriesAndStatistics)
{
    ASSERT_TRUE(Cloud().DeleteAllRemoteOffers()) << LastError();
    EXPECT_EQ(Cloud().ConnectOffersAccount(0), 0) << LastError();   // the emulator, from the profile
    ASSERT_TRUE(Cloud().IsOffersTableFound());

    WriteFile("offer.docx", "the offer's file");
    const BrumoKey::RemoteOfferRecord offer = Offer(1);
    const std::u16string key = KeyOf(1);
    ASSERT_TRUE(Cloud().SaveRemoteOffer(offer, u"offer.docx")) << LastError();
    ASSERT_TRUE(Cloud().SaveRemoteOffer(Offer(2), u"offer.docx")) << LastError();
    ASSERT_TRUE(Cloud().DownloadApplicationBlob(u"back.docx", key)) << LastError();
    EXPECT_EQ(ReadFile("back.docx"), "the offer's file");

    BrumoKey::RemoteOfferRecord read;
    ASSERT_TRUE(Cloud().ReadRemoteOffer(key, read)) << LastError();
    EXPECT_EQ(read.rowKey, key);
    EXPECT_EQ(read.code, offer.code);
    EXPECT_EQ(read.offerNumber, 35);
    EXPECT_EQ(read.offerId, 1);
    EXPECT_EQ(read.customer, offer.customer);
    EXPECT_EQ(read.revision, u"R2");
    EXPECT_EQ(read.extraCharges, offer.extraCharges);
    EXPECT_DOUBLE_EQ(read.total, 1234.5);
    EXPECT_EQ(read.machineCount, 3);
    EXPECT_TRUE(read.offerDate.valid);
    EXPECT_EQ(read.offerDate.year, 2024);
    EXPECT_EQ(read.blobName, key);

    EXPECT_TRUE(Cloud().ShareRemoteOffer(key, 2)) << LastError();
    EXPECT_FALSE(Cloud().ShareRemoteOffer(key, 3));
    EXPECT_EQ(LastError(), "");
    EXPECT_TRUE(Cloud().UnshareRemoteOffer(key)) << LastError();
    EXPECT_TRUE(Cloud().SetRemoteOfferOrdered(key)) << LastError();
    EXPECT_TRUE(Cloud().WriteOfferKeyProperties(key)) << LastError();
    EXPECT_EQ(Cloud().GetRemoteOfferPdfName(key), u"");
    ASSERT_TRUE(Cloud().ReadRemoteOffer(key, read));
    EXPECT_EQ(read.orderState, 3);
    EXPECT_EQ(read.shared, -1);

    EXPECT_EQ(Cloud().CountRemoteOffers(35, 2024), 2) << LastError();
    ASSERT_EQ(Cloud().SearchRemoteOffers(offer.code, 7, 2024, false, 35, u"", u"", 1), 2) << LastError();
    std::set<std::u16string> found;
    for (int index = 0; index < 2; ++index) {
        ASSERT_TRUE(Cloud().ReadRemoteOfferAt(index, read)) << LastError();
        found.insert(read.rowKey);
    }
    EXPECT_EQ(found, (std::set<std::u16string>{key, KeyOf(2)}));
    EXPECT_FALSE(Cloud().ReadRemoteOfferAt(2, read));

    const auto now = std::chrono::system_clock::now();
    int offers = -1, total = -1, users = -1;
    ASSERT_TRUE(Cloud().GetRemoteOfferStatistics(LocalTime(now - std::chrono::hours(1)),
                                                 LocalTime(now + std::chrono::hours(1)), offer.code, offers, total, users))
        << LastError();
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(total, 2469);
    EXPECT_GE(users, 0);

    EXPECT_TRUE(Cloud().DeleteRemoteOffer(offer)) << LastError();
    EXPECT_FALSE(Cloud().ReadRemoteOffer(key, read));
    EXPECT_EQ(LastError().rfind("Error [404]", 0), 0u) << LastError();
    EXPECT_TRUE(Cloud().DeleteAllRemoteOffers()) << LastError();
    EXPECT_EQ(Cloud().CountRemoteOffers(0, 0), 0);
}

TEST_F(PublicInterfaceTest, OfferStatusAndAdditionalCustomers)
{
    BrumoKey::OfferStatusRecord status;
    status.keyText = U16(s_run);
    status.uniqueId = 7;
    status.keyNumber = 3;
    status.customer = u"A&B";
    status.status = 1;
    EXPECT_TRUE(Cloud().WriteOfferStatus(status)) << LastError();

    std::u16string text = u"A&B&C";
    EXPECT_EQ(BrumoKey::CloudManager::EscapeAmpersands(text), 2);
    EXPECT_EQ(text, u"A&amp;B&amp;C");

    const BrumoKey::RemoteOfferRecord offer = Offer(3);
    ASSERT_TRUE(Cloud().WriteAdditionalCustomer(offer, u"Primo", 0)) << LastError();
    ASSERT_TRUE(Cloud().WriteAdditionalCustomer(offer, u"Decimo", 9)) << LastError();
    ASSERT_EQ(Cloud().QueryAdditionalCustomers(KeyOf(3)), 2) << LastError();
    std::set<std::u16string> names;
    for (int index = 0; index < 2; ++index) {
        BrumoKey::AdditionalCustomerRecord customer;
        ASSERT_TRUE(Cloud().ReadAdditionalCustomer(index, customer)) << LastError();
        names.insert(customer.customerName);
    }
    EXPECT_EQ(names, (std::set<std::u16string>{u"Primo", u"Decimo"}));
    EXPECT_TRUE(Cloud().DeleteAdditionalCustomers(offer)) << LastError();
    EXPECT_EQ(Cloud().QueryAdditionalCustomers(KeyOf(3)), 0);
}

TEST_F(PublicInterfaceTest, CurrenciesDealersBranchesAndTheCurrencyVersion)
{
    BrumoKey::CurrencyRecord euro;
    euro.key = U16(s_run + "EUR");
    euro.currencyId = 3;
    euro.symbol = u"\u20ac";
    euro.exchangeRate = 1.23456;
    euro.name = u"Euro & l'\u00e9t\u00e9";
    ASSERT_TRUE(Cloud().WriteCurrency(euro)) << LastError();
    BrumoKey::CurrencyRecord currency;
    ASSERT_TRUE(Cloud().ReadCurrency(euro.key, currency, false)) << LastError();
    EXPECT_EQ(currency.symbol, euro.symbol);
    EXPECT_EQ(currency.name, euro.name);
    EXPECT_DOUBLE_EQ(currency.exchangeRate, 1.235);
    const int currencies = Cloud().QueryCurrencies();
    ASSERT_GE(currencies, 1) << LastError();
    bool listed = false;
    for (int index = 0; index < currencies && !listed; ++index)
        listed = Cloud().ReadCurrencyAt(index, currency) && currency.key == euro.key;
    EXPECT_TRUE(listed);

    BrumoKey::DealerRecord dealer;
    dealer.key = U16(s_run + "D");
    dealer.name = u"Rivenditore & figli";
    dealer.upliftJob = 1.5;
    dealer.dealerType = 2;
    ASSERT_TRUE(Cloud().WriteDealer(dealer)) << LastError();
    BrumoKey::DealerRecord readDealer;
    ASSERT_TRUE(Cloud().ReadDealer(dealer.key, readDealer, false)) << LastError();
    EXPECT_EQ(readDealer.name, dealer.name);
    EXPECT_DOUBLE_EQ(readDealer.upliftJob, 1.5);
    EXPECT_DOUBLE_EQ(readDealer.profit, 1.0);
    ASSERT_GE(Cloud().QueryDealers(), 1) << LastError();
    EXPECT_TRUE(Cloud().ReadDealerAt(0, readDealer)) << LastError();

    BrumoKey::BranchRecord branch;
    branch.branchCode = U16(s_run);
    branch.branchNumber = 12;
    branch.customer = u"Filiale";
    branch.company = u"A&B";
    branch.distributorId = 9;
    branch.kFactor = 2.5;
    ASSERT_TRUE(Cloud().WriteBranch(branch, false, false)) << LastError();
    branch.kFactor = 3.0;
    ASSERT_TRUE(Cloud().WriteBranch(branch, false, false)) << LastError();   // keeps the stored K factor
    BrumoKey::BranchRecord readBranch;
    ASSERT_TRUE(Cloud().ReadBranch(U16(s_run + "00012"), readBranch, false)) << LastError();
    EXPECT_EQ(readBranch.branchNumber, 12);
    EXPECT_EQ(readBranch.company, u"A&B");
    EXPECT_DOUBLE_EQ(readBranch.kFactor, 2.5);
    EXPECT_EQ(readBranch.distributorId, 9);
    EXPECT_FALSE(Cloud().ReadBranch(u"ABCD00012345", readBranch, false));
    EXPECT_EQ(LastError(), "code too long. Verify branches table\n");
    ASSERT_GE(Cloud().QueryBranches(), 1) << LastError();
    EXPECT_TRUE(Cloud().ReadBranchAt(0, readBranch)) << LastError();
    EXPECT_EQ(Cloud().QueryBranchList(), 0) << LastError();
    std::vector<BrumoKey::BranchRecord> list;
    ASSERT_EQ(Cloud().ListBranches(&list), 0) << LastError();
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [&](const auto& b) { return b.branchCode == branch.branchCode; }), 1);
    EXPECT_EQ(Cloud().ListBranches(nullptr), -1);

    BrumoKey::ApplicationRecord application;
    application.VersionValuta = 42;
    EXPECT_TRUE(Cloud().WriteCurrencyVersion(99, application)) << LastError();
}

TEST_F(PublicInterfaceTest, MessagesWithTheirAttachments)
{
    BrumoKey::MessageRecord message;
    message.agencyCode = U16(s_run);
    message.userId = 12;
    message.header = u"Ciao & benvenuti";
    message.message = u"Testo del messaggio";
    message.ready = 5;
    message.type = 3;
    message.guid = u"{guid-1}";
    WriteFile("allegato.pdf", "the attachment");
    ASSERT_TRUE(Cloud().WriteMessage(message, u"allegato.pdf")) << LastError();
    ASSERT_TRUE(Cloud().DownloadBlob(u"back.pdf", U16(s_run + "00012"), u"messages")) << LastError();
    EXPECT_EQ(ReadFile("back.pdf"), "the attachment");

    ASSERT_EQ(Cloud().QueryMessages(message.agencyCode, 12), 1) << LastError();
    BrumoKey::MessageRecord read;
    read.ready = 7;   // no `read` property: the caller's flag stays
    ASSERT_TRUE(Cloud().ReadMessageAt(0, read)) << LastError();
    EXPECT_EQ(read.key, U16(s_run + "00012"));
    EXPECT_EQ(read.userId, 12);
    EXPECT_EQ(read.header, message.header);
    EXPECT_EQ(read.message, message.message);
    EXPECT_EQ(read.ready, 7);
    EXPECT_TRUE(read.date.valid);

    EXPECT_FALSE(Cloud().WriteMessage(message, u"missing.pdf"));
    EXPECT_EQ(LastError(), "Error on loading attachment\n");
}

// A list of more than one page of the service: counted whole, every row read at its index.
TEST_F(PublicInterfaceTest, AListOfMoreThanOnePageIsCountedAndReadWhole)
{
    const int before = Cloud().QueryCurrencies();
    ASSERT_GE(before, 0) << LastError();
    constexpr int kRows = 1100;
    for (int n = 0; n < kRows; ++n) {
        BrumoKey::CurrencyRecord currency;
        char key[16];
        std::snprintf(key, sizeof key, "%sP%04d", s_run.c_str(), n);
        currency.key = U16(key);
        currency.currencyId = n;
        ASSERT_TRUE(Cloud().WriteCurrency(currency)) << key << ": " << LastError();
    }
    const int after = Cloud().QueryCurrencies();
    ASSERT_EQ(after, before + kRows) << LastError();
    int ours = 0;
    BrumoKey::CurrencyRecord currency;
    for (int index = 0; index < after; ++index) {
        ASSERT_TRUE(Cloud().ReadCurrencyAt(index, currency)) << index << ": " << LastError();
        ours += currency.key.starts_with(U16(s_run + "P"));
    }
    EXPECT_EQ(ours, kRows);
}
