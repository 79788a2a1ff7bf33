/*
 * Checks the period totals and the weekly totals, which send the same requests but build different
 * rows. SearchPeriodTotals closes with a row summing all users; SearchWeeklyTotals has none and
 * compares each user's time with a limit in hours. Each stored day is worth exactly 8 hours, so
 * the expected sums can be worked out by hand. A failure at any request must discard what was
 * already received.
 */
#include "reports/period/SearchPeriodTotals.h"

#include "SearchStoreFixture.h"
#include "text/UiText.h"

#include <gtest/gtest.h>

using namespace kov_protocol;

namespace {

// A normal day 09:00-18:00 with the lunch 12:00-13:00: 8 hours of work.
workResultUowt DayResult(std::int32_t user, const char* day)
{
    // Checks in at the scheduled minute. 09:00 to 18:00 is 9 hours, and the lunch hour set below
    // takes it down to 8.
    workResultUowt r = WorkDayResult(user, day, "090000");
    r.lunch_night_times = "1200130022000600";
    return r;
}

// Users 1 and 3 in D1, user 2 in D2.
class TotalsSearch : public SearchStoreFixture {
protected:
    TotalsSearch() : SearchStoreFixture({{1, "D1"}, {2, "D2"}, {3, "D1"}}, DayResult) {}

    // Two days per user, so each user's total is 2 x 8 = 16 hours.
    TotalsSearchInput Input(std::vector<std::string> set = {})
    {
        return {QDate(2024, 3, 1), QDate(2024, 3, 2), std::move(set), {}, {}, users, departments, codes};
    }
};

} // namespace

TEST_F(TotalsSearch, AllUsersInOneRequestWithSelectorTwo)
{
    const TotalsSearchOutcome out = SearchPeriodTotals(Input());
    ASSERT_TRUE(out.succeeded);
    EXPECT_EQ(Selectors(20122), std::vector<std::int32_t>{2});
    EXPECT_TRUE(server.ReceivedFor(20123).empty());
    // Counts users only; the totals row makes rows one longer.
    EXPECT_EQ(out.userRowCount, 3);
    ASSERT_EQ(out.rows.size(), 4u); // and the totals row
    EXPECT_EQ(out.rows[0].userName, "User 1");
    EXPECT_EQ(out.rows[0].workTime, "16:00");
    // User id 0 marks the totals row. Its time is 3 x 16:00 = 48:00, so hours run on past 24.
    EXPECT_EQ(out.rows[3].userId, 0);
    EXPECT_EQ(out.rows[3].workTime, "48:00");
    EXPECT_EQ(out.startDay, "2024-03-01");
    EXPECT_EQ(out.endDay, "2024-03-02");
    EXPECT_TRUE(boxes.Texts().empty());

    // With a limit of 15 hours, each user's 16:00 leaves an excess of 1:00.
    const TotalsSearchOutcome weekly = SearchWeeklyTotals(Input(), 15);
    ASSERT_TRUE(weekly.succeeded);
    ASSERT_EQ(weekly.rows.size(), 3u); // no totals row
    EXPECT_EQ(weekly.rows[2].holidayOrTotalTime, "16:00");
    EXPECT_EQ(weekly.rows[2].excessTime, "1:00");
}

TEST_F(TotalsSearch, ADepartmentSetAsksForEachOfItsUsers)
{
    // The set order is the reverse of the departments' order in the fixture, so rows and requests
    // must both follow the set.
    const TotalsSearchOutcome out = SearchWeeklyTotals(Input({"D2", "D1"}), 45);
    ASSERT_TRUE(out.succeeded);
    EXPECT_TRUE(server.ReceivedFor(20122).empty());
    EXPECT_EQ(Selectors(20123), (std::vector<std::int32_t>{2, 1, 3})); // set order, then user-list order
    ASSERT_EQ(out.rows.size(), 3u);
    const int expected[] = {2, 1, 3};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(out.rows[i].userId, expected[i]);
}

TEST_F(TotalsSearch, ARefusedRequestMidSearchStopsWithItsBoxOnceAndNoTotals)
{
    // The second user's request is refused; the first one's was answered.
    server.Handle(20123, [this](const peer::ReceivedRequest& r) {
        const auto q = DecodeRecord<WorkQuery>(r.payload);
        if (q.selector == 3)
            return peer::PeerAnswer::Code(1);
        // Rebuilds the normal answer for the other users: the stored day records of that user, one
        // after another.
        std::vector<std::uint8_t> payload;
        for (const workResultUowt& result : store.DayResults())
            if (result.user_number == q.selector)
                AppendRecord(payload, result);
        return peer::PeerAnswer::Payload(std::move(payload));
    });
    // D1 first gives the order 1, 3, 2. User 1 is answered, user 3 refused, and user 2 in D2 must
    // never be asked for.
    const TotalsSearchOutcome out = SearchPeriodTotals(Input({"D1", "D2"}));
    EXPECT_FALSE(out.succeeded);
    EXPECT_EQ(Selectors(20123), (std::vector<std::int32_t>{1, 3})); // nothing asked after the refusal
    EXPECT_TRUE(out.rows.empty());                                  // not even a totals row
    EXPECT_EQ(out.userRowCount, 0);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_FAIL_BRING_ADMINISTRATOR")});
}

TEST_F(TotalsSearch, AFailedAllUsersRequestShowsNoRows)
{
    // Refused: the request's own box, once.
    server.SetFault(20122, {.code = 1});
    TotalsSearchOutcome out = SearchPeriodTotals(Input());
    EXPECT_FALSE(out.succeeded);
    EXPECT_TRUE(out.rows.empty());
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_FAIL_BRING_ADMINISTRATOR")});

    // A cut answer: the error box with the failure's text.
    boxes.Clear();
    // The answer starts but ends too early, so the search has to notice the missing rest and not
    // build totals from part of the data.
    server.SetFault(20122, {.truncateAfter = 40});
    out = SearchWeeklyTotals(Input(), 45);
    EXPECT_FALSE(out.succeeded);
    EXPECT_TRUE(out.rows.empty());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(boxes.Texts()[0].isEmpty());
}
