/*
 * Checks the rules behind the report dialogs with plain values, without a dialog or a server. The
 * first tests go from a preset and a day to the days and texts of a period, then from a department
 * list to the codes of a subtree. The later ones cover the order of column values, the code ranges
 * that have texts, and the joining of log records with users, departments and terminals into rows.
 * Dept() supplies the departments for the subtree tests and the row test alike.
 */
#include "reports/common/ReportFrameRules.h"
#include "reports/period/WorkLogRows.h"

#include "support/TestDirs.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

namespace {

QDate D(int y, int m, int d)
{
    return QDate(y, m, d);
}

TEST(ReportPresets, WeeksAndMonthsAroundMonthAndYearEnds)
{
    struct Case {
        ReportPreset preset;
        QDate today, first, last;
    };
    using P = ReportPreset;
    // Each case gives the preset, the current day and the expected first and last day, both
    // inclusive. A Sunday separates the two kinds of week: on 2026-01-04 ThisWeek begins that very
    // day, while ThisWeekFromMonday ends on it, having begun on 2025-12-29. LastMonth on
    // 2024-03-31 must give 1 to 29 February although February has no 31st.
    const Case cases[] = {
        // 2026-01-04 is a Sunday, 2026-01-03 a Saturday.
        {P::LastWeek, D(2026, 1, 4), D(2025, 12, 28), D(2026, 1, 3)},
        {P::ThisWeek, D(2026, 1, 4), D(2026, 1, 4), D(2026, 1, 10)},
        {P::ThisWeek, D(2026, 1, 3), D(2025, 12, 28), D(2026, 1, 3)},
        {P::LastWeek, D(2026, 1, 3), D(2025, 12, 21), D(2025, 12, 27)},
        {P::LastWeek, D(2026, 1, 7), D(2025, 12, 28), D(2026, 1, 3)},
        {P::LastMonth, D(2026, 1, 15), D(2025, 12, 1), D(2025, 12, 31)},
        {P::LastMonth, D(2024, 3, 31), D(2024, 2, 1), D(2024, 2, 29)},
        {P::ThisMonth, D(2024, 2, 10), D(2024, 2, 1), D(2024, 2, 29)},
        {P::ThisMonth, D(2025, 2, 28), D(2025, 2, 1), D(2025, 2, 28)},
        {P::ThisMonth, D(2025, 12, 31), D(2025, 12, 1), D(2025, 12, 31)},
        {P::LastWeekFromMonday, D(2026, 1, 4), D(2025, 12, 22), D(2025, 12, 28)},
        {P::ThisWeekFromMonday, D(2026, 1, 4), D(2025, 12, 29), D(2026, 1, 4)},
        {P::ThisWeekFromMonday, D(2026, 1, 5), D(2026, 1, 5), D(2026, 1, 11)},
    };
    for (const Case& c : cases) {
        const ReportDays days = PresetDays(c.preset, c.today);
        EXPECT_EQ(days.first, c.first)
            << static_cast<int>(c.preset) << " on " << c.today.toString().toStdString();
        EXPECT_EQ(days.last, c.last) << static_cast<int>(c.preset) << " on "
                                     << c.today.toString().toStdString();
    }
    const ReportPeriod period = PeriodTexts({D(2025, 12, 28), D(2026, 1, 3)});
    EXPECT_EQ(period.firstDay, "2025-12-28");
    EXPECT_EQ(period.lastDay, "2026-01-03");
    // The request form has no separators and pads the year to four digits, so year 987 becomes
    // 0987. The log period covers whole days, from 000000 on the first to 235959 on the last.
    EXPECT_EQ(RequestDayText(D(987, 3, 4)), "09870304");
    EXPECT_EQ(LogPeriodStart(D(2026, 1, 3)), "20260103000000");
    EXPECT_EQ(LogPeriodEnd(D(2026, 1, 3)), "20260103235959");
}

// The name is set to the code, which is why the row test further down expects "1100" as a
// department name.
boost::shared_ptr<kov_protocol::wkDepartment> Dept(const char* code, const char* parent, int level)
{
    auto d = boost::make_shared<kov_protocol::wkDepartment>();
    d->dept_code = code;
    d->parent_code = parent;
    d->level = level;
    d->dept_name = code;
    return d;
}

TEST(ReportDepartmentSet, TheChosenDepartmentThenItsDescendantsInBreadthOrder)
{
    // Listed out of order: a child before its parent.
    const DepartmentList departments = {
        Dept("1110", "1100", 2), Dept("1000", "", 0), Dept("1200", "1000", 1), Dept("1100", "1000", 1),
        Dept("1111", "1110", 3), Dept("2000", "", 0), Dept("1120", "1100", 2),
    };
    using Set = std::vector<std::string>;
    // Level by level, and within a level in list order, not by code: 1200 precedes 1100 because it
    // is listed first, then come 1110 and 1120 from level 2, and 1111 from level 3.
    EXPECT_EQ(CollectSubDepartments(departments, "1000", true),
              (Set{"1000", "1200", "1100", "1110", "1120", "1111"}));
    EXPECT_EQ(CollectSubDepartments(departments, "1100", true), (Set{"1100", "1110", "1120", "1111"}));
    EXPECT_EQ(CollectSubDepartments(departments, "1111", true), (Set{"1111"}));
    EXPECT_EQ(CollectSubDepartments(departments, "1000", false), (Set{"1000"}));
    // No level to go by: the search fails; without sub-departments the code is taken as it is.
    EXPECT_EQ(CollectSubDepartments(departments, "9999", true), std::nullopt);
    EXPECT_EQ(CollectSubDepartments(departments, "9999", false), (Set{"9999"}));
}

TEST(ReportDepartmentSet, TheLastRecordsLevelCountsAndACycleEnds)
{
    // 1000 listed again at level 3: its descendants are not looked for.
    const DepartmentList twice = {Dept("1000", "", 0), Dept("1100", "1000", 1), Dept("1000", "", 3)};
    // The second record puts 1000 at level 3, so 1100 at level 1 no longer lies below it and is
    // left out.
    EXPECT_EQ(CollectSubDepartments(twice, "1000", true), (std::vector<std::string>{"1000"}));
    // Each its own parent's parent: the set ends instead of running round.
    const DepartmentList cycle = {Dept("A", "B", 1), Dept("B", "A", 1), Dept("C", "B", 2)};
    const auto set = CollectSubDepartments(cycle, "A", true);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->front(), "A");
    // Only the start and an upper bound are fixed here: the cycle has three codes, so a larger set
    // would mean that one was taken twice.
    EXPECT_LE(set->size(), 3u);
}

TEST(ReportColumnValues, SortByTheirBytes)
{
    const std::string korean = ToNarrow(QString::fromUtf8("영업"));
    // Byte order puts the empty text first and "B" (0x42) before "a" (0x61). The Korean text comes
    // last because its first byte lies above ASCII, which needs bytes compared as unsigned.
    EXPECT_EQ(SortedColumnValues({korean, "b", "B", "a", ""}),
              (std::vector<std::string>{"", "B", "a", "b", korean}));
}

TEST(WorkLogTexts, EventAndKeyCodesHaveTextsOnlyInTheirRanges)
{
    // These codes include both ends of each range that has texts; the list below holds the codes
    // just outside those ends.
    for (int code : {100, 102, 110, 125, 130, 141, 200, 201, 300, 309, 400, 413, 500, 503}) {
        EXPECT_EQ(EventCodeText(code), LoadUiText(QStringLiteral("IDS_S_EVENT_%1").arg(code))) << code;
        EXPECT_FALSE(EventCodeText(code).isEmpty()) << code;
    }
    for (int code : {0, -1, 103, 109, 126, 129, 142, 199, 202, 299, 310, 399, 414, 499, 504})
        EXPECT_EQ(EventCodeText(code), QString()) << code;
    int withText = 0;
    for (int code = -10; code < 1000; ++code)
        withText += HasEventText(code) ? 1 : 0;
    // The ranges add up as 100-102 (3), 110-125 (16), 130-141 (12), 200-201 (2), 300-309 (10),
    // 400-413 (14) and 500-503 (4), together 61. A new event code changes this count.
    EXPECT_EQ(withText, 61);
    for (int code = 1; code <= 6; ++code)
        EXPECT_EQ(KeyCodeText(code), LoadUiText(QStringLiteral("IDS_S_KEY_%1").arg(code)));
    EXPECT_EQ(KeyCodeText(0), QString());
    EXPECT_EQ(KeyCodeText(7), QString());

    const LogCodeTexts texts = LogCodeTexts::Load();
    WorkLogRow row;
    row.eventCode = 413;
    row.keyCode = 6;
    texts.FillLogCodeTexts(row);
    EXPECT_EQ(row.eventText, EventCodeText(413));
    EXPECT_EQ(row.keyText, KeyCodeText(6));
    // The same row is filled a second time with codes that have no text, so the texts of 413 and 6
    // must be cleared and not left standing.
    row.eventCode = 504;
    row.keyCode = 7;
    texts.FillLogCodeTexts(row);
    EXPECT_EQ(row.eventText, QString());
    EXPECT_EQ(row.keyText, QString());
}

TEST(WorkLogRows, EachRecordWithItsNamesAndTexts)
{
    EXPECT_EQ(FormatLogTime("20260103235959"), "2026-01-03 23:59:59");
    // The parts are cut out by position: a text that is too short leaves its missing parts blank,
    // but the separators stay.
    EXPECT_EQ(FormatLogTime("202601"), "2026-01- ::");

    UserList users;
    const auto user = [&](int number, const char* name, const char* dept) {
        auto u = boost::make_shared<kov_protocol::wkUser>();
        u->user_number = number;
        u->name = name;
        u->dept_code = dept;
        users.push_back(u);
    };
    user(7, "Kim", "1000");
    user(8, "Lee", "9999");     // a department the list does not have
    user(7, "Kim Min", "1100"); // the later entry wins
    const DepartmentList departments = {Dept("1000", "", 0), Dept("1100", "1000", 1)};
    DeviceList terminals;
    auto terminal = boost::make_shared<kov_protocol::wkDevice>();
    terminal->terminal_id = "T-01";
    terminal->terminal_name = "Gate";
    terminals.push_back(terminal);

    WorkLogList records;
    const auto log = [&](const char* time, int number, const char* terminalId, int event, int key) {
        auto r = boost::make_shared<kov_protocol::workLog>();
        r->time = time;
        r->user_number = number;
        r->terminal_id = terminalId;
        r->event_code = event;
        r->key_code = key;
        records.push_back(r);
    };
    log("20260105083000", 7, "T-01", 101, 1);
    log("20260105090000", 8, "T-02", 199, 0);
    log("20260105091500", 42, "T-01", 500, 7);

    // One row comes out for each record, in record order, even where the user, department or
    // terminal cannot be found.
    const std::vector<WorkLogRow> rows = BuildWorkLogRows(records, users, departments, terminals);
    ASSERT_EQ(rows.size(), 3u);
    WorkLogRow first;
    first.time = "2026-01-05 08:30:00";
    first.userNumber = 7;
    first.userName = "Kim Min";
    first.deptCode = "1100";
    first.deptName = "1100";
    first.terminalId = "T-01";
    first.terminalName = "Gate";
    first.eventCode = 101;
    first.eventText = EventCodeText(101);
    first.keyCode = 1;
    first.keyText = KeyCodeText(1);
    // The whole row is compared, so fields not set above must still have their defaults. User 7
    // shows the name and department of the later list entry.
    EXPECT_EQ(rows[0], first);
    EXPECT_EQ(rows[1].userName, "Lee");
    // A failed lookup empties only the name it would have given: Lee keeps his name without a
    // department name, and T-02 keeps its id without a terminal name. Event 199 lies outside the
    // ranges with texts.
    EXPECT_EQ(rows[1].deptName, QString());
    EXPECT_EQ(rows[1].terminalName, QString());
    EXPECT_EQ(rows[1].terminalId, "T-02");
    EXPECT_EQ(rows[1].eventText, QString());
    EXPECT_EQ(rows[2].userName, QString());
    EXPECT_EQ(rows[2].deptCode, QString());
    EXPECT_EQ(rows[2].eventText, EventCodeText(500));
    EXPECT_EQ(rows[2].keyText, QString());
}

} // namespace
