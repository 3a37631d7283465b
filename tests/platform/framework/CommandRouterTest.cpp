/*
 * Exercises command dispatch through a chain of handler maps that the router gets from a callback.
 * Small integers identify commands, and handlers write to local counters or lists, so the tests
 * can see which one ran. The first test changes the chain between calls, the second compares the
 * reported state of a command with what execution then does, and the third carries that state over
 * to Qt actions.
 */
#include "CommandRouter.h"

#include <QAction>
#include <gtest/gtest.h>

using fw::CommandMap;
using fw::CommandRouter;
using fw::CommandState;

TEST(CommandRouter, TheFirstTargetThatKnowsTheCommandHandlesIt)
{
    QStringList calls;
    CommandMap view, frame, app;
    view.on(1, [&] { calls << "view 1"; });
    frame.on(1, [&] { calls << "frame 1"; });
    frame.on(2, [&] { calls << "frame 2"; });
    app.on(3, [&] { calls << "app 3"; });
    bool viewActive = true;
    // The chain is built anew by this callback, so flipping viewActive reroutes command 1 from
    // view to frame without touching the router. The maps are passed as plain pointers and have to
    // outlive it.
    CommandRouter router([&] {
        std::vector<const CommandMap*> chain;
        if (viewActive)
            chain.push_back(&view);
        chain.push_back(&frame);
        chain.push_back(&app);
        return chain;
    });

    EXPECT_TRUE(router.execute(1));
    EXPECT_TRUE(router.execute(2));
    EXPECT_TRUE(router.execute(3));
    viewActive = false;
    EXPECT_TRUE(router.execute(1));
    EXPECT_FALSE(router.execute(4));
    EXPECT_EQ(calls, QStringList({"view 1", "frame 2", "app 3", "frame 1"}));
}

TEST(CommandRouter, EnableRulesDecideWhetherACommandRuns)
{
    int runs = 0;
    bool allowed = false;
    CommandMap map;
    map.on(10, [&] { ++runs; }, [&](CommandState& s) {
        s.enabled = allowed;
        s.checked = !allowed;
    });
    map.on(11, [&] { ++runs; });
    CommandRouter router([&] { return std::vector<const CommandMap*>{&map}; });

    struct Case { int id; bool allowed; bool enabled; bool checked; };
    // Command 11 has no rule, so it stays enabled although allowed is false. Command 99 has no
    // handler, so it is disabled although allowed is true.
    for (const Case& c : {Case{10, false, false, true}, {10, true, true, false}, {11, false, true, false},
                          {99, true, false, false}}) {
        allowed = c.allowed;
        const CommandState s = router.state(c.id);
        EXPECT_EQ(s.enabled, c.enabled) << c.id;
        EXPECT_EQ(s.checked, c.checked) << c.id;
        const int before = runs;
        EXPECT_EQ(router.execute(c.id), c.enabled) << c.id;
        EXPECT_EQ(runs, before + (c.enabled ? 1 : 0)) << c.id;
    }
}

TEST(CommandRouter, BoundActionsFollowTheRulesAndRunTheirCommand)
{
    int runs = 0;
    bool allowed = false;
    CommandMap map;
    map.on(20, [&] { ++runs; }, [&](CommandState& s) {
        s.enabled = allowed;
        s.checked = allowed;
    });
    CommandRouter router([&] { return std::vector<const CommandMap*>{&map}; });
    QAction action("x");
    action.setCheckable(true);
    QAction orphan("y");
    router.bind(&action, 20);
    // No map knows 21, so the update has to disable this action, which Qt creates enabled.
    router.bind(&orphan, 21);
    EXPECT_EQ(CommandRouter::commandId(&action), 20);

    router.updateActions();
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(orphan.isEnabled());

    allowed = true;
    // The rule reads allowed by reference, and this second update carries the new value to the
    // action.
    router.updateActions();
    EXPECT_TRUE(action.isEnabled());
    EXPECT_TRUE(action.isChecked());
    action.trigger();
    EXPECT_EQ(runs, 1);
}
