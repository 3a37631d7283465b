/*
 * Covers the link between a document and its attached views: hints, changes of the modified flag
 * and the commit of pending entries before a save. Views are attached with AddView() and called in
 * that order. The hint tests collect calls in one shared log, so order across views is visible,
 * while EntryView counts its own calls and can refuse a save.
 */
#include "TestDocument.h"

#include <gtest/gtest.h>

using fcs::test::ReceivedHint;
using fcs::test::TestDocument;
using fcs::test::TestView;

TEST(DocumentViews, HintsReachEveryViewInViewOrderTheSenderIncluded)
{
    std::vector<ReceivedHint> log;
    TestDocument doc;
    // The views are declared after the log and the document, so they are destroyed first, while
    // both still exist.
    TestView first(&log), second(&log), third(&log);
    doc.AddView(&first);
    doc.AddView(&second);
    doc.AddView(&third);

    doc.UpdateAllViews(&second, 1230);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].receiver, &first);
    EXPECT_EQ(log[1].receiver, &second);
    EXPECT_EQ(log[2].receiver, &third);
    for (const ReceivedHint& h : log) {
        EXPECT_EQ(h.sender, &second);
        EXPECT_EQ(h.hint, 1230);
    }

    log.clear();
    doc.UpdateAllViews(nullptr, 1234);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].sender, nullptr);
}

TEST(DocumentViews, AViewThatLeavesStopsReceivingHints)
{
    std::vector<ReceivedHint> log;
    TestDocument doc;
    TestView kept(&log);
    doc.AddView(&kept);
    {
        // The inner scope ends this view's life without any explicit removal; its destruction
        // alone must detach it, or the next hint would go to a dead object.
        TestView gone(&log);
        doc.AddView(&gone);
        EXPECT_EQ(gone.GetDocument(), &doc);
    }
    doc.UpdateAllViews(nullptr, 1228);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].receiver, &kept);
    EXPECT_EQ(doc.views().size(), 1u);
}

// A view with entries of its own: it commits them before a save, or refuses.
class EntryView : public fw::View {
public:
    bool CommitEntries() override
    {
        ++commits;
        return accept;
    }
    void OnDocumentModifiedChanged(bool modified) override { heard.push_back(modified); }
    int commits = 0;
    bool accept = true;
    std::vector<bool> heard;
};

TEST(DocumentViews, ViewsHearOfEveryChangeOfTheModifiedFlag)
{
    TestDocument doc;
    EntryView view;
    doc.AddView(&view);
    doc.SetModifiedFlag();
    doc.SetModifiedFlag();   // no change
    doc.SetModifiedFlag(false);
    // Three calls give two entries: the second call sets a flag that is already set and is not
    // passed on.
    EXPECT_EQ(view.heard, (std::vector<bool>{true, false}));
}

TEST(DocumentViews, EveryViewCommitsItsEntriesBeforeASaveAndOneThatRefusesStopsIt)
{
    TestDocument doc;
    EntryView first, second;
    doc.AddView(&first);
    doc.AddView(&second);
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.DoSave(QStringLiteral("selection")));
    EXPECT_EQ(first.commits, 1);
    EXPECT_EQ(second.commits, 1);
    EXPECT_EQ(doc.savedTo, QStringList({"selection"}));

    doc.SetModifiedFlag();
    // The first view is asked first and refuses, so the second keeps its count of 1 from the
    // earlier save. The path, the modified flag and the list of saves must also stay as they were.
    first.accept = false;
    EXPECT_FALSE(doc.DoSave(QStringLiteral("other")));
    EXPECT_EQ(second.commits, 1) << "the save stopped at the refusing view";
    EXPECT_EQ(doc.savedTo, QStringList({"selection"}));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), QStringLiteral("selection"));
}
