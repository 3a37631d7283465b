// What the clients check and build before any request leaves: names, keys, values, query
// options, endpoints and the plain-HTTP rule. Nothing here reaches a network: the only
// endpoints are on this computer or under ".invalid".
#include "BlobClient.h"
#include "QueryOptions.h"
#include "ServiceEndpoint.h"
#include "TableClient.h"
#include "UrlEncoding.h"

#include <gtest/gtest.h>

using namespace fcs::storage;

namespace {

// Calls the setters and operations of the table and blob clients, and the encoding, option and
// endpoint functions beside them, and checks results and error codes without a server. Where an
// operation is to be refused for one rule, connectTo first gives the client its account, key,
// endpoint and scheme, so that the code cannot be NotConfigured instead. Each test makes its own
// clients, so no setting carries over from one test to another.
const QString developmentKey =
    QStringLiteral("Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw==");

// An ASSERT in here leaves only this function: the calling test records the failure and goes on.
// The scheme comes from the https argument, whatever scheme the endpoint text has.
void connectTo(StorageClient& client, const QString& endpoint, bool https)
{
    ASSERT_EQ(client.setAccountName(QStringLiteral("fcsorvanetest")), 0);
    ASSERT_EQ(client.setAccessKey(developmentKey), 0);
    ASSERT_EQ(client.setEndpoint(endpoint), 0);
    client.setUseHttps(https);
}

} // namespace

TEST(RequestForm, PercentEncodingKeepsOnlyWhatItIsTold)
{
    // A blank becomes %20 and a real plus %2B, so a reader that takes "+" for a blank cannot
    // confuse the two.
    EXPECT_EQ(encodeQueryComponent("PartitionKey eq 'a&b' #?+/%"),
              QByteArray("PartitionKey%20eq%20%27a%26b%27%20%23%3F%2B%2F%25"));
    // The quotes pass unchanged, so a key whose quotes are already doubled keeps that form. The
    // slash and "#" are encoded because they would otherwise split the path or start a fragment.
    EXPECT_EQ(encodePathLiteral("O''Hara è/#"), QByteArray("O''Hara%20%C3%A8%2F%23"));
    // Only %20 is a whole escape. "%2x" has one hex digit and the last "%" none, and both stay as
    // they are instead of making the call fail.
    EXPECT_EQ(percentDecode("a%20b%2x%"), QByteArray("a b%2x%"));
}

TEST(RequestForm, QueryStringSettingIsSplitOnlyBeforeAnOption)
{
    struct Case { QString setting; QueryOptionList options; };
    // An "&" inside quotes belongs to the value, even in front of an option name. In the O''Hara
    // case the doubled quote does not close the literal, so the first &$top=1 stays in the filter
    // and only the &$top=5 after the closing quote is split off. In '1+1' the plus is not read as
    // a blank.
    const Case cases[] = {
        {QStringLiteral("QueryString=$filter=PartitionKey%20eq%20'00148'"),
         {{QStringLiteral("$filter"), QStringLiteral("PartitionKey eq '00148'")}}},
        {QStringLiteral("QueryString=$filter=RowKey eq 'a&b=c'&$top=5"),
         {{QStringLiteral("$filter"), QStringLiteral("RowKey eq 'a&b=c'")}, {QStringLiteral("$top"), QStringLiteral("5")}}},
        {QStringLiteral("QueryString=$filter=cliente eq 'x&$select=y'"),
         {{QStringLiteral("$filter"), QStringLiteral("cliente eq 'x&$select=y'")}}},
        {QStringLiteral("QueryString=$filter=cliente eq 'O''Hara&$top=1'&$top=5"),
         {{QStringLiteral("$filter"), QStringLiteral("cliente eq 'O''Hara&$top=1'")}, {QStringLiteral("$top"), QStringLiteral("5")}}},
        {QStringLiteral("QueryString=$filter=a eq '1+1'"), {{QStringLiteral("$filter"), QStringLiteral("a eq '1+1'")}}},
        {QString(), {}},
        {QStringLiteral("QueryString="), {}},
    };
    for (const Case& c : cases) {
        const auto options = parseQueryStringSetting(c.setting);
        // An empty setting is valid and gives an empty list, which is not the same as the missing
        // value that a refused setting gives.
        ASSERT_TRUE(options) << c.setting.toStdString();
        EXPECT_EQ(*options, c.options) << c.setting.toStdString();
    }
    // Three ways to be refused: no "QueryString=" in front, an option name that is not accepted,
    // and a filter text without an option name.
    EXPECT_FALSE(parseQueryStringSetting(QStringLiteral("Timeout=5")));
    EXPECT_FALSE(parseQueryStringSetting(QStringLiteral("QueryString=$expand=x")));
    EXPECT_FALSE(parseQueryStringSetting(QStringLiteral("QueryString=PartitionKey eq 'x'")));
}

TEST(RequestForm, EndpointsAreParsedAndLoopbackRecognised)
{
    struct Case { QString url; bool valid; bool loopback; QByteArray httpUrl; };
    const Case cases[] = {
        {QStringLiteral("http://127.0.0.1:10002/devstoreaccount1"), true, true, "http://127.0.0.1:10002/devstoreaccount1"},
        {QStringLiteral("https://127.1.2.3/a/b/"), true, true, "http://127.1.2.3/a/b"},
        {QStringLiteral("localhost:80"), true, true, "http://localhost:80"},
        {QStringLiteral("http://[::1]:5/x"), true, true, "http://[::1]:5/x"},
        {QStringLiteral("http://127.0.0.1.example.invalid"), true, false, "http://127.0.0.1.example.invalid"},
        {QStringLiteral("http://128.0.0.1"), true, false, "http://128.0.0.1"},
        {QStringLiteral("storage.invalid"), true, false, "http://storage.invalid"},
        {QStringLiteral("ftp://127.0.0.1"), false, false, {}},
        {QStringLiteral("http://user@127.0.0.1"), false, false, {}},
        {QStringLiteral("http://127.0.0.1/x?y=1"), false, false, {}},
        {QStringLiteral("http://127.0.0.1:99999"), false, false, {}},
        {QStringLiteral("http://127.0.0.1/a b"), false, false, {}},
    };
    for (const Case& c : cases) {
        const auto endpoint = ServiceEndpoint::parse(c.url);
        ASSERT_EQ(endpoint.has_value(), c.valid) << c.url.toStdString();
        if (!endpoint)
            continue;
        EXPECT_EQ(endpoint->isLoopback(), c.loopback) << c.url.toStdString();
        // The argument false asks for the plain form, so the endpoint given as https also comes
        // back as http.
        EXPECT_EQ(endpoint->url(false), c.httpUrl);
    }
}

TEST(RequestForm, StandardEndpointsFollowTheAccountAndTheHttpsSetting)
{
    TableClient table;
    BlobClient blob;
    EXPECT_TRUE(table.serviceUrl().isEmpty());
    // The blank and the line break around the name are dropped; the URL below has the bare name.
    ASSERT_EQ(table.setAccountName(QStringLiteral(" fcsorvanetest\r\n")), 0);
    ASSERT_EQ(blob.setAccountName(QStringLiteral("fcsorvanetest")), 0);
    EXPECT_EQ(table.serviceUrl(), QStringLiteral("https://fcsorvanetest.table.core.windows.net"));
    EXPECT_EQ(blob.serviceUrl(), QStringLiteral("https://fcsorvanetest.blob.core.windows.net"));
    ASSERT_EQ(table.setEndpoint(QStringLiteral("http://127.0.0.1:10002/devstoreaccount1")), 0);
    // The endpoint replaces the account's standard host and keeps its own port and path, but not
    // its scheme: HTTPS is on until setUseHttps(false) is called.
    EXPECT_EQ(table.serviceUrl(), QStringLiteral("https://127.0.0.1:10002/devstoreaccount1"));
    table.setUseHttps(false);
    EXPECT_EQ(table.serviceUrl(), QStringLiteral("http://127.0.0.1:10002/devstoreaccount1"));
}

TEST(RequestForm, PlainHttpIsRefusedForAnEndpointOffThisComputer)
{
    TableClient standard;
    EXPECT_FALSE(standard.plainHttpAllowed()) << "no endpoint at all";
    ASSERT_EQ(standard.setAccountName(QStringLiteral("fcsorvanetest")), 0);
    EXPECT_FALSE(standard.plainHttpAllowed()) << "the account's standard endpoint";
    ASSERT_EQ(standard.setEndpoint(QStringLiteral("http://127.0.0.1:10002/devstoreaccount1")), 0);
    // True although setUseHttps was not called on this client: the answer is about the endpoint,
    // not about the scheme in use.
    EXPECT_TRUE(standard.plainHttpAllowed());

    for (const QString& endpoint : {QStringLiteral("http://storage.invalid/acct"), QStringLiteral("127.0.0.1.storage.invalid")}) {
        TableClient table;
        connectTo(table, endpoint, false);
        ASSERT_EQ(table.setTableName(QStringLiteral("APPLICATIONS")), 0);
        EXPECT_FALSE(table.plainHttpAllowed());
        // The client has everything else it needs, so the refusal can only come from the
        // plain-HTTP rule. It holds for listing, reading an entity and deleting a blob alike.
        EXPECT_EQ(table.listTables(), StorageError::InsecureEndpoint);
        EXPECT_EQ(table.getEntity(QStringLiteral("00148"), QStringLiteral("00001")), StorageError::InsecureEndpoint);
        EXPECT_TRUE(table.lastErrorText().contains(QLatin1String("Plain HTTP is refused")))
            << table.lastErrorText().toStdString();

        BlobClient blob;
        connectTo(blob, endpoint, false);
        ASSERT_EQ(blob.setContainer(QStringLiteral("txp00148")), 0);
        EXPECT_EQ(blob.deleteBlob(QStringLiteral("x")), StorageError::InsecureEndpoint);
    }
}

TEST(RequestForm, AccountNameAndKeyAreChecked)
{
    TableClient table;
    // Account names have 3 to 24 lower-case letters and digits, so "ab" is one too short and 25
    // times "a" one too long. A slash, dot or "#" would change the host or path of the standard
    // URL.
    for (const QString& name : {QStringLiteral("ab"), QStringLiteral("Upper1"), QStringLiteral("evil.com/x"),
                                QStringLiteral("a#b12"), QString(25, QLatin1Char('a'))})
        EXPECT_EQ(table.setAccountName(name), StorageError::InvalidArgument) << name.toStdString();
    EXPECT_EQ(table.setAccessKey(QStringLiteral("not base64!")), StorageError::InvalidArgument);
    // Base64 comes in groups of four characters, so "abc" lacks one. The error text must not
    // repeat the refused key, since callers may show or log that text.
    EXPECT_EQ(table.setAccessKey(QStringLiteral("abc")), StorageError::InvalidArgument);
    EXPECT_FALSE(table.lastErrorText().contains(QLatin1String("abc")));
    // The refused setters left neither an account name nor a key behind, so there is nothing to
    // sign a request with.
    EXPECT_EQ(table.listTables(), StorageError::NotConfigured);
}

TEST(RequestForm, NamesAndKeysThatWouldChangeTheUrlAreRefused)
{
    TableClient table;
    connectTo(table, QStringLiteral("http://127.0.0.1:9/devstoreaccount1"), false);
    for (const QString& name : {QStringLiteral("AB"), QStringLiteral("1ABC"), QStringLiteral("Tab/le"),
                                QStringLiteral("Tables('x')"), QStringLiteral("tab le")})
        EXPECT_EQ(table.setTableName(name), StorageError::InvalidArgument) << name.toStdString();
    ASSERT_EQ(table.setTableName(QStringLiteral("REMOTEOFFERCTA")), 0);
    // The same text is tried as row key in the get and as partition key in the delete and the
    // insert, so both places are covered. 0x85 is a control character above the ASCII range,
    // refused just as the newline is.
    for (const QString& key : {QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral("a#b"),
                               QStringLiteral("a?b"), QStringLiteral("a\nb"), QString(QChar(0x85))}) {
        EXPECT_EQ(table.getEntity(QStringLiteral("00148"), key), StorageError::InvalidArgument);
        EXPECT_EQ(table.deleteEntity(key, QStringLiteral("1")), StorageError::InvalidArgument);
        EXPECT_EQ(table.insertEntity(key, QStringLiteral("1")), StorageError::InvalidArgument);
    }

    BlobClient blob;
    // The client has no account yet: setContainer checks the name by itself.
    for (const QString& name : {QStringLiteral("TXP"), QStringLiteral("tx"), QStringLiteral("a--b"),
                                QStringLiteral("-ab"), QStringLiteral("a/b")})
        EXPECT_EQ(blob.setContainer(name), StorageError::InvalidArgument) << name.toStdString();
    connectTo(blob, QStringLiteral("http://127.0.0.1:9/devstoreaccount1"), false);
    ASSERT_EQ(blob.setContainer(QStringLiteral("txp00148")), 0);
    // Empty, "." and ".." segments can be folded away on the path's way to the service and would
    // then address another blob. 1025 characters is one more than a blob name may have.
    for (const QString& name : {QString(), QStringLiteral("a//b"), QStringLiteral("../x"), QStringLiteral("a/./b"),
                                QStringLiteral("a\tb"), QString(1025, QLatin1Char('a'))})
        EXPECT_EQ(blob.deleteBlob(name), StorageError::InvalidArgument) << name.toStdString();
}

TEST(RequestForm, AddedValuesMustFitTheirType)
{
    TableClient table;
    struct Case { int type; QByteArray value; bool accepted; };
    // The codes are passed as plain numbers, and 8 and -1 are outside the accepted range. Leading
    // zeros are allowed in "0001234". "caf\xC3\xA9" is valid UTF-8, while a lone E9 byte at the
    // end is not and is refused.
    const Case cases[] = {
        {5, "-7", true}, {5, "0001234", true}, {5, "2147483648", false}, {5, "12.5", false}, {5, "", false},
        {3, "12.50", true}, {3, "1e3", true}, {3, "1,5", false}, {3, "nan", false},
        {2, "2021-03-10T00:00:00Z", true}, {2, "2021-03-10T00:00:00.5Z", true},
        {2, "2021-02-30T00:00:00Z", false}, {2, "2021-03-10 00:00:00", false},
        {7, "", true}, {7, "caf\xC3\xA9", true}, {7, "caf\xE9", false},
        {1, "true", true}, {1, "yes", false}, {0, "AAEC/w==", true}, {0, "x", false}, {6, "9007199254740993", true},
        {4, "c9da6455-213d-42c9-9a79-3e9149a57833", true}, {4, "c9da6455", false}, {3, "NaN", true},
        {8, "x", false}, {-1, "x", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(table.addProperty(QStringLiteral("p"), c.type, c.value) == 0, c.accepted)
            << c.type << " '" << c.value.toStdString() << "'";
    for (const QString& name : {QStringLiteral("PartitionKey"), QStringLiteral("RowKey"), QStringLiteral("Timestamp"),
                                QStringLiteral("a b"), QStringLiteral("a@odata.type"), QString()})
        EXPECT_EQ(table.addProperty(name, PropertyType::String, QStringLiteral("x")), StorageError::InvalidArgument)
            << name.toStdString();
}
