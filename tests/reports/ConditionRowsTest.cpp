/*
 * Checks how day results become the rows of a condition list, from single punches up to a search
 * over the server. Each punch is first rated from its stamp, window and schedule; the two ratings
 * and the chosen condition then decide whether the day is listed and with which text. Rows add
 * names from the user, department and time code lists, and cells get their colours from the shown
 * times and the result text. The first fixture works on lists in memory, while the second sends
 * real queries to a test server backed by a store.
 */
#include "reports/day/ConditionRows.h"

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "protocol/records/WorkQuery.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <map>

using namespace kov_protocol;

namespace {

// Puts a time on the one day these tests use: "090000" becomes "20240305090000".
std::string T(const char* hhmmss)
{
    return std::string("20240305") + hhmmss;
}

// A day shift 09:00-18:00, check-in window 05:00-12:00, check-out window 12:00-23:59.
workResultUowt Day(std::int32_t user, const std::string& in, const std::string& out, const char* code = "W")
{
    workResultUowt r;
    r.day = "20240305";
    r.user_number = user;
    r.check_in = in;
    r.check_out = out;
    r.work_code = code;
    r.work_start = T("090000");
    r.work_end = T("180000");
    r.in_from = T("050000");
    r.in_to = T("120000");
    r.out_from = T("120000");
    r.out_to = T("235900");
    r.remark = "note";
    return r;
}

// The kind decides whether a day with this code counts as a work day; the row tests below list
// only kind "10".
boost::shared_ptr<wkTimeCode> Code(const char* code, const char* kind)
{
    auto c = boost::make_shared<wkTimeCode>();
    c->code = code;
    c->name = std::string("Name ") + code;
    c->kind = kind;
    return c;
}

// column1 is the value that the column filter test selects by. Tests without filters leave it
// empty.
boost::shared_ptr<wkUser> User(std::int32_t number, const char* dept, const char* column1 = "")
{
    auto u = boost::make_shared<wkUser>();
    u->user_number = number;
    u->name = "User " + std::to_string(number);
    u->dept_code = dept;
    u->column_1 = column1;
    return u;
}

// Fixture for the derivations that need no server. User 8's department D2 has no entry in the
// department list, and user 9, used below, has no user entry.
class Conditions : public ::testing::Test {
protected:
    Conditions()
    {
        users = {User(7, "D1", "A"), User(8, "D2", "B")};
        auto d = boost::make_shared<wkDepartment>();
        d->dept_code = "D1";
        d->dept_name = "Sales";
        departments = {d};
        codes = {Code("W", "10"), Code("H", "20"), Code("V", "30"), Code("B", "40")};
        // Built last, because it is made from the three lists filled above.
        references = DayRowReferences(users, departments, codes);
    }
    UserList users;
    DepartmentList departments;
    TimeCodeList codes;
    DayRowReferences references;
    ConditionTexts texts = ConditionTexts::Load();
};

TEST_F(Conditions, EachPunchStateByItsStampWindowAndSchedule)
{
    // One stamp is rated twice, as check-in and as check-out. The numbers are the enum values: 0
    // for missing, 1 for late or early, 2 for on time or normal. Besides an empty string, "-" has
    // a meaning of its own: it blanks the field in the record.
    struct Case {
        std::string stamp;
        std::string from, to, schedule; // empty: the day's own
        int in, out;                    // states of the stamp as check-in, as check-out
    };
    const std::vector<Case> cases = {
        {T("090000"), "", "", "", 2, 0}, // at the start: on time; as check-out outside its window
        {T("090001"), "", "", "", 1, 0}, // a second late
        {T("180000"), "", "", "", 0, 2}, // check-in outside its window; check-out at the end: normal
        {T("175959"), "", "", "", 0, 1}, // a second early
        {T("050000"), T("050000"), T("050000"), T("050000"), 2, 2}, // both window ends are inside
        {T("000000"), T("000000"), T("235900"), T("235900"), 0, 0}, // a time of 0000 is missing in its window
        {"", "", "", "", 0, 0},                                     // no stamp
        {T("100000"), "-", "", "", 0, 0},                   // an empty window end: every punch is missing
        {T("100000"), T("050000"), T("235900"), "-", 1, 2}, // an empty schedule: late, and normal
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        workResultUowt r = Day(7, c.stamp, c.stamp);
        // Three cases: "-" blanks the field, an empty value keeps what Day() set, and other text
        // replaces it.
        const auto set = [](TextField<15>& field, const std::string& value) {
            if (value == "-")
                field = std::string_view("");
            else if (!value.empty())
                field = value;
        };
        // Only the upper ends are blanked. 10:00 lies after the 05:00 start that Day() set for
        // check-in, so it is the empty end that makes this punch missing.
        if (c.from == "-") {
            r.in_to = std::string_view("");
            r.out_to = std::string_view("");
        } else {
            set(r.in_from, c.from);
            set(r.in_to, c.to);
            set(r.out_from, c.from);
            set(r.out_to, c.to);
        }
        set(r.work_start, c.schedule);
        set(r.work_end, c.schedule);
        EXPECT_EQ(static_cast<int>(CheckInStateOf(r)), c.in) << "case " << i;
        EXPECT_EQ(static_cast<int>(CheckOutStateOf(r)), c.out) << "case " << i;
    }
}

TEST_F(Conditions, EachConditionListsItsDaysWithItsResult)
{
    // A listed text is the check-in half followed by the check-out half, so late in and early out
    // reads L + ce. Absence is the exception, with one text for the whole day.
    const QString L = texts.late, A = texts.attend, N = texts.noRecord;
    const QString cl = texts.commaLeave, ce = texts.commaEarly, cn = texts.commaNoRecord;
    // (condition, check-in state, check-out state) -> result; every other triple is not listed.
    const std::map<std::tuple<int, int, int>, QString> listed = {
        {{0, 1, 2}, L + cl}, {{0, 1, 1}, L + ce}, {{0, 1, 0}, L + cn},        {{1, 2, 1}, A + ce},
        {{1, 1, 1}, L + ce}, {{1, 0, 1}, N + ce}, {{2, 0, 0}, texts.absence}, {{3, 0, 1}, N + ce},
        {{3, 0, 2}, N + cl}, {{3, 1, 0}, L + cn}, {{3, 2, 0}, A + cn},
    };
    // Runs through all 4 x 3 x 3 = 36 combinations. The map holds 11 of them, and the other 25
    // must yield no result, so a condition that lists too much fails as well.
    for (int mode = 0; mode < 4; ++mode)
        for (int in = 0; in < 3; ++in)
            for (int out = 0; out < 3; ++out) {
                const auto result =
                    ConditionResult(static_cast<ConditionMode>(mode), static_cast<CheckInState>(in),
                                    static_cast<CheckOutState>(out), texts);
                const auto it = listed.find({mode, in, out});
                if (it == listed.end())
                    EXPECT_FALSE(result) << mode << in << out;
                else
                    EXPECT_EQ(result, it->second) << mode << in << out;
            }
    EXPECT_EQ(ConditionModeOf(false, true, true, false), ConditionMode::EarlyLeave); // the first ticked wins
    // With nothing ticked, the fifth argument decides.
    EXPECT_EQ(ConditionModeOf(false, false, false, false, ConditionMode::Absence), ConditionMode::Absence);
}

TEST_F(Conditions, RowsOfWorkDaysOnlyWithTheirShownTexts)
{
    DayResultList results;
    // The same late and early day under five codes. Only W has kind "10"; H, V and B have other
    // kinds, and "unknown" is not in the code list, so four of the five must drop out.
    for (const char* code : {"W", "H", "V", "B", "unknown"})
        results.push_back(boost::make_shared<workResultUowt>(Day(7, T("091500"), T("173000"), code)));
    results.push_back(boost::make_shared<workResultUowt>(Day(8, T("091500"), T("180000"))));
    results.push_back(boost::make_shared<workResultUowt>(Day(9, "", ""))); // not in the user list

    const auto late = DeriveConditionRows(results, references, texts, ConditionMode::Late);
    // One row is user 7 with code W and the other is user 8. User 9 has no punches and so is not
    // late.
    ASSERT_EQ(late.size(), 2u); // the work days only
    const DayResultRow& row = late[0];
    EXPECT_EQ(row.day, QStringLiteral("2024-03-05"));
    EXPECT_EQ(row.userName, QStringLiteral("User 7"));
    EXPECT_EQ(row.deptName, QStringLiteral("Sales"));
    EXPECT_EQ(row.workName, QStringLiteral("Name W"));
    EXPECT_EQ(row.kind, QStringLiteral("10"));
    EXPECT_EQ(row.checkIn, QStringLiteral("09:15"));
    EXPECT_EQ(row.checkOut, QStringLiteral("17:30"));
    // The window start keeps its full 14 digits, whereas the punches are shortened to "09:15" and
    // "17:30" for display.
    EXPECT_EQ(row.inFrom, QString::fromStdString(T("050000")));
    EXPECT_EQ(row.result, texts.late + texts.commaEarly);
    EXPECT_EQ(row.remark, QStringLiteral("note"));
    // Collects the cells in column order, so the comparison below also fixes which column shows
    // what. The sixth cell joins both schedule times to "09:00~18:00".
    const QStringList cells = [&] {
        QStringList c;
        for (int column = 0; column < kConditionColumnCount; ++column)
            c << ConditionCellText(row, column);
        return c;
    }();
    EXPECT_EQ(cells, (QStringList{"2024-03-05", "7", "User 7", "Sales", "Name W", "09:00~18:00", "09:15",
                                  "17:30", texts.late + texts.commaEarly, "note"}));

    // Absence lists only the day without punches; its user is unknown, so its names are empty.
    const auto absent = DeriveConditionRows(results, references, texts, ConditionMode::Absence);
    ASSERT_EQ(absent.size(), 1u);
    EXPECT_EQ(absent[0].userNumber, 9);
    EXPECT_EQ(absent[0].userName, QString());
    EXPECT_EQ(absent[0].checkIn, QStringLiteral("--:--"));
    EXPECT_EQ(absent[0].result, texts.absence);
    // Missing punch never lists a day without both.
    EXPECT_TRUE(DeriveConditionRows(results, references, texts, ConditionMode::MissingPunch).empty());

    // Filter 0 is matched against the user's column_1. Both late users pass the condition, but
    // only user 8 has "B" there.
    ColumnFilters onlyB;
    onlyB[0] = QStringLiteral("B");
    const auto filtered = DeriveConditionRows(results, references, texts, ConditionMode::Late, onlyB);
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_EQ(filtered[0].userNumber, 8);
}

TEST_F(Conditions, CellsAreMarkedByTimeAndByWhatTheResultContains)
{
    // Only the schedule is fixed here; the loop below replaces the punches and the result for each
    // case.
    DayResultRow row;
    row.workStart = QStringLiteral("09:00");
    row.workEnd = QStringLiteral("18:00");
    struct Case {
        QString in, out, result;
        ConditionMark inMark, outMark, resultMark;
    };
    using M = ConditionMark;
    // The punch marks come from the times and not from the result: 09:00 and 18:00 stay plain even
    // beside an early-leave text. A punch shown as "--:--" or empty is not marked. In the result
    // cell, late, early leave and absence give red, and a missing record without these gives blue.
    const std::vector<Case> cases = {
        {"09:01", "17:59", texts.late + texts.commaEarly, M::WhiteOnRed, M::WhiteOnRed, M::WhiteOnRed},
        {"09:00", "18:00", texts.attend + texts.commaEarly, M::None, M::None, M::WhiteOnRed},
        {"--:--", "--:--", texts.absence, M::None, M::None, M::WhiteOnRed},
        {"08:50", "--:--", texts.attend + texts.commaNoRecord, M::None, M::None, M::WhiteOnBlue},
        {"", "18:30", texts.noRecord + texts.commaLeave, M::None, M::None, M::WhiteOnBlue},
    };
    for (const Case& c : cases) {
        row.checkIn = c.in;
        row.checkOut = c.out;
        row.result = c.result;
        EXPECT_EQ(ConditionCellMark(row, kConditionCheckIn, texts), c.inMark) << c.in.toStdString();
        EXPECT_EQ(ConditionCellMark(row, kConditionCheckOut, texts), c.outMark) << c.out.toStdString();
        EXPECT_EQ(ConditionCellMark(row, kConditionResult, texts), c.resultMark) << c.result.toStdString();
        // Other columns stay plain; the name stands for them here.
        EXPECT_EQ(ConditionCellMark(row, kConditionName, texts), M::None);
    }
}

// Fixture for searches that go through the server. Each of the three users has one late day, so
// the number of rows equals the number of users searched.
class ConditionSearch : public PeerFixture {
protected:
    ConditionSearch()
    {
        // Registered before the searches, which need the store to answer them.
        store.Register(server);
        users = {User(1, "D1"), User(2, "D2"), User(3, "D1")};
        for (const auto& u : users) {
            store.AddUser(*u);
            store.AddDayResult(Day(u->user_number, T("093000"), T("180000")));
        }
        codes = {Code("W", "10")};
    }
    // An empty set means all users; otherwise it holds department codes. The department list stays
    // empty, because users are chosen by the dept_code in their own records.
    ConditionSearchInput Input(std::vector<std::string> set = {})
    {
        return {QDate(2024, 3, 1),
                QDate(2024, 3, 31),
                ConditionMode::Late,
                std::move(set),
                {},
                users,
                departments,
                codes};
    }
    peer::Store store;
    UserList users;
    DepartmentList departments;
    TimeCodeList codes;
};

TEST_F(ConditionSearch, AllUsersWithSelectorZeroOrEachUserOfTheSet)
{
    auto all = SearchConditions(Input());
    ASSERT_TRUE(all.succeeded);
    EXPECT_EQ(all.rows.size(), 3u);
    // Without a set, a single query covers everybody, rather than one per user.
    ASSERT_EQ(server.ReceivedFor(20122).size(), 1u);
    // The expected payload is built by hand: the first date at byte 0, the last at byte 14, and
    // zeros elsewhere.
    std::vector<std::uint8_t> query(64, 0);
    std::copy_n("20240301", 8, query.begin());
    std::copy_n("20240331", 8, query.begin() + 14);
    EXPECT_EQ(server.ReceivedFor(20122)[0].payload, query); // selector 0 at [28,32)

    auto set = SearchConditions(Input({"D1"}));
    ASSERT_TRUE(set.succeeded);
    ASSERT_EQ(server.ReceivedFor(20123).size(), 2u);
    // Byte 31 is the last of the four bytes at [28,32) and holds the low byte of the user number,
    // which is sent high byte first.
    EXPECT_EQ(server.ReceivedFor(20123)[1].payload[31], 3); // users 1 and 3, in list order
    EXPECT_EQ(set.rows.size(), 2u);

    // Drops the queries recorded so far, so that the check for no traffic concerns this search
    // alone.
    server.ClearReceived();
    auto empty = SearchConditions(Input({"D9"})); // a department without users sends nothing
    EXPECT_TRUE(empty.succeeded);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(ConditionSearch, ARefusedOrLostAnswerGivesNoRows)
{
    // Two ways to fail: an answer with the refusal code 2, and an answer cut off after 20 bytes.
    for (const peer::AnswerFault& fault :
         {peer::AnswerFault{.code = 2}, peer::AnswerFault{.truncateAfter = 20}}) {
        // Clears the box of the previous round, as each round expects exactly one.
        boxes.Clear();
        server.SetFault(20123, fault);
        auto outcome = SearchConditions(Input({"D1"}));
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_TRUE(outcome.rows.empty());
        EXPECT_TRUE(outcome.results.empty());
        // D1 has two users, yet the failed search shows one box and not one per user.
        EXPECT_EQ(boxes.Boxes().size(), 1u);
    }
}

} // namespace
