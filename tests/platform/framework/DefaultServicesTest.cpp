/*
 * Checks what the process-wide service registry answers when nothing interactive is installed, and
 * which services a reset brings back. The tests work through the shared registry returned by
 * fw::services(), so the fixture has to take its own defaults out again. A factory that remembers
 * the service it made lets the second test follow a message box call to its receiver.
 */
#include "DefaultServices.h"
#include "RecordingServices.h"
#include "Services.h"

#include <gtest/gtest.h>

using namespace fcs::test;

namespace {

// Defaults that hand out one recording message service, to see where reset() goes back to.
class RecordingDefaults : public fw::DefaultServices {
public:
    explicit RecordingDefaults(RecordingMessageService** made) : m_made(made) {}
    std::unique_ptr<fw::MessageService> makeMessages() const override
    {
        // The raw pointer is noted before ownership goes to the caller, so it is good only while
        // the registry keeps this service.
        auto m = std::make_unique<RecordingMessageService>();
        *m_made = m.get();
        return m;
    }

private:
    RecordingMessageService** m_made;
};

class DefaultServicesTest : public ::testing::Test {
protected:
    // Custom defaults may hold a pointer to a local of the test body, which is gone by now, so
    // they must not stay installed for the next test.
    ~DefaultServicesTest() override { fw::services().setDefaults(nullptr); }
};

} // namespace

// Without a window system nobody can answer: a message is taken as dismissed, so a question
// never goes on as if the user had agreed.
TEST_F(DefaultServicesTest, UnattendedAnswersAreDismissals)
{
    fw::services().reset();
    const struct {
        unsigned style;
        int answer;
    } cases[] = {
        {fw::MB_OK | fw::MB_ICONERROR, fw::IDOK},
        {fw::MB_OKCANCEL, fw::IDCANCEL},
        {fw::MB_YESNO | fw::MB_ICONQUESTION, fw::IDNO},
        {fw::MB_YESNOCANCEL | fw::MB_ICONWARNING, fw::IDCANCEL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fw::AfxMessageBox(QStringLiteral("Save changes?"), c.style), c.answer) << c.style;
    EXPECT_TRUE(fw::services().fileDialogs().getOpenFileName(QStringLiteral("Open"), QString()).isEmpty());
    EXPECT_TRUE(fw::services().fileDialogs().getSaveFileName(QStringLiteral("Save As"), QStringLiteral("a")).isEmpty());
    EXPECT_FALSE(fw::services().fileOpener().open(QStringLiteral("/etc/hostname")));
    // Two separate readings of the time are compared, hence the tolerance of five seconds.
    EXPECT_LE(qAbs(fw::services().clock().now().secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(DefaultServicesTest, ResetGoesBackToTheInstalledDefaults)
{
    RecordingMessageService* made = nullptr;
    fw::services().setDefaults(std::make_unique<RecordingDefaults>(&made));
    // This recorder gives reset() something to discard; the message sent afterwards must arrive at
    // the one from the factory instead.
    fw::services().setMessages(std::make_unique<RecordingMessageService>());
    fw::services().reset();
    fw::AfxMessageBox(QStringLiteral("after reset"));
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->shown.size(), 1u);
    EXPECT_EQ(made->shown[0].text, QStringLiteral("after reset"));
}
