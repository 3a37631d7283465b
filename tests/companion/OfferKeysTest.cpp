// Keys and dates of the offers' tables, without the cloud.
#include "CloudDates.h"
#include "OfferKeys.h"
#include "TableConventions.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <ctime>

namespace {

// The process's time zone for the life of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : m_old(qgetenv("TZ")), m_hadOld(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_hadOld)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_hadOld;
};

} // namespace

TEST(OfferKeysTest, AnOfferKeyHoldsItsFiveParts)
{
    QString key;
    ASSERT_TRUE(MakeOfferRowKey("AB12", 7, 2021, 35, 1234, key));
    EXPECT_EQ(key, "AB120000720210000350001234");

    RemoteOfferRecord read;
    ReadOfferRowKey(key, read);
    EXPECT_EQ(read.rowKey, key);
    EXPECT_EQ(read.code, "AB12");
    EXPECT_EQ(read.userNumber, 7);
    EXPECT_EQ(read.year, 2021);
    EXPECT_EQ(read.offerNumber, 35);
    EXPECT_EQ(read.offerId, 1234);

    // A shorter key fills what it holds and 0 for the rest.
    ReadOfferRowKey("AB12000072021003", read);
    EXPECT_EQ(read.code, "AB12");
    EXPECT_EQ(read.year, 2021);
    EXPECT_EQ(read.offerNumber, 3);
    EXPECT_EQ(read.offerId, 0);
}

TEST(OfferKeysTest, PartsThatWouldShiftTheKeyAreRefused)
{
    struct Case {
        const char* what;
        QString code;
        int user, year, number, id;
    };
    const Case cases[] = {
        {"three-letter code", "AB1", 7, 2021, 35, 1234},
        {"five-letter code", "AB123", 7, 2021, 35, 1234},
        {"negative user", "AB12", -7, 2021, 35, 1234},
        {"user of six digits", "AB12", 100000, 2021, 35, 1234},
        {"year of five digits", "AB12", 7, 20210, 35, 1234},
        {"offer number of seven digits", "AB12", 7, 2021, 1000000, 1234},
        {"negative offer id", "AB12", 7, 2021, 35, -1},
    };
    for (const Case& c : cases) {
        QString key = "untouched";
        EXPECT_FALSE(MakeOfferRowKey(c.code, c.user, c.year, c.number, c.id, key)) << c.what;
        EXPECT_EQ(key, "untouched") << c.what;
    }
    QString largest;
    EXPECT_TRUE(MakeOfferRowKey("ZZ99", 99999, 9999, 999999, 9999999, largest));
    EXPECT_EQ(largest.size(), 26);
}

TEST(OfferKeysTest, StatusAndCustomerKeys)
{
    OfferStatusRecord status;
    status.keyText = "A1";
    status.uniqueId = 7;
    status.keyNumber = 3;
    QString key;
    ASSERT_TRUE(MakeOfferStatusRowKey(status, key));
    EXPECT_EQ(key, "A10007   3");
    status.keyNumber = -3;
    EXPECT_FALSE(MakeOfferStatusRowKey(status, key));

    for (const auto& [position, suffix] : {std::pair{0, "001"}, {9, "0010"}, {99, "00100"}}) {
        ASSERT_TRUE(MakeAdditionalCustomerRowKey("K", position, key));
        EXPECT_EQ(key, QStringLiteral("K") + suffix);
    }
    EXPECT_FALSE(MakeAdditionalCustomerRowKey("K", -1, key));
}

// West of UTC the UTC time is stored (same day, later hour); east of it the local fields.
TEST(OfferKeysTest, OfferDatesKeepTheirDayOnBothSidesOfUtc)
{
    {
        ScopedTimeZone zone("America/New_York");
        EXPECT_EQ(OfferDateText(QDateTime(QDate(2021, 3, 10), QTime(0, 0))), "2021-03-10T05:00:00Z");
    }
    {
        ScopedTimeZone zone("Europe/Rome");
        EXPECT_EQ(OfferDateText(QDateTime(QDate(2021, 3, 10), QTime(0, 0))), "2021-03-10T00:00:00Z");
    }
}

TEST(OfferKeysTest, StoredDatesAreParsedByTheirForm)
{
    const QDateTime expected(QDate(2019, 7, 1), QTime(10, 20, 30));
    EXPECT_EQ(ParseStoredDate("2019-07-01T10:20:30Z"), expected);
    EXPECT_EQ(ParseStoredDate("2019-07-01T10:20:30.1234567Z"), expected);
    EXPECT_EQ(ParseStoredDate("2019-07-01 10:20:30"), expected);
    EXPECT_FALSE(ParseStoredDate("01/07/2019 10:20:30").isValid());
    EXPECT_FALSE(ParseStoredDate("2019-13-01T10:20:30Z").isValid());
    EXPECT_EQ(StoredDateText(expected), "2019-07-01T10:20:30Z");
}

TEST(OfferKeysTest, AmpersandsAndEncodedTexts)
{
    QString text = "A&B&C";
    EXPECT_EQ(EscapeAmpersands(text), 2);
    EXPECT_EQ(text, "A&amp;B&amp;C");
    EXPECT_EQ(UnescapedAmpersands(text), "A&B&C");

    // A revision beyond letters and digits: written with format 9, read back by format 9,
    // and a format-11 value still read.
    const QString revision = "R/2\u00e9";
    QString read;
    ASSERT_TRUE(DecodedText(9, EncodedText(9, revision).toLatin1(), read));
    EXPECT_EQ(read, revision);
    EXPECT_FALSE(DecodedText(9, EncodedText(11, revision).toLatin1(), read));
    ASSERT_TRUE(DecodedText(11, EncodedText(11, revision).toLatin1(), read));
    EXPECT_EQ(read, revision);
    EXPECT_EQ(EncodedText(9, "0"), "0");
}
