#include "reports/day/SearchDayResults.h"

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "text/UiText.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

using namespace kov_protocol;

namespace {

workResultUowt DayResult(std::int32_t user, const char* day)
{
    workResultUowt r;
    r.day = day;
    r.user_number = user;
    const std::string d = day;
    r.check_in = d + "085000";
    r.check_out = d + "180000";
    r.work_code = "W";
    r.work_start = d + "090000";
    r.work_end = d + "180000";
    r.in_from = d + "050000";
    r.in_to = d + "120000";
    r.out_from = d + "120000";
    r.out_to = d + "235900";
    r.extra = "0000";
    return r;
}

class DaySearch : public PeerFixture {
protected:
    DaySearch()
    {
        store.Register(server);
        // Users 1 and 3 in D1, user 2 in D2, user 4 without a department.
        const std::pair<int, const char*> members[] = {{1, "D1"}, {2, "D2"}, {3, "D1"}, {4, ""}};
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

    DaySearchInput Input(DayReportKind kind, std::vector<std::string> set = {})
    {
        return {
            QDate(2024, 3, 1), QDate(2024, 3, 2), kind, std::move(set), {}, {}, users, departments, codes};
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

TEST_F(DaySearch, AllUsersInOneRequestWithTheKindsSelector)
{
    const struct {
        DayReportKind kind;
        std::int32_t selector;
        std::size_t rows;
    } cases[] = {{DayReportKind::EachDay, 0, 8},
                 {DayReportKind::EachDepartment, 1, 8},
                 {DayReportKind::EachUser, 2, 8},
                 {DayReportKind::EachUserDistribute, 2, 12}}; // a summary row after each of 4 users
    for (const auto& c : cases) {
        server.ClearReceived();
        const DaySearchOutcome out = SearchDayResults(Input(c.kind));
        EXPECT_TRUE(out.succeeded);
        EXPECT_EQ(Selectors(20122), std::vector<std::int32_t>{c.selector});
        EXPECT_TRUE(server.ReceivedFor(20123).empty());
        EXPECT_EQ(out.results.size(), 8u);
        EXPECT_EQ(out.rows.dayRowCount, 8);
        ASSERT_EQ(out.rows.rows.size(), c.rows);
        EXPECT_EQ(out.rows.rows[0].result, LoadUiText("IDS_S_NORMAL"));
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DaySearch, ADepartmentSetAsksForEachOfItsUsers)
{
    const DaySearchOutcome out = SearchDayResults(Input(DayReportKind::EachUser, {"D2", "D1"}));
    EXPECT_TRUE(out.succeeded);
    EXPECT_TRUE(server.ReceivedFor(20122).empty());
    EXPECT_EQ(Selectors(20123), (std::vector<std::int32_t>{2, 1, 3})); // set order, then user-list order
    ASSERT_EQ(out.rows.rows.size(), 6u);
    const int expected[] = {2, 2, 1, 1, 3, 3};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(out.rows.rows[i].userNumber, expected[i]);
    EXPECT_EQ(out.rows.rows[0].day, "2024-03-01");
    EXPECT_EQ(out.rows.rows[0].userName, "User 2");
}

TEST_F(DaySearch, AFailedRequestStopsTheSearchWithNothingPartial)
{
    // Refused: the request's own box, once, and no rows.
    server.SetFault(20123, {.code = 1});
    DaySearchOutcome out = SearchDayResults(Input(DayReportKind::EachUser, {"D1"}));
    EXPECT_FALSE(out.succeeded);
    EXPECT_EQ(server.ReceivedFor(20123).size(), 1u);
    EXPECT_TRUE(out.rows.rows.empty());
    EXPECT_TRUE(out.results.empty());
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_FAIL_BRING_ADMINISTRATOR")});

    // A broken exchange: the error box with the failure's text.
    boxes.Clear();
    server.SetFault(20122, {.closeWithoutAnswer = true});
    out = SearchDayResults(Input(DayReportKind::EachDay));
    EXPECT_FALSE(out.succeeded);
    EXPECT_TRUE(out.rows.rows.empty());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(boxes.Texts()[0].isEmpty());
}
