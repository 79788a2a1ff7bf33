#include "reports/period/SearchPeriodTotals.h"

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "protocol/records/RecordCodec.h"
#include "text/UiText.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

using namespace kov_protocol;

namespace {

// A normal day 09:00-18:00 with the lunch 12:00-13:00: 8 hours of work.
workResultUowt DayResult(std::int32_t user, const char* day)
{
    workResultUowt r;
    r.day = day;
    r.user_number = user;
    const std::string d = day;
    r.check_in = d + "090000";
    r.check_out = d + "180000";
    r.work_code = "W";
    r.work_start = d + "090000";
    r.work_end = d + "180000";
    r.in_from = d + "050000";
    r.in_to = d + "120000";
    r.out_from = d + "120000";
    r.out_to = d + "235900";
    r.extra = "0000";
    r.lunch_night_times = "1200130022000600";
    return r;
}

class TotalsSearch : public PeerFixture {
protected:
    TotalsSearch()
    {
        store.Register(server);
        // Users 1 and 3 in D1, user 2 in D2.
        const std::pair<int, const char*> members[] = {{1, "D1"}, {2, "D2"}, {3, "D1"}};
        for (const auto& [number, dept] : members) {
            auto u = boost::make_shared<wkUser>();
            u->user_number = number;
            u->name = "User " + std::to_string(number);
            u->dept_code = dept;
            users.push_back(u);
            store.AddUser(*u);
            for (const char* day : {"20240301", "20240302"})
                store.AddDayResult(DayResult(number, day));
        }
        auto code = boost::make_shared<wkTimeCode>();
        code->code = "W";
        code->kind = "10";
        for (auto* f :
             {&code->early_min, &code->early_max, &code->early_deduction, &code->extension_min,
              &code->extension_max, &code->extension_deduction, &code->overtime_min, &code->overtime_max})
            *f = "0000";
        codes.push_back(code);
    }

    TotalsSearchInput Input(std::vector<std::string> set = {})
    {
        return {QDate(2024, 3, 1), QDate(2024, 3, 2), std::move(set), {}, {}, users, departments, codes};
    }

    std::vector<std::int32_t> Selectors(std::uint32_t command) const
    {
        std::vector<std::int32_t> out;
        for (const auto& r : server.ReceivedFor(command)) {
            const auto q = DecodeRecord<WorkQuery>(r.payload);
            EXPECT_EQ(q.from.view(), "20240301");
            EXPECT_EQ(q.to.view(), "20240302");
            out.push_back(q.selector);
        }
        return out;
    }

    peer::Store store;
    UserList users;
    DepartmentList departments;
    TimeCodeList codes;
};

} // namespace

TEST_F(TotalsSearch, AllUsersInOneRequestWithSelectorTwo)
{
    const TotalsSearchOutcome out = SearchPeriodTotals(Input());
    ASSERT_TRUE(out.succeeded);
    EXPECT_EQ(Selectors(20122), std::vector<std::int32_t>{2});
    EXPECT_TRUE(server.ReceivedFor(20123).empty());
    EXPECT_EQ(out.userRowCount, 3);
    ASSERT_EQ(out.rows.size(), 4u); // and the totals row
    EXPECT_EQ(out.rows[0].userName, "User 1");
    EXPECT_EQ(out.rows[0].workTime, "16:00");
    EXPECT_EQ(out.rows[3].userId, 0);
    EXPECT_EQ(out.rows[3].workTime, "48:00");
    EXPECT_EQ(out.startDay, "2024-03-01");
    EXPECT_EQ(out.endDay, "2024-03-02");
    EXPECT_TRUE(boxes.Texts().empty());

    const TotalsSearchOutcome weekly = SearchWeeklyTotals(Input(), 15);
    ASSERT_TRUE(weekly.succeeded);
    ASSERT_EQ(weekly.rows.size(), 3u); // no totals row
    EXPECT_EQ(weekly.rows[2].holidayOrTotalTime, "16:00");
    EXPECT_EQ(weekly.rows[2].excessTime, "1:00");
}

TEST_F(TotalsSearch, ADepartmentSetAsksForEachOfItsUsers)
{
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
        std::vector<std::uint8_t> payload;
        for (const workResultUowt& result : store.DayResults())
            if (result.user_number == q.selector)
                AppendRecord(payload, result);
        return peer::PeerAnswer::Payload(std::move(payload));
    });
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
    server.SetFault(20122, {.truncateAfter = 40});
    out = SearchWeeklyTotals(Input(), 45);
    EXPECT_FALSE(out.succeeded);
    EXPECT_TRUE(out.rows.empty());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(boxes.Texts()[0].isEmpty());
}
