// Views inside the view of a document window (the pages of a form): views of the same
// document, created, updated, activated and closed with their frame.
#include "FrameworkAppFixture.h"

#include <QMdiArea>
#include <QVBoxLayout>
#include <algorithm>

using fcs::test::ReceivedHint;
using fcs::test::TestView;

namespace {

// Log shared by the views of one test, in the order the framework calls them: RecordingView
// appends to it and the tests read it back. It lives outside the views, so events can still be
// read whatever becomes of the view that wrote them.
std::vector<QString> g_events;

// A view that records its creation, initial update and activation.
class RecordingView : public TestView {
public:
    RecordingView(QString name, std::vector<ReceivedHint>* hints) : TestView(hints), m_name(std::move(name)) {}
    bool OnCreate() override
    {
        g_events.push_back(m_name + " created");
        return true;
    }
    void OnInitialUpdate() override { g_events.push_back(m_name + " initial update"); }
    void OnActivateView(bool activate, fw::WidgetView*, fw::WidgetView*) override
    {
        g_events.push_back(m_name + (activate ? " activated" : " deactivated"));
    }

private:
    QString m_name;
};

// The view of a window that makes two pages of its document when it is created.
class PagedView : public RecordingView {
public:
    // The layout is installed here because OnCreate adds the pages through layout(), which is null
    // until one is set. The hints pointer is kept as well, since the pages are made later and
    // record into the same vector.
    explicit PagedView(std::vector<ReceivedHint>* hints) : RecordingView(QStringLiteral("form"), hints), m_hints(hints)
    {
        new QVBoxLayout(this);
    }
    bool OnCreate() override
    {
        // The form logs itself before it makes its pages, which puts "form created" ahead of "page
        // 0 created".
        RecordingView::OnCreate();
        for (const char* name : {"page 0", "page 1"}) {
            auto* page = new RecordingView(QString::fromLatin1(name), m_hints);
            // Passing the form's own document makes the page another view of it, so one new
            // document ends up with three views.
            if (!page->Create(this, GetDocument()))
                return false;
            layout()->addWidget(page);
        }
        return true;
    }

private:
    std::vector<ReceivedHint>* m_hints;
};

} // namespace

class InnerViewsTest : public fcs::test::FrameworkAppFixture {
protected:
    // The lambda only takes the address of hints, which is constructed after the base class.
    // Clearing the log keeps the events of an earlier test out of this one.
    InnerViewsTest() : FrameworkAppFixture([this] { return new PagedView(&hints); }) { g_events.clear(); }
    std::vector<ReceivedHint> hints;
};

TEST_F(InnerViewsTest, PagesAreViewsOfTheDocumentCreatedAndUpdatedAfterTheirForm)
{
    fw::Document* doc = app.OnFileNew();
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(doc->views().size(), 3u);
    const QStringList expected = {"form created",        "page 0 created",        "page 1 created",
                                  "form initial update", "page 0 initial update", "page 1 initial update"};
    QStringList events(g_events.begin(), g_events.end());
    // Only creation and initial update are compared. "deactivated" also ends in "activated", so
    // the one suffix removes both kinds.
    events.removeIf([](const QString& e) { return e.endsWith("activated"); });
    EXPECT_EQ(events.join(", "), expected.join(", "));
    for (fw::View* v : doc->views())
        EXPECT_EQ(static_cast<fw::WidgetView*>(v)->GetFrameDocument(), doc);

    doc->UpdateAllViews(nullptr, 1230);
    // One hint each for the form and its two pages; the exact count also needs hints to have been
    // empty before the update.
    ASSERT_EQ(hints.size(), 3u);
    for (const ReceivedHint& h : hints)
        EXPECT_EQ(h.hint, 1230);
}

TEST_F(InnerViewsTest, ClosingTheFrameAsksOnceAndTakesThePagesAlong)
{
    fw::Document* doc = app.OnFileNew();
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag();
    // Answering no lets the close go ahead without saving. A single message shows that the three
    // views do not each ask.
    services.messages->answers = {fw::IDNO};
    EXPECT_TRUE(app.mainWindow()->activeFrame()->close());
    processDeletes();
    EXPECT_EQ(services.messages->shown.size(), 1u);
    EXPECT_TRUE(documents().empty());
}

TEST_F(InnerViewsTest, ClosingAllWindowsClosesEachFrameOnce)
{
    ASSERT_NE(app.OnFileNew(), nullptr);
    ASSERT_NE(app.OnFileNew(), nullptr);
    app.CloseAllDocuments();
    EXPECT_TRUE(documents().empty());
}

TEST_F(InnerViewsTest, TheFrameTellsItsViewWhenItBecomesActive)
{
    app.mainWindow()->show();
    ASSERT_NE(app.OnFileNew(), nullptr);
    ASSERT_NE(app.OnFileNew(), nullptr);
    QMdiArea* area = app.mainWindow()->mdiArea();
    // The list is in creation order, so frames[0] is the older window while the newer one is
    // active. Switching to it therefore produces both a deactivation and an activation.
    const auto frames = area->subWindowList();
    ASSERT_EQ(frames.size(), 2);
    // Creating the windows may log activations too; they must not satisfy the searches below.
    g_events.clear();
    area->setActiveSubWindow(frames[0]);
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "form activated"), g_events.end());
    EXPECT_NE(std::find(g_events.begin(), g_events.end(), "form deactivated"), g_events.end());
    // Only the frame's own view hears of it.
    EXPECT_EQ(std::count_if(g_events.begin(), g_events.end(), [](const QString& e) { return e.startsWith("page"); }), 0);
}
