/*
 * Checks the busy display at two levels: ProgressBarModel alone as plain arithmetic, then
 * CMainFrame, where SetBusy(1) starts a period and SetBusy(100) ends it. A started period has a
 * thread and, if it lasts long enough, a window. Both come and go with a delay, so the tests wait
 * with QTest::qWaitFor, which keeps handling events, and give each wait a limit.
 */
#include "app/CDlgProgress.h"
#include "app/CMainFrame.h"
#include "app/ProgressBarModel.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(ProgressBarModel, CrawlsRestartsAndJumpsToThePreviousPercentage)
{
    ProgressBarModel bar;
    struct Step {
        int percent;
        int position;
        int stored;
    };
    // First a new percentage puts the bar at the stored one, then it crawls.
    const Step steps[] = {{0, 1, 0},   {0, 2, 0},    {40, 0, 40}, {40, 1, 40},
                          {40, 2, 40}, {70, 40, 70}, {70, 41, 70}};
    // One bar runs through all steps, so each row depends on the one before: the first 70 moves
    // the bar to 40, the percentage stored until then, and stores 70 for the next change.
    for (const Step& s : steps) {
        bar.Step(s.percent);
        EXPECT_EQ(bar.position, s.position);
        EXPECT_EQ(bar.stored, s.stored);
    }
    bar.position = 99;
    bar.Step(70);
    EXPECT_EQ(bar.position, 100);
    bar.Step(70); // at 100 it starts over
    EXPECT_EQ(bar.position, 0);
    EXPECT_EQ(bar.stored, 70);
}

TEST(BusyIndicator, ValuesSetTheFlagAndPercentageAsDocumented)
{
    CMainFrame frame({}, {});
    struct Case {
        int value;
        int flag;
        int percentage;
        bool thread;
    };
    const Case cases[] = {
        {100, 0, 0, false}, // without a running period, only resets
        {50, 1, 50, false}, // sets the flag, starts nothing
        {0, 1, 0, false},   // resets the percentage, leaves the period on
        {101, 1, 0, false}, {100, 0, 0, false},
    };
    // The rows share one frame, so their order matters: the 50 sets the flag that the following 0
    // must leave at 1.
    for (const Case& c : cases) {
        frame.SetBusy(c.value);
        EXPECT_EQ(frame.BusyFlag(), c.flag) << c.value;
        EXPECT_EQ(frame.BusyPercentage(), c.percentage) << c.value;
        EXPECT_EQ(frame.HasBusyThread(), c.thread) << c.value;
    }
}

TEST(BusyIndicator, ShortPeriodShowsNoWindowAndStillEnds)
{
    CMainFrame frame({}, {});
    frame.SetBusy(1);
    frame.SetBusy(100);
    // SetBusy(100) does not remove the thread at once; it is still there until the wait below lets
    // it finish.
    EXPECT_TRUE(frame.HasBusyThread());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.HasBusyThread(); }, 2000));
    EXPECT_TRUE(frame.BusyWindows().empty());
}

TEST(BusyIndicator, LongPeriodShowsAMovingBarUntilItEnds)
{
    CMainFrame frame({}, {});
    frame.SetBusy(1);
    // Must hold before front() is called, hence ASSERT.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.BusyWindows().size() == 1; }, 2000));
    CDlgProgress* window = frame.BusyWindows().front();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Position() >= 3; }, 3000));

    // A second start runs a second thread with its own window; 100 ends both.
    frame.SetBusy(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.BusyWindows().size() == 2; }, 2000));
    frame.SetBusy(100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.HasBusyThread(); }, 2000));
    EXPECT_TRUE(frame.BusyWindows().empty());
}

TEST(BusyIndicator, PumpMovesTheBarWithoutTheEventLoop)
{
    CMainFrame frame({}, {});
    frame.SetBusy(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.BusyWindows().empty(); }, 2000));
    CDlgProgress* window = frame.BusyWindows().front();
    const int before = window->Position();
    // No events are handled during the sleep, so the test does not rely on the event loop to move
    // the bar.
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the UI thread blocked, as in a request
    frame.PumpBusyWindows();
    EXPECT_GT(window->Position(), before);
    frame.SetBusy(100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.HasBusyThread(); }, 2000));
}
