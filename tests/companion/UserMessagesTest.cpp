// The user messages of the table "CHAT" against the storage emulator, shown through a real
// notification server on a private bus (with-notification-server): what reaches the server,
// what each read-by list becomes, a bus without server or no bus at all, and two users
// recording one message at once. Run by hand in a desktop session (without the wrapper),
// the cases that need no control of the server show their notifications on the desktop.
#include "DesktopNotification.h"
#include "LibnotifyNotifier.h"
#include "LibraryEmulatorFixture.h"
#include "LibraryLog.h"
#include "NotificationBus.h"
#include "Project1.h"
#include "PropertyIndex.h"
#include "SampleImages.h"
#include "UserMessages.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <gtest/gtest.h>
#include <optional>

using namespace fcs::test;
using fcs::notify::DesktopNotifier;
using fcs::notify::Notification;
using fcs::notify::NotificationEventHandler;

namespace {

const QString kChat = QStringLiteral("CHAT");
const QString kEveryone = QStringLiteral("000000000");

// An icon file holding one 16 x 16 PNG picture.
QByteArray IconFile()
{
    const QByteArray png = SampleImage("PNG", 16, 16);
    QByteArray icon(22, '\0');
    qToLittleEndian<quint16>(1, icon.data() + 2);                 // type: icon
    qToLittleEndian<quint16>(1, icon.data() + 4);                 // one picture
    icon[6] = 16;
    icon[7] = 16;
    qToLittleEndian<quint16>(1, icon.data() + 10);                // planes
    qToLittleEndian<quint16>(32, icon.data() + 12);               // bits per pixel
    qToLittleEndian<quint32>(quint32(png.size()), icon.data() + 14);
    qToLittleEndian<quint32>(22, icon.data() + 18);               // offset of the picture
    return icon + png;
}

// Lets the GLib main loop (under Qt's event loop) deliver the notification signals until
// `done` holds or five seconds passed.
template <typename Condition>
bool ProcessEventsUntil(Condition done)
{
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

void ProcessEventsFor(int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

class UserMessagesTest : public LibraryEmulatorTest {
protected:
    void SetUp() override
    {
        LibraryEmulatorTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        tables->ensureTable(kChat);
        ASSERT_EQ(tables->setTableName(kChat), 0);
        workspace.writeFile(QString::fromLatin1(kNotificationIconFile), IconFile());
    }

    // The library context with the messages account of the emulator, logging on, and the
    // application number that makes the partition of the test.
    CProject1& Load(int applicationNumber, const QByteArray& accountLines = QByteArray())
    {
        const QByteArray account = accountLines.isNull()
            ? "MessagesAccountName=" + QByteArray(kEmulatorAccount) + "\nMessagesAccountKey=" + kEmulatorKey + "\n"
            : accountLines;
        LibraryEmulatorTest::Load("[BrumoKey]\nLogOn=1\n" + account);
        library->Cloud().m_strAppId = QString::asprintf("%05d", applicationNumber);
        library->SetToastStatusSink([this](const QString& text) { statusTexts << text; });
        return *library;
    }
    QString Partition() const { return library->Cloud().m_strAppId; }

    // A message row, made anew; without `readBy` it has no "lettoda".
    void PutMessage(const QString& rowKey, const QString& sender, const QString& text,
                    const std::optional<QString>& readBy = std::nullopt)
    {
        tables->deleteEntity(Partition(), rowKey);
        ASSERT_EQ(tables->insertEntity(Partition(), rowKey), 0) << tables->lastErrorText().toStdString();
        ASSERT_EQ(tables->addProperty(QStringLiteral("Mittente"), fcs::storage::PropertyType::String, sender), 0);
        ASSERT_EQ(tables->addProperty(QStringLiteral("testo"), fcs::storage::PropertyType::String, text), 0);
        if (readBy) {
            ASSERT_EQ(tables->addProperty(QStringLiteral("lettoda"), fcs::storage::PropertyType::String, *readBy), 0);
        }
        ASSERT_EQ(tables->updateEntity(), 0) << tables->lastErrorText().toStdString();
    }
    // The row's read-by list; nullopt when the row has none.
    std::optional<QString> ReadBy(const QString& rowKey)
    {
        if (tables->getEntity(Partition(), rowKey) != 0)
            return std::nullopt;
        QByteArray value;
        if (!PropertyIndex(*tables).value(QStringLiteral("lettoda"), value))
            return std::nullopt;
        return QString::fromUtf8(value);
    }

    // The Notify calls the server received since the test began.
    std::vector<NotifyCall> NewNotifyCalls() const
    {
        std::vector<NotifyCall> calls = NotificationBus::notifyCalls();
        calls.erase(calls.begin(), calls.begin() + std::min(calls.size(), callsBefore));
        return calls;
    }
    void SkipWithoutBus()
    {
        if (!NotificationBus::available())
            GTEST_SKIP() << "needs the private bus of with-notification-server";
        callsBefore = NotificationBus::notifyCalls().size();
    }

    QStringList statusTexts;
    size_t callsBefore = 0;
};

} // namespace

TEST_F(UserMessagesTest, MessagesForEveryoneTheAgencyAndTheUserShownOnce)
{
    const bool onPrivateBus = NotificationBus::available();
    callsBefore = onPrivateBus ? NotificationBus::notifyCalls().size() : 0;
    Load(148);
    ASSERT_EQ(Partition(), "00148");
    PutMessage(kEveryone, "Sede", "Listino 2021 disponibile");
    PutMessage("A", "Agenzia A", "Riunione luned\u00ec");
    PutMessage("A00007", "Ufficio tecnico", "Offerta & ordine 7");

    EXPECT_EQ(library->CheckUserMessages("A", 7), 0);
    for (const QString& row : {kEveryone, QStringLiteral("A"), QStringLiteral("A00007")})
        EXPECT_EQ(ReadBy(row), "A00007;") << row.toStdString();

    if (onPrivateBus) {
        const std::vector<NotifyCall> calls = NewNotifyCalls();
        ASSERT_EQ(calls.size(), 3u);
        const QString icon = QFileInfo(workspace.filePath(kNotificationIconFile)).absoluteFilePath();
        const QStringList senders = {"Sede", "Agenzia A", "Ufficio tecnico"};
        // The server reads markup in bodies: the "&" comes escaped.
        const QStringList texts = {"Listino 2021 disponibile", "Riunione luned\u00ec", "Offerta &amp; ordine 7"};
        for (size_t n = 0; n < calls.size(); ++n) {
            EXPECT_EQ(calls[n].applicationName, "BRUMOKey");
            EXPECT_EQ(calls[n].summary, senders[int(n)]);
            EXPECT_EQ(calls[n].body, texts[int(n)]);
            EXPECT_EQ(calls[n].icon, icon);
            EXPECT_TRUE(calls[n].hints.contains("\"desktop-entry\" variant string \"BRUMOKey\""))
                << calls[n].hints.toStdString();
            EXPECT_GT(calls[n].replyId.toUInt(), 0u) << "the server answered no id";
        }
    }
    // The three passes in the log, in order.
    const QString log = QString::fromUtf8(ReadAll(kLibraryLogFileName));
    const qsizetype all = log.indexOf("\tRicerca messaggi per tutti\r\n");
    const qsizetype agency = log.indexOf("\tRicerca messaggi per agenzia\r\n");
    const qsizetype user = log.indexOf("\tRicerca messaggi per singolo utente\r\n");
    EXPECT_TRUE(all >= 0 && all < agency && agency < user) << log.toStdString();
    // The desktop entry the notifications name.
    const QString entry = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                          + "/applications/BRUMOKey.desktop";
    EXPECT_TRUE(ReadAll(entry).contains("Exec=\"")) << entry.toStdString();

    // Read: a second check shows and changes nothing.
    const size_t shownFirst = onPrivateBus ? NotificationBus::notifyCalls().size() : 0;
    EXPECT_EQ(library->CheckUserMessages("A", 7), 0);
    if (onPrivateBus) {
        EXPECT_EQ(NotificationBus::notifyCalls().size(), shownFirst);
    }
    for (const QString& row : {kEveryone, QStringLiteral("A"), QStringLiteral("A00007")})
        EXPECT_EQ(ReadBy(row), "A00007;") << row.toStdString();
}

// Each read-by list on the agency's row; no row for the user: the last table operation is
// that pass's failed read.
TEST_F(UserMessagesTest, ReadByListsAreComparedEntryByEntryAndKeptWhole)
{
    SkipWithoutBus();
    Load(201);
    QFile::remove(QString::fromLatin1(kNotificationIconFile));   // without it: no image
    QString fortyKeys;
    for (int n = 0; n < 40; ++n)
        fortyKeys += QString::asprintf("Z%05d;", n);
    struct Case {
        QString agency;
        std::optional<QString> readBy;
        bool shown;
        QString readByAfter;
    };
    const std::vector<Case> cases = {
        {"R1", QStringLiteral("R100007;"), false, "R100007;"},
        {"R2", QStringLiteral("BR200007;"), true, "BR200007;R200007;"},
        {"R3", std::nullopt, true, "R300007;"},
        {"R4", fortyKeys, true, fortyKeys + "R400007;"},
    };
    for (const Case& c : cases) {
        PutMessage(c.agency, "Mittente " + c.agency, "Testo " + c.agency, c.readBy);
        const size_t before = NotificationBus::notifyCalls().size();
        EXPECT_EQ(library->CheckUserMessages(c.agency, 7), 404) << c.agency.toStdString();
        const std::vector<NotifyCall> calls = NotificationBus::notifyCalls();
        EXPECT_EQ(calls.size() - before, c.shown ? 1u : 0u) << c.agency.toStdString();
        if (c.shown && calls.size() > before) {
            EXPECT_EQ(calls.back().summary, "Mittente " + c.agency);
            EXPECT_EQ(calls.back().icon, "");
        }
        EXPECT_EQ(ReadBy(c.agency), c.readByAfter) << c.agency.toStdString();
    }
}

TEST_F(UserMessagesTest, WithoutTheMessagesAccountNothingIsSent)
{
    Load(202, "MessagesAccountName=devstoreaccount1\n");
    PutMessage(kEveryone, "Sede", "Mai mostrato");
    EXPECT_EQ(library->CheckUserMessages("A", 7), fcs::storage::StorageError::NotConfigured);
    EXPECT_EQ(ReadBy(kEveryone), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(kLibraryLogFileName));
}

// Any peer with the account writes the messages: markup in a text reaches the server escaped,
// so that it shows as written, neither bold nor a hidden link. The title is plain text for
// every server and goes as it is.
TEST_F(UserMessagesTest, MarkupInAMessageReachesTheServerEscaped)
{
    SkipWithoutBus();
    Load(206);
    PutMessage("M", "Sede <i>", "<b>Urgente</b> <a href=\"https://example.invalid/\">listino</a> & prezzi");
    EXPECT_EQ(library->CheckUserMessages("M", 1), 404);
    const std::vector<NotifyCall> calls = NewNotifyCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].body, "&lt;b&gt;Urgente&lt;/b&gt; &lt;a href=&quot;https://example.invalid/&quot;&gt;listino&lt;/a&gt; "
                             "&amp; prezzi");
    EXPECT_EQ(calls[0].summary, "Sede <i>");
    EXPECT_EQ(ReadBy("M"), "M00001;");
}

// No session bus, then a bus without server: nothing shown, the message stays unread, the
// status sink hears of the failure; with a server again the message comes.
TEST_F(UserMessagesTest, WithoutServerOrBusTheMessageStaysUnread)
{
    SkipWithoutBus();
    Load(203);
    PutMessage("N", "Sede", "Dopo il ritorno del server");

    {
        // No session bus at all (before anything in the process used one).
        const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DISPLAY");
        qputenv("XDG_RUNTIME_DIR", workspace.path().toUtf8());
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(library->CheckUserMessages("N", 1), 404);
        EXPECT_LT(timer.elapsed(), 5000) << "the check waited for a bus";
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        qputenv("DISPLAY", display);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    EXPECT_EQ(ReadBy("N"), std::nullopt);

    ASSERT_TRUE(NotificationBus::stopServer());
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(library->CheckUserMessages("N", 1), 404);
    EXPECT_LT(timer.elapsed(), 5000) << "the check waited for a server";
    EXPECT_EQ(ReadBy("N"), std::nullopt);
    EXPECT_EQ(statusTexts, QStringList({kToastFailedText, kToastFailedText}));
    EXPECT_TRUE(NewNotifyCalls().empty());

    ASSERT_TRUE(NotificationBus::startServer());
    EXPECT_EQ(library->CheckUserMessages("N", 1), 404);
    EXPECT_EQ(ReadBy("N"), "N00001;");
    const std::vector<NotifyCall> calls = NewNotifyCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().body, "Dopo il ritorno del server");
    EXPECT_GT(calls.back().replyId.toUInt(), 0u);
}

// A notifier that, while the first user's message is on the screen, lets a second user check
// the same message: the second user's list lands between the first one's read and write.
class InterleavingNotifier : public DesktopNotifier {
public:
    explicit InterleavingNotifier(std::function<void()> meanwhile) : m_meanwhile(std::move(meanwhile)) {}
    bool show(const Notification&, NotificationEventHandler) override
    {
        ++shown;
        if (auto meanwhile = std::exchange(m_meanwhile, nullptr))
            meanwhile();
        return true;
    }
    int shown = 0;

private:
    std::function<void()> m_meanwhile;
};

TEST_F(UserMessagesTest, TwoUsersRecordingOneMessageAtOnceBothStay)
{
    Load(204);
    PutMessage(kEveryone, "Sede", "Per tutti", QStringLiteral("C00001;"));
    int secondResult = -1;
    auto notifier = std::make_unique<InterleavingNotifier>([&] {
        UserMessageCheckContext second;
        second.accountName = kEmulatorAccount;
        second.accessKey = kEmulatorKey;
        second.tableEndpoint = endpoints.table;
        second.applicationNumber = 204;
        second.show = [](const QString&, const QString&) { return true; };
        secondResult = CheckUserMessages(second, "B", 2);
    });
    InterleavingNotifier& shown = *notifier;
    library->SetNotifier(std::move(notifier));

    library->CheckUserMessages("A", 7);
    EXPECT_EQ(secondResult, 404);   // its last pass found no row of its own
    EXPECT_EQ(ReadBy(kEveryone), "C00001;B00002;A00007;");
    EXPECT_EQ(shown.shown, 1) << "the message was shown again when the list was read again";
}

// What became of a notification reaches the status sink with its text.
TEST_F(UserMessagesTest, NotificationEventsReachTheStatusSink)
{
    SkipWithoutBus();
    Load(205);
    fcs::notify::LibnotifyNotifier notifier;
    const ToastStatusSink sink = [this](const QString& text) { statusTexts << text; };
    struct Case {
        const char* text;
        std::function<bool(const QString& id)> end;
        QString status;
    };
    const std::vector<Case> cases = {
        {"Chiusa dall'utente", [](const QString&) { return NotificationBus::serverControl({"close"}); },
         "The user dismissed this toast"},
        {"Aperta dall'utente", [](const QString&) { return NotificationBus::serverControl({"action", "0"}); },
         "The user clicked on the toast."},
        {"Chiusa dal programma", [](const QString& id) { return NotificationBus::closeNotification(id.toUInt()); },
         "The application hid the toast using ToastNotifier.hide()"},
    };
    for (const Case& c : cases) {
        statusTexts.clear();
        ASSERT_TRUE(ShowDesktopNotification(notifier, sink, c.text, "Utente"));
        ASSERT_TRUE(ProcessEventsUntil([] { return NotificationBus::displayedCount() > 0; })) << c.text;
        ASSERT_FALSE(NewNotifyCalls().empty());
        ASSERT_TRUE(c.end(NewNotifyCalls().back().replyId)) << c.text;
        EXPECT_TRUE(ProcessEventsUntil([&] { return !statusTexts.isEmpty(); })) << c.text;
        // Closing what the server still shows (a clicked notification stays) adds no text.
        ASSERT_TRUE(NotificationBus::serverControl({"close-all"}));
        ASSERT_TRUE(ProcessEventsUntil([] { return NotificationBus::displayedCount() == 0; })) << c.text;
        ProcessEventsFor(300);
        EXPECT_EQ(statusTexts, QStringList{c.status}) << c.text;
    }
}

// The check's own table client and the log's own blob client do its work: the manager's
// last-error text and blob container stay as the caller left them, while the log goes up.
TEST_F(UserMessagesTest, TheCheckLeavesTheManagersStateAsItWas)
{
    tables->ensureTable(kRemoteOffersTable);
    blobs->ensureContainer("log");
    Load(207, "MessagesAccountName=" + QByteArray(kEmulatorAccount) + "\nMessagesAccountKey=" + kEmulatorKey
                  + "\nLogUpload=1\nLogBlobName=check-state.log\n");
    InitFrom("azure.cfg");
    CLibraryCloudManager& cloud = library->Cloud();
    ASSERT_TRUE(cloud.m_table.m_bTableFound);
    cloud.m_strAppId = QStringLiteral("00207");
    PutMessage(kEveryone, "Sede", "Per tutti");
    ASSERT_EQ(cloud.m_blob.setContainer("txp00148"), 0);
    cloud.m_strLastError = QStringLiteral("the caller's outcome");

    library->CheckUserMessages("A", 7);
    EXPECT_EQ(cloud.m_strLastError, "the caller's outcome");
    EXPECT_EQ(cloud.m_blob.container(), "txp00148");
    const QByteArray uploaded = blobs->read("log", "check-state.log", workspace.filePath("check.log"));
    EXPECT_TRUE(uploaded.endsWith("\tRicerca messaggi per singolo utente\r\n")) << uploaded.toStdString();
}
