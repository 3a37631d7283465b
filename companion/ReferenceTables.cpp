// The application's reference tables: CURRENCY, DEALERS and BRANCHES, and the currency
// version of APPLICATIONS.
#include "CloudDates.h"
#include "LibraryCloudManager.h"
#include "OfferKeys.h"
#include "Services.h"
#include "TableConventions.h"

#include <QCoreApplication>

namespace {

using fcs::storage::PropertyType;

// Reads and writes the rows of the reference tables within the partition of m_strAppId. A query
// leaves its rows in a table client, a read by index moves to one of them and hands its key to the
// read by key, which decodes the columns into a record. The writes run the other way: they check
// the preconditions, select the table, add one property after another and send them with
// CommitUpsert. Nearly all of this shares m_table and m_strLastError, so each call changes what
// the next one finds there.
const QString kCurrencyTable = QStringLiteral("CURRENCY");
const QString kDealersTable = QStringLiteral("DEALERS");
const QString kBranchesTable = QStringLiteral("BRANCHES");
const QString kApplicationsTable = QStringLiteral("APPLICATIONS");
// A regular branch key has 9 characters, four of code and five digits. The limit leaves two more,
// so ReadBranch refuses keys from 12 characters on.
constexpr int kMaxBranchKeyLength = 11;

// A number as the tables store it: "%.3f" (C locale), encoded with format 9, as a string.
QString RealText(double value)
{
    // Three decimals survive a write: 1.23456 is stored as 1.235 and is read back as that.
    return EncodedText(int(fcs::storage::EncoderFormat::EscapedBytes), QString::asprintf("%.3f", value));
}

// Columns written through this are read back with ReadFormat9OrText; change the two sides
// together.
QString Encoded(const QString& text)
{
    return EncodedText(int(fcs::storage::EncoderFormat::EscapedBytes), text);
}

QString Now()
{
    // Converted to UTC before it is formatted, so lastupdate does not depend on the time zone of
    // the machine.
    return StoredDateText(fw::services().clock().now().toUTC());
}

// A text written as UTF-8 with "&" as "&amp;", and read back with it turned into "&".
void ReadEscapedText(const PropertyIndex& properties, const QString& name, QString& field)
{
    // Undoes EscapedAmpersands of WriteBranch. The text has to be read first, as the second step
    // works on the field in place.
    ReadUtf8OrText(properties, name, field);
    field = UnescapedAmpersands(field);
}

bool GuiApplicationRuns()
{
    // The class is tested by name, which also holds for derived classes such as QApplication.
    // Without an application object the answer is false.
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->inherits("QGuiApplication");
}

} // namespace

// ---- queries -----------------------------------------------------------------------------

int CLibraryCloudManager::QueryCurrencies()
{
    return QueryApplicationRows(kCurrencyTable);
}

int CLibraryCloudManager::QueryDealers()
{
    return QueryApplicationRows(kDealersTable);
}

int CLibraryCloudManager::QueryBranches()
{
    return QueryApplicationRows(kBranchesTable);
}

int CLibraryCloudManager::QueryBranchList()
{
    // When the offers table is not available the tables are listed again for later calls, but this
    // call still fails.
    if (!RequireOffersTable()) {
        RelistTables();
        return -1;
    }
    // Runs on m_table2, while the reads by key and by index here use m_table. The result is 0 for
    // success, not the number of rows.
    const QString filter = QStringLiteral("PartitionKey eq '%1'").arg(FilterText(m_strAppId));
    return SelectTable(m_table2, kBranchesTable) && RunQuery(m_table2, filter) ? 0 : -1;
}

// ---- reads -------------------------------------------------------------------------------

bool CLibraryCloudManager::ReadCurrency(const QString& key, CurrencyRecord& record, bool useCurrent)
{
    // PropertyIndex is built from the client's current row, so the fetch has to succeed before it.
    if (!FetchRowForRead(kCurrencyTable, key, useCurrent))
        return false;
    const PropertyIndex properties(m_table);
    // A fresh record takes the values, so a missing column gives the default, such as an exchange
    // rate of 1.0, and not what the caller's record held before. The caller's record changes only
    // once the row has been read.
    CurrencyRecord read;
    read.key = key;
    ReadIntProperty(properties, QStringLiteral("IDVALUTA"), read.currencyId);
    // SIGLA is written as plain text, NOME and DESCRIZIONE in encoded form, hence the different
    // readers.
    ReadUtf8OrText(properties, QStringLiteral("SIGLA"), read.symbol);
    ReadRealProperty(properties, QStringLiteral("CAMBIO"), read.exchangeRate);
    ReadFormat9OrText(properties, QStringLiteral("NOME"), read.name);
    ReadFormat9OrText(properties, QStringLiteral("DESCRIZIONE"), read.description);
    record = read;
    return true;
}

bool CLibraryCloudManager::ReadDealer(const QString& key, DealerRecord& record, bool useCurrent)
{
    if (!FetchRowForRead(kDealersTable, key, useCurrent))
        return false;
    const PropertyIndex properties(m_table);
    // Columns missing from the row leave the neutral defaults: 1.0 for the three uplifts and the
    // profit, 0.0 for MDP and the job cost.
    DealerRecord read;
    read.key = key;
    ReadFormat9OrText(properties, QStringLiteral("Nome"), read.name);
    ReadRealProperty(properties, QStringLiteral("MDP"), read.mdp);
    ReadRealProperty(properties, QStringLiteral("RicaricoComm"), read.upliftJob);
    ReadRealProperty(properties, QStringLiteral("RicaricoMag"), read.upliftStock);
    ReadRealProperty(properties, QStringLiteral("RicaricoGabbia"), read.upliftCage);
    ReadRealProperty(properties, QStringLiteral("CostoCommessa"), read.jobCost);
    ReadRealProperty(properties, QStringLiteral("Utile"), read.profit);
    ReadFormat9OrText(properties, QStringLiteral("pwd"), read.password);
    ReadIntProperty(properties, QStringLiteral("dealertype"), read.dealerType);
    record = read;
    return true;
}

bool CLibraryCloudManager::ReadBranch(const QString& key, BranchRecord& record, bool useCurrent)
{
    ClearLastError();
    // The length matters only when the row is fetched by key. An empty application code or a table
    // that was not found skips this test and is left to FetchRowForRead.
    if (!useCurrent && !m_strAppId.isEmpty() && m_table.m_bTableFound && key.size() > kMaxBranchKeyLength) {
        m_strLastError = QStringLiteral("code too long. Verify branches table\n");
        // A program without a user interface gets the text in m_strLastError only, with no message
        // box.
        if (GuiApplicationRuns())
            fw::AfxMessageBox(m_strLastError, fw::MB_OK);
        return false;
    }
    if (!FetchRowForRead(kBranchesTable, key, useCurrent))
        return false;
    const PropertyIndex properties(m_table);
    BranchRecord read;
    read.key = key;
    // Code and number come from the key, not from columns: "AB0100042" gives the code "AB01" and,
    // from the digits "00042", the number 42.
    read.branchCode = key.left(4);
    read.branchNumber = LeadingInt(QStringView(key).mid(4, 5));
    ReadEscapedText(properties, QStringLiteral("cliente"), read.customer);
    ReadEscapedText(properties, QStringLiteral("cognome"), read.surname);
    ReadEscapedText(properties, QStringLiteral("nome"), read.firstName);
    ReadEscapedText(properties, QStringLiteral("ditta"), read.company);
    ReadEscapedText(properties, QStringLiteral("professione"), read.profession);
    ReadEscapedText(properties, QStringLiteral("via"), read.street);
    ReadUtf8OrText(properties, QStringLiteral("telefono"), read.telephone);
    ReadUtf8OrText(properties, QStringLiteral("cap"), read.postcode);
    ReadUtf8OrText(properties, QStringLiteral("cellulare"), read.mobile);
    ReadUtf8OrText(properties, QStringLiteral("citta"), read.town);
    ReadUtf8OrText(properties, QStringLiteral("provincia"), read.province);
    ReadUtf8OrText(properties, QStringLiteral("fax"), read.fax);
    ReadUtf8OrText(properties, QStringLiteral("email"), read.email);
    ReadUtf8OrText(properties, QStringLiteral("stato"), read.country);
    ReadIntProperty(properties, QStringLiteral("iddistributore"), read.distributorId);
    // A row without KFactor reads as 4.0, not as the record's own default of 0.0. WriteBranch can
    // create such a row when keepKFactor is set.
    read.kFactor = 4.0;
    ReadRealProperty(properties, QStringLiteral("KFactor"), read.kFactor);
    ReadRealProperty(properties, QStringLiteral("Discount"), read.discount);
    record = read;
    return true;
}

bool CLibraryCloudManager::ReadCurrencyAt(int index, CurrencyRecord& record)
{
    QString key;
    // PositionOnRow supplies the key, and the read runs only if that worked. Passing true tells it
    // to use the row just selected.
    return PositionOnRow(kCurrencyTable, index, key) && ReadCurrency(key, record, true);
}

bool CLibraryCloudManager::ReadDealerAt(int index, DealerRecord& record)
{
    QString key;
    return PositionOnRow(kDealersTable, index, key) && ReadDealer(key, record, true);
}

bool CLibraryCloudManager::ReadBranchAt(int index, BranchRecord& record)
{
    QString key;
    // With true as the last argument the key length test of ReadBranch does not apply either.
    return PositionOnRow(kBranchesTable, index, key) && ReadBranch(key, record, true);
}

// ---- writes ------------------------------------------------------------------------------

bool CLibraryCloudManager::WriteCurrency(const CurrencyRecord& record)
{
    // This return comes before ClearLastError, so an error text from an earlier call stays in
    // place.
    if (m_strAppId.isEmpty())
        return false;
    ClearLastError();
    // The conditions stop at the first that fails, so no property is added before the offers
    // table, the key and the selected table are all in order.
    if (!RequireOffersTable() || !RequireKey(record.key) || !SelectTable(m_table, kCurrencyTable))
        return false;
    const UpsertRow row{m_strAppId, record.key};
    AddUpsertProperty(QStringLiteral("IDVALUTA"), PropertyType::Int32, QString::number(record.currencyId));
    AddUpsertProperty(QStringLiteral("SIGLA"), PropertyType::String, record.symbol);
    AddUpsertProperty(QStringLiteral("CAMBIO"), PropertyType::String, RealText(record.exchangeRate));
    AddUpsertProperty(QStringLiteral("NOME"), PropertyType::String, Encoded(record.name));
    AddUpsertProperty(QStringLiteral("DESCRIZIONE"), PropertyType::String, Encoded(record.description));
    // The last argument says whether a failed add is reported; a missing time stamp alone is not
    // meant to fail the write.
    AddUpsertProperty(QStringLiteral("lastupdate"), PropertyType::DateTime, Now(), false);
    return CommitUpsert(row) && Succeeded();
}

bool CLibraryCloudManager::WriteDealer(const DealerRecord& record)
{
    if (m_strAppId.isEmpty())
        return false;
    ClearLastError();
    if (!RequireOffersTable() || !RequireKey(record.key) || !SelectTable(m_table, kDealersTable))
        return false;
    // The row is named by the record's key as it stands and is not read first, unlike in
    // WriteBranch.
    const UpsertRow row{m_strAppId, record.key};
    AddUpsertProperty(QStringLiteral("Nome"), PropertyType::String, Encoded(record.name));
    AddUpsertProperty(QStringLiteral("MDP"), PropertyType::String, RealText(record.mdp));
    AddUpsertProperty(QStringLiteral("RicaricoComm"), PropertyType::String, RealText(record.upliftJob));
    AddUpsertProperty(QStringLiteral("RicaricoMag"), PropertyType::String, RealText(record.upliftStock));
    AddUpsertProperty(QStringLiteral("RicaricoGabbia"), PropertyType::String, RealText(record.upliftCage));
    AddUpsertProperty(QStringLiteral("CostoCommessa"), PropertyType::String, RealText(record.jobCost));
    AddUpsertProperty(QStringLiteral("Utile"), PropertyType::String, RealText(record.profit));
    AddUpsertProperty(QStringLiteral("pwd"), PropertyType::String, Encoded(record.password));
    AddUpsertProperty(QStringLiteral("dealertype"), PropertyType::Int32, QString::number(record.dealerType));
    AddUpsertProperty(QStringLiteral("lastupdate"), PropertyType::DateTime, Now(), false);
    return CommitUpsert(row) && Succeeded();
}

// The flags select the columns. With both false, an existing row gets texts and discount, and a
// new one also distributor and K factor. kFactorUpdate alone writes just the K factor, and
// keepKFactor leaves the K factor out in every case. lastupdate is always added.
bool CLibraryCloudManager::WriteBranch(const BranchRecord& record, bool kFactorUpdate, bool keepKFactor)
{
    if (m_strAppId.isEmpty())
        return false;
    ClearLastError();
    UpsertRow row{m_strAppId, QString()};
    // The key is built from branch code and number; record.key is not used. ReadRowForUpsert has
    // to run before the columns are chosen, since it sets the row.state that isNew tests.
    if (!RequireOffersTable() || !MakeCodeNumberKey(record.branchCode, record.branchNumber, row.rowKey)
        || !SelectTable(m_table, kBranchesTable) || !ReadRowForUpsert(row, InsertRule::OnlyWhenMissing))
        return false;

    // A row that was not found is written as a new one (with distributor and K factor).
    const bool isNew = row.state != RowState::Found;
    // The record's texts: escaped ones on a copy, optional ones only when not empty.
    struct Text {
        const char* name;
        // A reference to the record's field, without a copy; it holds because the record outlives
        // the array.
        const QString& value;
        bool escaped;
        // Where this is false an empty text adds no property: an empty fax is left out, an empty
        // town is written as empty.
        bool always;
        bool reported;
    };
    if (!kFactorUpdate) {
        const Text texts[] = {
            {"cliente", record.customer, true, true, true},     {"cognome", record.surname, true, true, true},
            {"nome", record.firstName, true, true, true},       {"ditta", record.company, true, false, false},
            {"professione", record.profession, true, false, false}, {"via", record.street, true, false, false},
            {"telefono", record.telephone, false, false, false}, {"cap", record.postcode, false, false, false},
            {"cellulare", record.mobile, false, false, false},   {"citta", record.town, false, true, false},
            {"provincia", record.province, false, true, false}, {"fax", record.fax, false, false, false},
            {"email", record.email, false, true, false},         {"stato", record.country, false, true, false},
        };
        for (const Text& text : texts) {
            if (text.always || !text.value.isEmpty())
                AddUpsertProperty(QLatin1String(text.name), PropertyType::String,
                                  text.escaped ? EscapedAmpersands(text.value) : text.value, text.reported);
        }
        AddUpsertProperty(QStringLiteral("Discount"), PropertyType::String, RealText(record.discount));
        // An existing row gets its distributor only together with keepKFactor, so an ordinary
        // update does not touch it.
        if (isNew || keepKFactor)
            AddUpsertProperty(QStringLiteral("iddistributore"), PropertyType::Int32,
                              QString::number(record.distributorId), false);
    }
    // keepKFactor wins over both other conditions, also for a new row.
    if (!keepKFactor && (isNew || kFactorUpdate))
        AddUpsertProperty(QStringLiteral("KFactor"), PropertyType::String, RealText(record.kFactor));
    AddUpsertProperty(QStringLiteral("lastupdate"), PropertyType::DateTime, Now(), false);
    return CommitUpsert(row) && Succeeded();
}

bool CLibraryCloudManager::WriteCurrencyVersion(int recordNumber, const ApplicationRecord& record)
{
    if (m_strAppId.isEmpty())
        return false;
    ClearLastError();
    if (!RequireOffersTable())
        return false;
    // The row key has five digits: 42 becomes "00042". A negative number would bring a sign into
    // it and 100000 a sixth digit, so both are refused with the invalid key text.
    if (recordNumber < 0 || recordNumber > 99999) {
        m_strLastError = kInvalidKeyText;
        return false;
    }
    const UpsertRow row{m_strAppId, QString::asprintf("%05d", recordNumber)};
    if (!SelectTable(m_table, kApplicationsTable))
        return false;
    // The version is a number in the record but a string column in the table.
    AddUpsertProperty(QStringLiteral("VersionValuta"), PropertyType::String, QString::number(record.VersionValuta));
    return CommitUpsert(row) && Succeeded();
}
