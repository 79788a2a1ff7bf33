/*
 * Checks how a day search turns its input into server requests and how the answers become report
 * rows. Without a department set it sends a single request 20122 whose selector depends on the
 * report kind; with a set it sends one request 20123 for each user in it. The fixture's store
 * supplies the answers, and any failed request must leave the outcome without rows.
 */
#include "reports/day/SearchDayResults.h"

#include "SearchStoreFixture.h"
#include "text/UiText.h"

#include <gtest/gtest.h>

using namespace kov_protocol;

namespace {

// Handed to SearchStoreFixture to build the stored results; four users with two days each make the
// 8 results expected below.
workResultUowt DayResult(std::int32_t user, const char* day)
{
    return WorkDayResult(user, day, "085000");
}

// Users 1 and 3 in D1, user 2 in D2, user 4 without a department.
class DaySearch : public SearchStoreFixture {
protected:
    DaySearch() : SearchStoreFixture({{1, "D1"}, {2, "D2"}, {3, "D1"}, {4, ""}}, DayResult) {}

    // An empty set stands for all users, including user 4, who has no department.
    DaySearchInput Input(DayReportKind kind, std::vector<std::string> set = {})
    {
        return {
            QDate(2024, 3, 1), QDate(2024, 3, 2), kind, std::move(set), {}, {}, users, departments, codes};
    }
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
        // Forgets the previous case's request, so that Selectors() returns exactly one entry per
        // case.
        server.ClearReceived();
        const DaySearchOutcome out = SearchDayResults(Input(c.kind));
        EXPECT_TRUE(out.succeeded);
        EXPECT_EQ(Selectors(20122), std::vector<std::int32_t>{c.selector});
        EXPECT_TRUE(server.ReceivedFor(20123).empty());
        EXPECT_EQ(out.results.size(), 8u);
        // Summary rows are not counted here: EachUserDistribute has 12 rows but still 8 day rows.
        EXPECT_EQ(out.rows.dayRowCount, 8);
        ASSERT_EQ(out.rows.rows.size(), c.rows);
        EXPECT_EQ(out.rows.rows[0].result, LoadUiText("IDS_S_NORMAL"));
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DaySearch, ADepartmentSetAsksForEachOfItsUsers)
{
    // D2 comes first on purpose, so the order 2, 1, 3 can only follow the set. User 4 belongs to
    // neither department and is not asked for.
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
    // D1 has two users, so a single received request shows that the search ended at the first
    // refusal.
    DaySearchOutcome out = SearchDayResults(Input(DayReportKind::EachUser, {"D1"}));
    EXPECT_FALSE(out.succeeded);
    EXPECT_EQ(server.ReceivedFor(20123).size(), 1u);
    EXPECT_TRUE(out.rows.rows.empty());
    EXPECT_TRUE(out.results.empty());
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_FAIL_BRING_ADMINISTRATOR")});

    // A broken exchange: the error box with the failure's text.
    boxes.Clear();
    // The fault on 20123 is still set but plays no part, since a search without a set sends only
    // 20122.
    server.SetFault(20122, {.closeWithoutAnswer = true});
    out = SearchDayResults(Input(DayReportKind::EachDay));
    EXPECT_FALSE(out.succeeded);
    EXPECT_TRUE(out.rows.rows.empty());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(boxes.Texts()[0].isEmpty());
}
