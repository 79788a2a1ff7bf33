/*
 * Checks how one day's punches turn into minute totals, and how those totals add up to one row per
 * user, a closing totals row and a weekly warning. A Day names only what differs from an ordinary
 * shift; Result expands it into a workResultUowt, which Of hands to TotalsOfDay and Rows, as part
 * of a list, to ComputePeriodTotals. The fixture's users, departments and codes serve both paths,
 * so a changed entry there can shift the expectations of several tests. Expected values are
 * minutes for a single day and display text for the rows.
 */
#include "reports/period/PeriodTotals.h"

#include "reports/day/TimeArithmetic.h"
#include "text/UiText.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

using kov_protocol::wkTimeCode;
using kov_protocol::wkUser;
using kov_protocol::workResultUowt;

namespace {

// "YYYYMMDD" + "hhmm" + "00"; a time of "" is no stamp.
std::string At(const std::string& day, const char* hhmm)
{
    // Without the empty check a missing punch would become the day plus "00", a malformed stamp
    // instead of none.
    return *hhmm ? day + hhmm + "00" : std::string();
}

std::string NextDay(const std::string& day)
{
    // QDate carries the day over the end of a month or year: "20231231" gives "20240101", where
    // adding one to the digits would give a day that does not exist.
    const QDate d = QDate::fromString(QString::fromStdString(day), QStringLiteral("yyyyMMdd")).addDays(1);
    return d.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

// One day result: a day shift 09:00-18:00 with a check-in window 05:00-12:00
// and a check-out window 12:00 to 06:00 the next day. Times are "hhmm" of the
// day; a check-out or a scheduled end may be on the next day ("+hhmm").
struct Day {
    // The cases set these fields with designated initializers, which must follow the order of
    // declaration, so moving a field stops the cases that name several from compiling.
    std::string day = "20240305";
    // User 7 is not in Users(). The single-day tests do not look at the user; the tests of rows
    // set one.
    std::int32_t user = 7;
    // Ten minutes before the start, so a day left at its defaults has 10 minutes of early work,
    // which also count as extra. A test that wants neither sets "0900".
    const char* in = "0850";
    const char* out = "1800";
    const char* code = "W";
    const char* start = "0900";
    const char* end = "1800";
    // End of the check-in window. A check-in at 12:30 counts as missing with "1200" here, but as
    // 210 minutes late with "1300".
    const char* inTo = "1200";
    // Minutes of tolerance for both punches: with "1010" a check-in at 09:05 and a check-out at
    // 17:55 both count as on time.
    const char* allowance = "0000";
};

// Late and early leave counted, lunch 12:00-13:00, night 22:00-06:00, no rounding.
UnitsOfWorkingTime BaseRules(const char* lunchAndNight = "1200130022000600")
{
    UnitsOfWorkingTime u;
    u.late_calculation = 1;
    u.early_calculation = 1;
    // Sixteen digits without separators: lunch from and to, then night from and to.
    // "1200130022002200" therefore gives a night window of no length, and work after 22:00 stays
    // an extension.
    u.lunch_night_times = lunchAndNight;
    return u;
}

std::string Time(const std::string& day, const char* t)
{
    // An empty string has its terminator here, so it falls through to At and stays empty. t + 1
    // drops the plus sign before the time is joined to the next day.
    if (*t == '+')
        return At(NextDay(day), t + 1);
    return At(day, t);
}

// The rules travel inside the day's result, field by field. A rule added to UnitsOfWorkingTime
// reaches the totals in these tests only if it is copied here too.
workResultUowt Result(const Day& d, const UnitsOfWorkingTime& rules = BaseRules())
{
    workResultUowt r;
    r.day = d.day;
    r.user_number = d.user;
    r.check_in = Time(d.day, d.in);
    r.check_out = Time(d.day, d.out);
    r.work_code = d.code;
    r.work_start = Time(d.day, d.start);
    r.work_end = Time(d.day, d.end);
    r.in_from = At(d.day, "0500");
    r.in_to = Time(d.day, d.inTo);
    r.out_from = At(d.day, "1200");
    // The end of the window still belongs to it: the night shifts that check out at exactly 06:00
    // get their full basic time.
    r.out_to = At(NextDay(d.day), "0600");
    r.extra = d.allowance;
    r.rule = rules.rule;
    r.lunch_night_times = rules.lunch_night_times;
    r.late_calculation = rules.late_calculation;
    r.early_calculation = rules.early_calculation;
    r.basis = rules.basis;
    return r;
}

// Each array holds a minimum, a maximum and a deduction, in that order. The first two are "hhmm";
// the overtime deduction has a form of its own with a dash.
struct Durations {
    const char* early[3] = {"0000", "0200", "0000"};
    const char* extension[3] = {"0000", "0400", "0000"};
    // The maximum of eight hours is what holds a business trip from 08:00 to 19:00, 660 minutes,
    // to 480.
    const char* overtime[3] = {"0000", "0800", "000-00"};
};

boost::shared_ptr<wkTimeCode> Code(const char* code, const char* kind, std::int32_t applyMode = 0,
                                   Durations d = {})
{
    auto c = boost::make_shared<wkTimeCode>();
    c->code = code;
    c->name = std::string("Name ") + code;
    c->kind = kind;
    c->early_min = d.early[0];
    c->early_max = d.early[1];
    c->early_deduction = d.early[2];
    c->extension_min = d.extension[0];
    c->extension_max = d.extension[1];
    c->extension_deduction = d.extension[2];
    c->overtime_min = d.overtime[0];
    c->overtime_max = d.overtime[1];
    c->overtime_deduction = d.overtime[2];
    c->apply_mode = applyMode;
    return c;
}

// In the cases below kind "10" is a work day, "20" a holiday, "30" a vacation and "40" a business
// trip. For holidays and trips, mode 0 counts no time. Mode 1 treats a holiday as a work day and
// counts the time of a trip; mode 2 counts the time worked on a holiday as extra.
TimeCodeList Codes()
{
    Durations noOvertime;
    // A maximum of zero leaves no extra: a "WN" day until 19:00 still reports 10 minutes of early
    // work and 60 of extension, but its extra is 0 and its total stays at the basic 480.
    noOvertime.overtime[1] = "0000";
    Durations holidayDeduction;
    // Takes 150 minutes off: holiday work from 11:00 to 14:00 is 180 minutes long and leaves 30 of
    // extra.
    holidayDeduction.overtime[2] = "002-30";
    return {
        Code("W", "10"),     Code("WN", "10", 0, noOvertime),        Code("H0", "20", 0), Code("H1", "20", 1),
        Code("H2", "20", 2), Code("H2D", "20", 2, holidayDeduction), Code("V", "30"),     Code("T0", "40", 0),
        Code("T1", "40", 1)};
}

UserList Users()
{
    UserList users;
    // Only user 2 has "B" in the first column, so a filter on it leaves a single user. Number 9 is
    // absent, and the row test relies on that for a user without name and department.
    const std::pair<int, const char*> members[] = {{1, "A"}, {2, "B"}, {3, "A"}, {5, "A"}, {6, "A"}};
    for (const auto& [number, column] : members) {
        auto u = boost::make_shared<wkUser>();
        u->user_number = number;
        u->name = "User " + std::to_string(number);
        u->dept_code = "D" + std::to_string(number);
        u->column_1 = column;
        users.push_back(u);
    }
    return users;
}

DepartmentList Departments()
{
    DepartmentList departments;
    for (int n : {1, 2, 3, 5, 6}) {
        auto d = boost::make_shared<kov_protocol::wkDepartment>();
        // Must match the dept_code given in Users(), or the rows lose their department names.
        d->dept_code = "D" + std::to_string(n);
        d->dept_name = "Dept " + std::to_string(n);
        departments.push_back(d);
    }
    return departments;
}

class Totals : public ::testing::Test {
protected:
    DayTotals Of(const Day& d, DayRowOptions options = {}, const UnitsOfWorkingTime& rules = BaseRules())
    {
        return TotalsOfDay(Result(d, rules), references.WorkCodeTimes(d.code), options);
    }

    // The results keep the order of the days given. List each user's days together and by date,
    // since a change of user or the last day completes a row.
    TotalRows Rows(const std::vector<Day>& days, QDate lastDay,
                   TotalsReport report = TotalsReport::PeriodTotals, int threshold = 0,
                   DayRowOptions options = {}, ColumnFilters filters = {})
    {
        DayResultList results;
        for (const Day& d : days)
            results.push_back(boost::make_shared<workResultUowt>(Result(d)));
        return ComputePeriodTotals(results,
                                   TotalsContext{references, options, lastDay, filters, report, threshold});
    }

    UserList users = Users();
    DepartmentList departments = Departments();
    TimeCodeList codes = Codes();
    // Members are initialised in the order of declaration, and this one is built from the three
    // lists above, so it has to stay below them.
    DayRowReferences references{users, departments, codes};
};

// The options and rules come last so that a case can end after its expected totals; one that needs
// only other rules passes {} for the options.
struct DayCase {
    const char* name;
    Day day;
    DayTotals expect;
    DayRowOptions options = {};
    UnitsOfWorkingTime rules = BaseRules();
};

UnitsOfWorkingTime WithoutLateCounting()
{
    UnitsOfWorkingTime u = BaseRules();
    u.late_calculation = 0;
    return u;
}

// Paired with an absent day, this shows that rounding up leaves zero at zero and does not make
// half an hour of it.
UnitsOfWorkingTime BasicUpToHalfHour()
{
    UnitsOfWorkingTime u = BaseRules();
    u.SelectOption(RoundingCategory::BasicWork, RoundingOption::UpToHalfHour);
    return u;
}

// Fields in order: late, early leave, early work, extension, night, extra,
// holiday lunch, basic, total, absence, no check-in, no check-out.
DayTotals T(int late, int earlyLeave, int earlyWork, int extension, int night, int extra, int lunch,
            int basic, int total, bool absence = false, bool noCheckIn = false, bool noCheckOut = false)
{
    // The braces fill DayTotals by position. With nine int parameters in a row, two swapped
    // arguments still compile, so check a new case against the order above.
    return {late,  earlyLeave, earlyWork, extension, night,     extra,
            lunch, basic,      total,     absence,   noCheckIn, noCheckOut};
}

void ExpectDay(const DayTotals& got, const DayTotals& e, const char* name)
{
    // Adds the name of the case to each failure. The checks below do not stop at the first
    // mismatch, so one run shows all the wrong fields of all the cases.
    SCOPED_TRACE(name);
    EXPECT_EQ(got.late, e.late);
    EXPECT_EQ(got.earlyLeave, e.earlyLeave);
    EXPECT_EQ(got.earlyWork, e.earlyWork);
    EXPECT_EQ(got.extension, e.extension);
    EXPECT_EQ(got.night, e.night);
    EXPECT_EQ(got.extra, e.extra);
    EXPECT_EQ(got.holidayLunch, e.holidayLunch);
    EXPECT_EQ(got.basic, e.basic);
    EXPECT_EQ(got.total, e.total);
    EXPECT_EQ(got.absence, e.absence);
    EXPECT_EQ(got.noCheckIn, e.noCheckIn);
    EXPECT_EQ(got.noCheckOut, e.noCheckOut);
}

} // namespace

// On a work day the basic time is the schedule less lunch, late and early leave: 540 - 60 - 25 =
// 455 for a check-in at 09:25. The extra is early work, extension and night together, and the
// total adds it to the basic time: a check-out at 21:10 gives 10 + 190 = 200 and 480 + 200 = 680.
TEST_F(Totals, DaysOfEachKindByTheRules)
{
    // Night minutes are counted only beyond the scheduled end. A shift from 22:00 to 06:00 has
    // none, while a check-out at 23:00 after an end at 21:00 splits into 60 of extension and 60 of
    // night. A holiday in mode 2 reports its lunch beside the extra without taking it off: 09:00
    // to 15:00 gives 360 and 60.
    const DayCase cases[] = {
        // 540 scheduled less the lunch: the check-in came before 12:00 and the check-out after 13:00.
        {"a normal day with ten minutes of early work", {}, T(0, 0, 10, 0, 0, 10, 0, 480, 490)},
        {"late", {.in = "0925"}, T(25, 0, 0, 0, 0, 0, 0, 455, 455)},
        {"late not counted", {.in = "0925"}, T(0, 0, 0, 0, 0, 0, 0, 480, 480), {}, WithoutLateCounting()},
        {"a check-in after the lunch start: no lunch",
         {.in = "1230", .inTo = "1300"},
         T(210, 0, 0, 0, 0, 0, 0, 330, 330)},
        {"late outside the window counts no late and no basic",
         {.in = "1230"},
         T(0, 0, 0, 0, 0, 0, 0, 0, 0, false, true)},
        {"within both allowances",
         {.in = "0905", .out = "1755", .allowance = "1010"},
         T(0, 0, 0, 0, 0, 0, 0, 480, 480)},
        {"an early check-in stays where it is",
         {.in = "0855", .allowance = "0505"},
         T(0, 0, 5, 0, 0, 5, 0, 480, 485)},
        {"early leave", {.out = "1730"}, T(0, 30, 10, 0, 0, 10, 0, 450, 460)},
        {"an extension before the night", {.out = "2110"}, T(0, 0, 10, 190, 0, 200, 0, 480, 680)},
        {"an extension into the night",
         {.in = "1200", .out = "2300", .start = "1200", .end = "2100", .inTo = "1300"},
         T(0, 0, 0, 60, 60, 120, 0, 540, 660)},
        {"a night window that starts where it ends",
         {.in = "1200", .out = "2300", .start = "1200", .end = "2100", .inTo = "1300"},
         T(0, 0, 0, 120, 0, 120, 0, 540, 660),
         {},
         BaseRules("1200130022002200")},
        {"a code without overtime keeps its early work out of the extra",
         {.out = "1900", .code = "WN"},
         T(0, 0, 10, 60, 0, 0, 0, 480, 480)},
        {"absent", {.in = "", .out = ""}, T(0, 0, 0, 0, 0, 0, 0, 0, 0, true)},
        {"absent with basic rounded up to the half hour: no work of none",
         {.in = "", .out = ""},
         T(0, 0, 0, 0, 0, 0, 0, 0, 0, true),
         {},
         BasicUpToHalfHour()},
        {"a missing check-in counted as the start", {.in = ""}, T(0, 0, 0, 0, 0, 0, 0, 480, 480), {1, 0}},
        {"no check-in", {.in = ""}, T(0, 0, 0, 0, 0, 0, 0, 0, 0, false, true)},
        {"no check-out", {.out = ""}, T(0, 0, 10, 0, 0, 10, 0, 0, 10, false, false, true)},
        {"a holiday as a work day", {.code = "H1"}, T(0, 0, 10, 0, 0, 10, 0, 480, 490)},
        {"a holiday as a work day without check-in",
         {.in = "", .code = "H1"},
         T(0, 0, 0, 0, 0, 0, 0, 0, 0, false, true)},
        // Missing punches count as the schedule on work days only: a trip gets no overtime from them.
        {"a business trip without punches",
         {.in = "", .out = "", .code = "T1"},
         T(0, 0, 0, 0, 0, 0, 0, 0, 0),
         {1, 1}},
        {"holiday work across the lunch",
         {.in = "0900", .out = "1500", .code = "H2"},
         T(0, 0, 0, 0, 0, 360, 60, 0, 0)},
        {"holiday work begun after the lunch start",
         {.in = "1230", .out = "1500", .code = "H2"},
         T(0, 0, 0, 0, 0, 150, 0, 0, 0)},
        {"holiday work shorter than its lunch",
         {.in = "1100", .out = "1400", .code = "H2D"},
         T(0, 0, 0, 0, 0, 30, 60, 0, 0)},
        {"a holiday not counted", {.code = "H0"}, T(0, 0, 0, 0, 0, 0, 0, 0, 0)},
        {"a business trip held to its maximum",
         {.in = "0800", .out = "1900", .code = "T1"},
         T(0, 0, 0, 0, 0, 480, 0, 0, 0)},
        {"a business trip not counted",
         {.in = "0800", .out = "1900", .code = "T0"},
         T(0, 0, 0, 0, 0, 0, 0, 0, 0)},
        {"a business trip punched out of order",
         {.in = "1900", .out = "0800", .code = "T1"},
         T(0, 0, 0, 0, 0, 0, 0, 0, 0)},
        {"a vacation", {.code = "V"}, T(0, 0, 0, 0, 0, 0, 0, 0, 0)},
        {"an unknown code", {.code = "ZZ"}, T(0, 0, 0, 0, 0, 0, 0, 0, 0)},
        // The lunch 23:00-23:30 lies inside a night shift that ends on the next day, month and year.
        {"a night shift into the new year",
         {.day = "20231231", .in = "2150", .out = "+0600", .start = "2200", .end = "+0600", .inTo = "2359"},
         T(0, 0, 10, 0, 0, 10, 0, 450, 460),
         {},
         BaseRules("2300233022000600")},
        {"a night shift into the next month",
         {.day = "20240131", .in = "2200", .out = "+0600", .start = "2200", .end = "+0600", .inTo = "2359"},
         T(0, 0, 0, 0, 0, 0, 0, 450, 450),
         {},
         BaseRules("2300233022000600")},
    };
    for (const DayCase& c : cases)
        ExpectDay(Of(c.day, c.options, c.rules), c.expect, c.name);
}

TEST_F(Totals, AMalformedDayTotalsByTheRulesWithoutFailing)
{
    workResultUowt r = Result({});
    r.check_in = "2024030508\xB0\xA1"; // not a stamp, not even ASCII
    // Right in length and all digits, so only a check against the calendar can reject it.
    r.work_start = "20240231090000";   // no such day
    r.extra = "x";
    const DayTotals t = TotalsOfDay(r, references.WorkCodeTimes("W"), {});
    // With neither the check-in nor the start readable there is nothing to measure a delay from,
    // so it has to be zero and not some large difference.
    EXPECT_EQ(t.late, 0);
    EXPECT_EQ(t.basic, 0); // no schedule to count
    EXPECT_EQ(t.total, 0);
}

// Users 1 and 3 have a result on the last day, user 2 is completed when user 3 begins, and user 9
// when the list runs out. Each way must give exactly one row, and the totals row follows them.
TEST_F(Totals, OneRowPerUserCompletedOnTheLastDayOnAChangeOfUserAndAtTheEnd)
{
    const std::vector<Day> days = {
        // User 1: every day of the period.
        {.day = "20240301", .user = 1},
        {.day = "20240302", .user = 1, .in = "0925"},
        {.day = "20240303", .user = 1, .code = "H1"},
        // User 2: his results end a day early.
        {.day = "20240301", .user = 2, .code = "V"},
        {.day = "20240302", .user = 2, .in = "0800", .out = "1900", .code = "T1"},
        // User 3: missing punches.
        {.day = "20240301", .user = 3, .in = "", .out = ""},
        {.day = "20240302", .user = 3, .out = ""},
        {.day = "20240303", .user = 3, .in = ""},
        // User 9, not in the user list, last in the list and ending early.
        {.day = "20240301", .user = 9, .in = "0900", .out = "1500", .code = "H2"},
        {.day = "20240302", .user = 9, .code = "H0"},
    };
    const TotalRows out = Rows(days, QDate(2024, 3, 3));
    // Stops the test on a wrong count, because the checks below index the rows directly.
    ASSERT_EQ(out.rows.size(), 5u);
    EXPECT_EQ(out.userRowCount, 4);

    TotalResultRow u1;
    u1.userId = 1;
    u1.userName = "User 1";
    u1.deptName = "Dept 1";
    u1.lateCount = 1;
    u1.lateTime = "0:25";
    u1.earlyLeaveTime = "--:--";
    u1.holidayCount = 1;
    u1.workedHolidayCount = 1;
    u1.workTime = "15:35"; // 480 + 455
    u1.earlyWorkTime = "0:20";
    // Takes the extra of days that are not holidays, early work included: these 10 minutes are
    // from 1 March. The 10 of the holiday go to holidayExtraTime, while earlyWorkTime adds up
    // both.
    u1.extensionTime = "0:10";
    u1.holidayExtraTime = "0:10";
    // The holiday worked as a work day: 480 of basic and 10 of extra. The work time above leaves
    // this day out.
    u1.holidayOrTotalTime = "8:10";
    EXPECT_EQ(out.rows[0], u1);

    TotalResultRow u2;
    u2.userId = 2;
    u2.userName = "User 2";
    u2.deptName = "Dept 2";
    u2.tripDayCount = 1;
    u2.vacationDayCount = 1;
    // A sum of zero in a user's row shows as dashes, not as "0:00".
    u2.lateTime = u2.earlyLeaveTime = u2.workTime = u2.earlyWorkTime = u2.holidayExtraTime =
        u2.holidayOrTotalTime = "--:--";
    // The trip's 11 hours, held to the maximum of eight, are listed as extension and not as work
    // time.
    u2.extensionTime = "8:00";
    EXPECT_EQ(out.rows[1], u2);

    TotalResultRow u3;
    u3.userId = 3;
    u3.userName = "User 3";
    u3.deptName = "Dept 3";
    u3.absenceCount = 1;
    u3.noCheckInCount = 1;
    u3.noCheckOutCount = 1;
    u3.lateTime = u3.earlyLeaveTime = u3.workTime = u3.holidayExtraTime = u3.holidayOrTotalTime = "--:--";
    // From the day without check-out: its check-in at 08:50 is enough to count early work.
    u3.earlyWorkTime = "0:10";
    u3.extensionTime = "0:10";
    EXPECT_EQ(out.rows[2], u3);

    TotalResultRow u9;
    u9.userId = 9;
    // A user missing from the list still gets his row, with name and department left empty. The
    // "H0" day counts as a holiday but not as a worked one.
    u9.holidayCount = 2;
    u9.workedHolidayCount = 1;
    u9.lateTime = u9.earlyLeaveTime = u9.workTime = u9.earlyWorkTime = u9.extensionTime = "--:--";
    u9.holidayExtraTime = "6:00";
    u9.holidayOrTotalTime = "5:00"; // less the lunch
    EXPECT_EQ(out.rows[3], u9);

    TotalResultRow total;
    // User number 0 marks the totals row.
    total.userId = 0;
    total.deptName = LoadUiText("IDS_S_TOTAL");
    total.lateCount = 1;
    total.lateTime = "0:25";
    total.earlyLeaveTime = "--:--";
    total.tripDayCount = 1;
    total.vacationDayCount = 1;
    total.absenceCount = 1;
    total.noCheckInCount = 1;
    total.noCheckOutCount = 1;
    total.holidayCount = 3;
    total.workedHolidayCount = 2;
    total.workTime = "15:35";
    total.earlyWorkTime = "0:30";
    // 10 + 480 + 10 minutes from users 1, 2 and 3.
    total.extensionTime = "8:20";
    total.holidayExtraTime = "6:10";
    // 490 minutes of user 1 and 300 of user 9.
    total.holidayOrTotalTime = "13:10";
    EXPECT_EQ(out.rows[4], total);
    // Guards the comparison above: had the text failed to load, both sides would be empty and
    // still equal.
    EXPECT_FALSE(total.deptName.isEmpty());
}

TEST_F(Totals, NoHolidaysWithBothOptionsAndNoNegativeHolidayWork)
{
    const std::vector<Day> days = {
        {.day = "20240301", .user = 1, .code = "H0"},
        {.day = "20240302",
         .user = 1,
         .in = "1100",
         .out = "1400",
         .code = "H2D"}, // 30 of extra, 60 of lunch
    };
    // With both options set the rows show no holidays, though the same kind of day is counted for
    // user 9 in the test before.
    const TotalRows out = Rows(days, QDate(2024, 3, 2), TotalsReport::PeriodTotals, 0, {1, 1});
    ASSERT_EQ(out.rows.size(), 2u);
    EXPECT_EQ(out.rows[0].holidayCount, 0);
    EXPECT_EQ(out.rows[0].workedHolidayCount, 1);
    EXPECT_EQ(out.rows[0].holidayExtraTime, "0:30");
    // 30 - 60 would be negative; the row shows it like a zero.
    EXPECT_EQ(out.rows[0].holidayOrTotalTime, "--:--");
    EXPECT_EQ(out.rows[1].holidayCount, 0);
    EXPECT_EQ(out.sums.holidays, 2); // the sums count them; the rows show none
}

TEST_F(Totals, FilteredUsersMakeNoRowAndNothingTurnsUpWithoutResults)
{
    const std::vector<Day> days = {{.day = "20240301", .user = 1}, {.day = "20240301", .user = 2}};
    const TotalRows filtered = Rows(days, QDate(2024, 3, 1), TotalsReport::PeriodTotals, 0, {},
                                    {QString("B"), std::nullopt, std::nullopt});
    // User 2 and the totals row; user 1 is filtered out.
    ASSERT_EQ(filtered.rows.size(), 2u);
    EXPECT_EQ(filtered.rows[0].userId, 2);
    EXPECT_EQ(filtered.rows[1].userId, 0);

    // No results: only the totals row, its work and holiday extension "0:00", the rest "--:--".
    const TotalRows none = Rows({}, QDate(2024, 3, 1));
    ASSERT_EQ(none.rows.size(), 1u);
    EXPECT_EQ(none.userRowCount, 0);
    const TotalResultRow& t = none.rows[0];
    EXPECT_EQ(t.userId, 0);
    EXPECT_EQ(t.workTime, "0:00");
    EXPECT_EQ(t.holidayExtraTime, "0:00");
    for (const QString* text :
         {&t.lateTime, &t.earlyLeaveTime, &t.earlyWorkTime, &t.extensionTime, &t.holidayOrTotalTime})
        EXPECT_EQ(*text, "--:--");
    EXPECT_TRUE(t.excessTime.isEmpty());
}

TEST_F(Totals, TheWeeklyWarningAcrossTheYearEndAtTheThreshold)
{
    // Monday 30 December 2024 to Sunday 5 January 2025: five work days of
    // 8 hours each and extensions of 90 (user 5) or 60 minutes (user 6).
    std::vector<Day> days;
    // The two check-outs lie on either side of the limit: 5 x 90 minutes over 40 hours make 47:30,
    // and 5 x 60 make exactly 45:00.
    for (const auto& [user, out] : {std::pair{5, "1930"}, std::pair{6, "1900"}}) {
        QDate d(2024, 12, 30);
        for (int i = 0; i < 7; ++i, d = d.addDays(1)) {
            // The check-in is set to the start because the default one would add ten minutes of
            // early work a day and move both sums.
            Day day{.day = d.toString(QStringLiteral("yyyyMMdd")).toStdString(),
                    .user = user,
                    .in = "0900",
                    .out = out};
            // 4 and 5 January, the weekend. The punches stay, but code "H0" counts none of their
            // time.
            if (i >= 5)
                day.code = "H0";
            days.push_back(day);
        }
    }
    const TotalRows out = Rows(days, QDate(2025, 1, 5), TotalsReport::WeeklyWarning, 45);
    ASSERT_EQ(out.rows.size(), 2u); // no totals row
    EXPECT_EQ(out.userRowCount, 2);
    EXPECT_EQ(out.rows[0].workTime, "40:00");
    EXPECT_EQ(out.rows[0].extensionTime, "7:30");
    EXPECT_EQ(out.rows[0].holidayOrTotalTime, "47:30");
    EXPECT_EQ(out.rows[0].excessTime, "2:30");
    EXPECT_EQ(out.rows[0].holidayCount, 2);
    EXPECT_EQ(out.rows[1].holidayOrTotalTime, "45:00");
    // Reaching the threshold is not yet an excess; only time above it is.
    EXPECT_EQ(out.rows[1].excessTime, "--:--");
    // The excess text must also convert back into a positive number of minutes.
    EXPECT_GT(TimeTextToMinutes(out.rows[0].excessTime), 0);

    // A threshold of one hour: everything above it.
    const TotalRows low = Rows(days, QDate(2025, 1, 5), TotalsReport::WeeklyWarning, 1);
    EXPECT_EQ(low.rows[1].excessTime, "44:00");

    // A week that does not end on the searched last day: each user's row at his change and at the end.
    const TotalRows open = Rows(days, QDate(2025, 1, 12), TotalsReport::WeeklyWarning, 45);
    ASSERT_EQ(open.rows.size(), 2u);
    EXPECT_EQ(open.rows[0].userId, 5);
    EXPECT_EQ(open.rows[0].holidayOrTotalTime, "47:30");
    EXPECT_EQ(open.rows[1].userId, 6);
}
