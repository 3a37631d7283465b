// The queries over the remote offers: count, search and statistics.
#include "CloudDates.h"
#include "LibraryCloudManager.h"
#include "TableConventions.h"
#include "OfferKeys.h"
#include "OfferTotals.h"
#include "WaitCursor.h"

namespace {

// Builds filter texts for the remote offers and runs them on m_table, whose entity count is the
// result. A search turns code, user, year and number into a range of row keys and adds conditions
// on other columns. The statistics walk through the offers found to add up their totals, then run
// the same filter on the users. Each query replaces the rows of the one before, so whatever is
// needed from them has to be taken first.
const QString kUsersTable = QStringLiteral("USERS");
// Stands for any branch code. An empty code is not the same: SearchRemoteOffers treats it
// separately.
const QString kAnyCode = QStringLiteral("-1");
constexpr int kAny = -1;

// The row-key range of a search: low and high parts (code, user number, year).
struct KeyRange {
    QString lowCode;
    int lowUser;
    int lowYear;
    QString highCode;
    int highUser;
    int highYear;
};

// For mode 0 with code "AB01", user 7 and any year, the range runs from AB01, 7, 0 to AB01, 7,
// 9999. Mode 1 ignores the year and spans 0 to 9999 in each case.
KeyRange SearchKeyRange(const QString& code, int userNumber, int year, bool sharedOnly, int mode)
{
    const bool anyCode = code == kAnyCode;
    if (mode == 1) {
        if (userNumber != kAny)
            return {code, userNumber, 0, code, userNumber, 9999};
        // In mode 1 without a user, a search for shared offers covers all these codes even if the
        // caller names one.
        if (sharedOnly || anyCode)
            return {QStringLiteral("AA00"), 0, 0, QStringLiteral("ZZ99"), 99999, 9999};
        return {code, 0, 0, code, 99999, 9999};
    }
    const QString low = anyCode ? QStringLiteral("0000") : code;
    const QString high = anyCode ? QStringLiteral("ZZZZ") : code;
    const int lowUser = userNumber != kAny ? userNumber : 0;
    const int highUser = userNumber != kAny ? userNumber : 99999;
    const int lowYear = year != kAny ? year : 0;
    const int highYear = year != kAny ? year : 9999;
    return {low, lowUser, lowYear, high, highUser, highYear};
}

// " and ((name ge 'x ' and name le 'xz') or name eq 'x' or name eq 'X' or name eq 'x')".
QString TextCondition(const QString& name, const QString& value)
{
    // "Rossi" finds "Rossi Mario", which lies between "Rossi " and "Rossiz", and by equality also
    // "ROSSI" and "rossi". The case is changed before FilterText prepares the text. All four
    // arguments go into one arg call, so a percent sign in the search text is not taken for a
    // placeholder.
    const QString text = FilterText(value);
    return QStringLiteral(" and ((%1 ge '%2 ' and %1 le '%2z') or %1 eq '%2' or %1 eq '%3' or %1 eq '%4')")
        .arg(name, text, FilterText(value.toUpper()), FilterText(value.toLower()));
}

} // namespace

int CLibraryCloudManager::CountRemoteOffers(int offerNumber, int year)
{
    ClearLastError();
    if (!RequireOffersTable())
        return 0;
    // Without the offers table the result was 0; from here on a failed query gives -1. A number or
    // year of 0 or less adds no condition.
    QString filter = QStringLiteral("PartitionKey eq '%1'").arg(FilterText(m_strAppId));
    if (offerNumber > 0)
        filter += QStringLiteral(" and OffertaS eq '%1'").arg(offerNumber);
    if (year > 0)
        filter += QStringLiteral(" and anno eq %1").arg(year);
    if (!QueryTable(QLatin1String(kRemoteOffersTable), filter))
        return -1;
    return m_table.entityCount();
}

int CLibraryCloudManager::SearchRemoteOffers(const QString& code, int userNumber, int year, bool sharedOnly,
                                             int offerNumber, const QString& reference, const QString& customer,
                                             int mode)
{
    if (int refused = 0; !CanRunCountQuery(refused))
        return refused;
    QString conditions;
    // UnshareRemoteOffer stores -1, so values from 0 up count as shared.
    if (sharedOnly)
        conditions += QStringLiteral(" and shared ge 0");
    if (!reference.isEmpty())
        conditions += TextCondition(QStringLiteral("riferimento"), reference);
    if (!customer.isEmpty())
        conditions += TextCondition(QStringLiteral("cliente"), customer);

    // Without an offer number the range covers all values of six digits.
    const int lowNumber = offerNumber > 0 ? offerNumber : 0;
    const int highNumber = offerNumber > 0 ? offerNumber : 999999;
    const KeyRange range = SearchKeyRange(code, userNumber, year, sharedOnly, mode);
    // The seven digits added after each prefix are the offer's id at the end of the key; zeros and
    // nines include every id.
    QString filter = QStringLiteral("PartitionKey eq '") + FilterText(m_strAppId) + QStringLiteral("' and RowKey ge'")
                     + FilterText(OfferKeyPrefix(range.lowCode, range.lowUser, range.lowYear, lowNumber))
                     + QStringLiteral("0000000' and RowKey le '")
                     + FilterText(OfferKeyPrefix(range.highCode, range.highUser, range.highYear, highNumber))
                     + QStringLiteral("9999999'");
    // For 2024 this keeps offers dated from 1 January to 31 December 2024. It also limits mode 1,
    // whose key range does not contain the year.
    if (year != kAny && code != kAnyCode)
        conditions += QStringLiteral(" and dataoffer ge datetime'%1-01-01T00:00Z' and dataoffer le datetime'%1-12-31T23:59Z'")
                          .arg(year);
    // With an empty code the key range would begin without a code, so a text search in mode 0
    // covers the whole partition. The conditions are still added below.
    if (mode == 0 && code.isEmpty() && (!reference.isEmpty() || !customer.isEmpty()))
        filter = QStringLiteral("PartitionKey eq '%1'").arg(FilterText(m_strAppId));
    if (!QueryTable(QLatin1String(kRemoteOffersTable), filter + conditions))
        return -1;
    return m_table.entityCount();
}

bool CLibraryCloudManager::GetRemoteOfferStatistics(const QDateTime& from, const QDateTime& to, const QString& code,
                                                    int& offerCount, int& total, int& userCount)
{
    ClearLastError();
    if (m_strAppId.isEmpty() || !RequireOffersTable())
        return false;
    // Timestamp is the time the table service last changed the row, not the date of the offer.
    const QString period = QStringLiteral("Timestamp ge datetime'%1' and Timestamp le datetime'%2'")
                               .arg(StoredDateText(from.toUTC()), StoredDateText(to.toUTC()));
    QString filter = QStringLiteral("PartitionKey eq '%1' and ").arg(FilterText(m_strAppId));
    if (!code.isEmpty())
        filter += QStringLiteral("RowKey ge '") + FilterText(code) + QStringLiteral("0000000000000000000000' and RowKey le '")
                  + FilterText(code) + QStringLiteral("9999999999999999999999' and ");
    filter += period;

    const WaitCursor waiting;
    // Every offer (all pages): each row's `totale` by name, checked and summed.
    if (!QueryTable(QLatin1String(kRemoteOffersTable), filter))
        return false;
    // Kept now, because the query on the users replaces these rows.
    const int offers = m_table.entityCount();
    OfferTotalSum sum;
    for (int index = offers - 1; index >= 0; --index) {
        m_table.setEntityIndex(index);
        QByteArray total;
        // A row without `totale` counts as an offer but adds nothing; one that cannot be added
        // ends the whole calculation.
        if (PropertyIndex(m_table).value(QStringLiteral("totale"), total) && !sum.Add(total)) {
            m_strLastError = QStringLiteral("Error [%1]: The total \"%2\" of the offer %3 is not a number the statistics can add\n")
                                 .arg(fcs::storage::StorageError::BadResponse)
                                 .arg(QString::fromUtf8(total.left(40)), m_table.rowKey());
            return false;
        }
    }
    // Each total may be fine and the sum still too large for an int; the result is then empty.
    const std::optional<int> totalSum = sum.Result();
    if (!totalSum) {
        m_strLastError = QStringLiteral("Error [%1]: The sum of the offers' totals (%2) is beyond the range of the result\n")
                             .arg(fcs::storage::StorageError::BadResponse)
                             .arg(sum.Sum(), 0, 'g', 15);
        return false;
    }
    if (!QueryTable(kUsersTable, filter))
        return false;
    // The three results are set only here, so a failure leaves the caller's values as they were.
    offerCount = offers;
    total = *totalSum;
    userCount = m_table.entityCount();
    return true;
}
