/*
 * Builds the row keys of the offer tables from their parts and cuts offer keys back into fields.
 * Numbers are checked before they are formatted, because a printf width is only a minimum and a
 * longer number would widen its field. The checked builders write the key only after every check
 * has passed.
 */
#include "OfferKeys.h"

#include <algorithm>
#include <climits>

namespace {

// Width 4 gives the limit 10000: 9999 fits, 10000 does not.
bool FitsDigits(int value, int width)
{
    long long limit = 1;
    for (int n = 0; n < width; ++n)
        limit *= 10;
    return value >= 0 && value < limit;
}

} // namespace

bool MakeOfferRowKey(const QString& code, int userNumber, int year, int offerNumber, int offerId, QString& key)
{
    if (code.size() != 4 || !FitsDigits(userNumber, 5) || !FitsDigits(year, 4) || !FitsDigits(offerNumber, 6)
        || !FitsDigits(offerId, 7))
        return false;
    // "ABCD", 42, 2024, 7 and 123 give "ABCD0004220240000070000123".
    key = OfferKeyPrefix(code, userNumber, year, offerNumber) + QString::asprintf("%07d", offerId);
    return true;
}

bool MakeOfferRowKey(const RemoteOfferRecord& record, QString& key)
{
    return MakeOfferRowKey(record.code, record.userNumber, record.year, record.offerNumber, record.offerId, key);
}

QString OfferKeyPrefix(const QString& code, int userNumber, int year, int offerNumber)
{
    return code + QString::asprintf("%05d%04d%06d", userNumber, year, offerNumber);
}

int LeadingInt(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        negative = text[at++] == u'-';
    long long value = 0;
    // The value is held at INT_MAX + 1, so a long row of digits cannot overflow it, and its
    // negative is exactly INT_MIN. "99999999999" thus ends as INT_MAX after the clamp.
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        value = std::min<long long>(value * 10 + (text[at].unicode() - u'0'), 1LL + INT_MAX);
    value = negative ? -value : value;
    return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

void ReadOfferRowKey(const QString& key, RemoteOfferRecord& record)
{
    const QStringView view(key);
    record.rowKey = key;
    record.code = key.left(4);
    record.userNumber = LeadingInt(view.mid(4, 5));
    record.year = LeadingInt(view.mid(9, 4));
    record.offerNumber = LeadingInt(view.mid(13, 6));
    record.offerId = LeadingInt(view.mid(19, 7));
}

bool MakeOfferStatusRowKey(const OfferStatusRecord& record, QString& key)
{
    if (!FitsDigits(record.uniqueId, 4) || !FitsDigits(record.keyNumber, 4))
        return false;
    // Unique id 12 and key number 7 end the key with "0012   7".
    key = record.keyText + QString::asprintf("%04d%4d", record.uniqueId, record.keyNumber);
    return true;
}

bool MakeAdditionalCustomerRowKey(const QString& offerKey, int position, QString& key)
{
    // INT_MAX is refused because position + 1 would overflow.
    if (position < 0 || position == INT_MAX)
        return false;
    key = offerKey + QStringLiteral("00") + QString::number(position + 1);
    return true;
}
