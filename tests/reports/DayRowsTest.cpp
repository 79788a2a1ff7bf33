/*
 * Turns single day results into rows of display texts and lists of results into reports, and
 * compares both with expected cells. A Day literal names just the fields a case changes, Result
 * packs it with a rule set into one record, and Row builds the cells from that record and the
 * fixture's users, codes and texts. Check then compares eleven cells at once. The list tests pass
 * records straight to DeriveDayRows, where order matters: the results of one user stand together,
 * because a summary row closes each user's run. The last tests cover malformed input, large lists
 * and days with a missing punch or schedule.
 */
#include "reports/day/DayRows.h"
#include "reports/day/TimeArithmetic.h"
#include "text/UiText.h"

#include <QStringList>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

using kov_protocol::wkTimeCode;
using kov_protocol::workResultUowt;

namespace {

// Stamps are fourteen digits, date then time with the seconds at 00: T("0905") gives
// "20240305090500". The argument must be four digits, or the stamp gets the wrong length.
std::string T(const char* hhmm)
{
    return std::string("20240305") + hhmm + "00";
}
// The same for the following day, for check-outs and windows past midnight: N("0100") gives
// "20240306010000", which sorts after each valid stamp made by T.
std::string N(const char* hhmm)
{
    return std::string("20240306") + hhmm + "00";
}

// One day result as the server sends it, with the usual defaults of a day shift.
struct Day {
    // Designated initializers must follow the order of these fields, so moving a field breaks the
    // literals in the tests below. The defaults describe a day without extras: 08:50 is ten
    // minutes early, under the 30 minute minimum of code W, and 09:00 to 18:00 less the lunch hour
    // gives 08:00 of work.
    std::string day = "20240305";
    std::int32_t user = 7;
    std::string in = T("0850");
    std::string out = T("1800");
    // Looked up among the entries of Codes(); a code that isn't there leaves the row without code
    // name, kind and result.
    std::string code = "W";
    std::string start = T("0900");
    std::string end = T("1800");
    // The next four stamps bound the check-in and the check-out. A punch outside its window is
    // shown as missing: a check-in at 04:30 or a check-out at 07:00 the next morning gives
    // "--:--".
    std::string inFrom = T("0500");
    std::string inTo = T("1200");
    std::string outFrom = T("1200");
    std::string outTo = N("0600");
    // Two minute counts in one text, the first for the check-in and the second for the check-out.
    // "0500" lets 09:05 count as 09:00, and "0010" lets 17:50 count as 18:00.
    std::string allowance = "0000";
};

// Late and early leave counted, lunch 12:00-13:00, night 22:00-06:00, no rounding.
UnitsOfWorkingTime BaseRules()
{
    UnitsOfWorkingTime u;
    u.late_calculation = 1;
    u.early_calculation = 1;
    // Four HHmm values without separators: lunch start, lunch end, night start, night end. The
    // night end is smaller than its start because the window runs over midnight.
    u.lunch_night_times = "1200130022000600";
    // These factors make the weighted column differ from the real one. With 08:00 of basic work,
    // 04:00 of extension and 01:00 of night, real work is 13:00 and weighted work is 8 x 1.0 + 4 x
    // 1.5 + 1 x 2.0 = 16:00.
    u.early_time_number = 1.5;
    u.extension_time_number = 1.5;
    u.night_work_time_number = 2.0;
    u.basic_time_number = 1.0;
    return u;
}

// The rules reach the builder only inside the record, so a rule field that isn't copied here would
// leave its case running on the record's default. The schedule and windows are copied as they are,
// malformed texts included.
workResultUowt Result(const Day& d, const UnitsOfWorkingTime& rules = BaseRules())
{
    workResultUowt r;
    r.day = d.day;
    r.user_number = d.user;
    r.check_in = d.in;
    r.check_out = d.out;
    r.work_code = d.code;
    r.work_start = d.start;
    r.work_end = d.end;
    r.in_from = d.inFrom;
    r.in_to = d.inTo;
    r.out_from = d.outFrom;
    r.out_to = d.outTo;
    r.extra = d.allowance;
    r.in_terminal = "Gate";
    r.out_terminal = "Door";
    // The rounding choices set by RulesRounding travel in these rule fields and in the basis
    // below; both are needed for a rounding case to take effect.
    r.rule = rules.rule;
    r.lunch_night_times = rules.lunch_night_times;
    r.early_time_number = rules.early_time_number;
    r.extension_time_number = rules.extension_time_number;
    r.night_work_time_number = rules.night_work_time_number;
    r.basic_time_number = rules.basic_time_number;
    r.late_calculation = rules.late_calculation;
    r.early_calculation = rules.early_calculation;
    r.basis = rules.basis;
    return r;
}

// Limits of one time code, as HHmm texts. A length under the minimum counts as nothing, one above
// the maximum is cut to it, and the deduction comes off what is left. Early work of 02:00 under
// code D becomes 01:30.
struct Durations {
    const char* early[3] = {"0030", "0200", "0000"};     // minimum, maximum, deduction
    const char* extension[3] = {"0030", "0600", "0000"}; // likewise
    // The overtime deduction has its own form, with three hour digits and a dash: "001-00" is one
    // hour. The cap comes before the deduction, so 08:50 to 20:00 under H2D is 11:10, cut to
    // 08:00, then 07:00.
    const char* overtime[3] = {"0100", "0800", "000-00"};
};

// The kind picks the branch a day takes: "10" is a work day, "20" a holiday, "30" a vacation and
// "40" a business trip. The apply mode matters for holidays and trips, where it says how much of
// the punches is used.
boost::shared_ptr<wkTimeCode> Code(const char* code, const char* kind, std::int32_t applyMode = 0,
                                   Durations d = {})
{
    auto c = boost::make_shared<wkTimeCode>();
    c->code = code;
    // Derived from the code so that a test can tell whose name a row got, such as "Name W".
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

TimeCodeList Codes()
{
    Durations deducted;
    deducted.early[2] = "0030";
    deducted.extension[2] = "0100";
    Durations tripCap;
    // HHmm like the others, so this is twelve minutes: an eleven hour trip counts 00:12 of
    // overtime, and real work becomes 08:12.
    tripCap.overtime[1] = "0012";
    Durations holidayDeducted;
    holidayDeducted.overtime[2] = "001-00";
    // With a maximum of zero no time is counted. H2U and T1U use this to show what happens to the
    // punches when there is no overtime left to show.
    Durations none{{"0000", "0000", "0000"}, {"0000", "0000", "0000"}, {"0000", "0000", "0000"}};
    Durations tripOnly = none;
    tripOnly.overtime[1] = "0800";
    return {Code("W", "10"),
            Code("D", "10", 0, deducted),
            Code("H0", "20", 0),
            Code("H1", "20", 1),
            Code("H2", "20", 2),
            Code("H2D", "20", 2, holidayDeducted),
            Code("V", "30", 0, none),
            Code("T0", "40", 0, none),
            Code("T1", "40", 1, tripOnly),
            Code("T2", "40", 1, tripCap),
            Code("H2U", "20", 2, none),
            Code("T1U", "40", 1, none)};
}

// Holds what a builder needs besides the record. Users 7, 8 and 9 share one department; a user
// number outside these finds no name.
struct Fixture {
    explicit Fixture(DayRowOptions opts = {}) : options(opts)
    {
        // The column value is what the filter test selects on: users 7 and 9 carry "A" and user 8
        // carries "B", so a filter on "A" removes the user in the middle.
        auto user = [](std::int32_t n, const char* name, const char* column1) {
            auto u = boost::make_shared<kov_protocol::wkUser>();
            u->user_number = n;
            u->name = name;
            u->dept_code = "D1";
            u->column_1 = column1;
            return u;
        };
        auto dept = boost::make_shared<kov_protocol::wkDepartment>();
        dept->dept_code = "D1";
        dept->dept_name = "Sales";
        references = DayRowReferences({user(7, "Kim", "A"), user(8, "Lee", "B"), user(9, "Park", "A")},
                                      {dept}, Codes());
    }
    // Makes a new builder and a new row on each call, so nothing carries over from one case to the
    // next. Effects between days therefore need DeriveDayRows with a list.
    DayResultRow Row(const Day& d, const UnitsOfWorkingTime& rules = BaseRules()) const
    {
        DayRowBuilder builder({references, texts, options});
        DayResultRow row;
        builder.Build(Result(d, rules), row);
        return row;
    }

    DayRowReferences references;
    DayRowTexts texts = DayRowTexts::Load();
    DayRowOptions options;
};

// "IDS_A+IDS_B": the texts of the keys joined.
QString Texts(const char* keys)
{
    // Expected results are given by key, so the checks don't depend on the wording behind the
    // keys. An empty string has to give an empty text, which is the result expected for an unknown
    // code; skipping empty parts keeps a lookup of the empty key from happening.
    QString out;
    for (const QString& key : QString(keys).split('+', Qt::SkipEmptyParts))
        out += LoadUiText(key);
    return out;
}

// The members stand in the order in which Check lines them up, and the cases fill them by
// position. X means a cell that shows no value, "" a cell that is truly empty.
struct Expect {
    const char* attend;
    const char* leave;
    const char* late;
    const char* earlyLeave;
    const char* earlyWork;
    const char* extension;
    const char* overtime;
    const char* night;
    const char* result; // keys joined by '+'
    const char* real;
    const char* weighted;
};

void Check(const DayResultRow& row, const Expect& e, const std::string& name)
{
    // Both lists must name the cells in the same order. They are joined into one line so that a
    // failure shows the whole row, which makes it easier to see which step of the derivation went
    // another way.
    const QStringList got{row.attend,   row.leave, row.late,   row.earlyLeave, row.earlyWork,   row.extension,
                          row.overtime, row.night, row.result, row.realWork,   row.weightedWork};
    const QStringList want{e.attend,   e.leave, e.late,          e.earlyLeave, e.earlyWork, e.extension,
                           e.overtime, e.night, Texts(e.result), e.real,       e.weighted};
    EXPECT_EQ(got.join(" | ").toStdString(), want.join(" | ").toStdString()) << name;
}

// Not the same as an empty cell: an absence shows this text for its real work, while a vacation
// and an unknown code leave the real work cell empty.
constexpr const char* X = "--:--";

// Changes the rounding of one category and leaves the others as BaseRules has them, so a changed
// cell can be traced to that category.
UnitsOfWorkingTime RulesRounding(RoundingCategory c, RoundingOption o, int basis = 30)
{
    UnitsOfWorkingTime u = BaseRules();
    u.SelectOption(c, o);
    // The basis decides between rounding up and down when rounding off. With a basis of 5 and
    // steps of ten minutes, 7 minutes late becomes 00:10 and 4 minutes becomes nothing, so that
    // day counts as normal.
    u.basis[static_cast<int>(c)] = basis;
    return u;
}

// Lunch and night share one text, so a caller that wants another night window must repeat the
// lunch: "1200130020002200" keeps 12:00 to 13:00 and moves the night to 20:00 to 22:00.
UnitsOfWorkingTime RulesNight(const char* lunchAndNight)
{
    UnitsOfWorkingTime u = BaseRules();
    u.lunch_night_times = lunchAndNight;
    return u;
}

// With both switches off, 09:20 to 17:30 is a normal day with the full 08:00, though the punches
// are still shown as they were made.
UnitsOfWorkingTime RulesNotCounting()
{
    UnitsOfWorkingTime u = BaseRules();
    u.late_calculation = 0;
    u.early_calculation = 0;
    return u;
}

} // namespace

// The allowance is a threshold and not a credit: 09:05 with four minutes allowed is late by the
// full 00:05, not by one minute. Within the allowance the punch is replaced by the scheduled time,
// and an early check-in at 08:50 with ten minutes allowed also becomes 09:00.
TEST(DayRows, WorkDaysWalkEachStep)
{
    // The night part is measured from the scheduled end over the length that is kept, not up to
    // the real check-out. A check-out at 01:00 gives seven hours, capped to six: 18:00 to 24:00,
    // of which 04:00 is extension and 02:00 is night. Under code D a check-out at 23:30 keeps
    // 04:30, so the night part is 00:30. A scheduled end that already lies in the night window
    // gives no split at all.
    const struct {
        const char* name;
        // Cases on other dates write their stamps in full, because T and N know two days only.
        // They cross from January into February and from 29 February into March, where a
        // difference taken from the digits alone would go wrong.
        Day day;
        Expect expect;
        // The first option fills a missing check-in with the scheduled start, the second a missing
        // check-out with the scheduled end. With {1, 0} and no punches the row shows 09:00 and no
        // check-out.
        DayRowOptions options = {};
        // Stands last so that most cases can leave it out; a case with its own rules has to write
        // {} for the options first.
        UnitsOfWorkingTime rules = BaseRules();
    } cases[] = {
        {"normal day", {}, {"08:50", "18:00", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"}},
        {"late within the allowance counts as the start",
         {.in = T("0905"), .allowance = "0500"},
         {"09:00", "18:00", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"}},
        {"late one minute past the allowance",
         {.in = T("0905"), .allowance = "0400"},
         {"09:05", "18:00", "00:05", X, X, X, X, X, "IDS_S_LATE+IDS_S_COMMA_LEAVE", "07:55", "07:55"}},
        {"an early check-in within the allowance also snaps to the start",
         {.allowance = "1000"},
         {"09:00", "18:00", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"}},
        {"early leave within the allowance counts as the end",
         {.out = T("1750"), .allowance = "0010"},
         {"08:50", "18:00", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"}},
        {"early leave one minute past the allowance",
         {.out = T("1750"), .allowance = "0009"},
         {"08:50", "17:50", X, "00:10", X, X, X, X, "IDS_S_ATTEND+IDS_S_COMMA_EARLY", "07:50", "07:50"}},
        {"absent without options", {.in = "", .out = ""}, {X, X, X, X, X, X, X, X, "IDS_S_ABSENCE", X, X}},
        {"missing punches with options 1 and 2",
         {.in = "", .out = ""},
         {"09:00", "18:00", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"},
         {1, 1}},
        {"missing check-out with option 1 only",
         {.in = "", .out = ""},
         {"09:00", X, X, X, X, X, X, X, "IDS_S_ATTEND+IDS_S_COMMA_NO_RECODE", X, X},
         {1, 0}},
        {"check-out after its window",
         {.out = N("0700")},
         {"08:50", X, X, X, X, X, X, X, "IDS_S_ATTEND+IDS_S_COMMA_NO_RECODE", X, X}},
        {"check-in before its window",
         {.in = T("0430")},
         {X, "18:00", X, X, X, X, X, X, "IDS_S_NO_RECODE+IDS_S_COMMA_LEAVE", X, X}},
        {"an early leave rounded to 00:00 is no value",
         {.out = T("1740")},
         {"08:50", "17:40", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"},
         {},
         RulesRounding(RoundingCategory::EarlyLeave, RoundingOption::DownToHour)},
        {"late rounded up to the hour",
         {.in = T("0905")},
         {"09:05", "18:00", "01:00", X, X, X, X, X, "IDS_S_LATE+IDS_S_COMMA_LEAVE", "07:00", "07:00"},
         {},
         RulesRounding(RoundingCategory::Late, RoundingOption::UpToHour)},
        {"early work capped at its maximum",
         {.in = T("0630")},
         {"06:30", "18:00", X, X, "02:00", X, "02:00", X, "IDS_S_NORMAL", "10:00", "11:00"}},
        {"early work below its minimum",
         {.in = T("0831")},
         {"08:31", "18:00", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"}},
        {"early work rounded down to ten minutes",
         {.in = T("0825")},
         {"08:25", "18:00", X, X, "00:30", X, "00:30", X, "IDS_S_NORMAL", "08:30", "08:45"},
         {},
         RulesRounding(RoundingCategory::EarlyWork, RoundingOption::DownToTen)},
        {"early work less its deduction",
         {.in = T("0700"), .code = "D"},
         {"07:00", "18:00", X, X, "01:30", X, "01:30", X, "IDS_S_NORMAL", "09:30", "10:15"}},
        {"early work at its deduction is none",
         {.in = T("0830"), .code = "D"},
         {"08:30", "18:00", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"}},
        {"extension below its minimum",
         {.out = T("1820")},
         {"08:50", "18:20", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"}},
        {"night split off an extension into the night window",
         {.out = T("2300")},
         {"08:50", "23:00", X, X, X, "04:00", "05:00", "01:00", "IDS_S_NORMAL", "13:00", "16:00"}},
        {"extension capped, night window left again",
         {.out = N("0100")},
         {"08:50", "01:00", X, X, X, "04:00", "06:00", "02:00", "IDS_S_NORMAL", "14:00", "18:00"}},
        {"no night split when the scheduled end lies in the night window",
         {.in = T("1400"), .out = N("0400"), .start = T("1400"), .end = T("2300"), .inTo = T("1500")},
         {"14:00", "04:00", X, X, X, "05:00", "05:00", X, "IDS_S_NORMAL", "14:00", "16:30"}},
        {"extension at its deduction gives no extension and no night",
         {.out = T("1900"), .code = "D"},
         {"08:50", "19:00", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"}},
        {"extension above its deduction",
         {.out = T("2330"), .code = "D"},
         {"08:50", "23:30", X, X, X, "04:00", "04:30", "00:30", "IDS_S_NORMAL", "12:30", "15:00"}},
        {"overnight shift across a month end",
         {.day = "20240131",
          .in = "20240131215000",
          .out = "20240201063000",
          .start = "20240131220000",
          .end = "20240201060000",
          .inFrom = "20240131180000",
          .inTo = "20240201020000",
          .outFrom = "20240201000000",
          .outTo = "20240201120000"},
         {"21:50", "06:30", X, X, X, "00:30", "00:30", X, "IDS_S_NORMAL", "08:30", "08:45"}},
        {"early leave before the lunch end loses the lunch",
         {.out = T("1130"), .end = T("1300"), .outFrom = T("1100")},
         {"08:50", "11:30", X, "00:30", X, X, X, X, "IDS_S_ATTEND+IDS_S_COMMA_EARLY", "02:30", "02:30"}},
        {"an early leave that the lunch takes to zero is no value",
         {.out = T("1230"), .end = T("1300"), .outFrom = T("1100")},
         {"08:50", "12:30", X, X, X, X, X, X, "IDS_S_ATTEND+IDS_S_COMMA_EARLY", "03:30", "03:30"}},
        {"basic work rounded down to the hour",
         {.in = T("0905"), .allowance = "0400"},
         {"09:05", "18:00", "00:05", X, X, X, X, X, "IDS_S_LATE+IDS_S_COMMA_LEAVE", "07:00", "07:00"},
         {},
         RulesRounding(RoundingCategory::BasicWork, RoundingOption::DownToHour)},
        {"a malformed scheduled start neither snaps nor counts late",
         {.in = T("0905"), .start = "2024030509", .allowance = "1010"},
         {"09:05", "18:00", X, X, X, X, X, X, "IDS_S_NORMAL", "", ""}},
        {"late shift on a leap day running past midnight into the night",
         {.day = "20240229",
          .in = "20240229125500",
          .out = "20240301003000",
          .start = "20240229130000",
          .end = "20240229210000",
          .inFrom = "20240229100000",
          .inTo = "20240229150000",
          .outFrom = "20240229180000",
          .outTo = "20240301060000"},
         {"12:55", "00:30", X, X, X, "01:00", "03:30", "02:30", "IDS_S_NORMAL", "11:30", "14:30"}},
        {"an extension that leaves the night window again",
         {.out = T("2300")},
         {"08:50", "23:00", X, X, X, "03:00", "05:00", "02:00", "IDS_S_NORMAL", "13:00", "16:30"},
         {},
         RulesNight("1200130020002200")},
        {"a night window from midnight after an evening end",
         {.out = N("0130"), .end = T("2000")},
         {"08:50", "01:30", X, X, X, "04:00", "05:30", "01:30", "IDS_S_NORMAL", "15:30", "19:00"},
         {},
         RulesNight("1200130000000600")},
        {"late rounded to ten minutes at the basis",
         {.in = T("0907")},
         {"09:07", "18:00", "00:10", X, X, X, X, X, "IDS_S_LATE+IDS_S_COMMA_LEAVE", "07:50", "07:50"},
         {},
         RulesRounding(RoundingCategory::Late, RoundingOption::OffToTen, 5)},
        {"late rounded away below the basis is no late",
         {.in = T("0904")},
         {"09:04", "18:00", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"},
         {},
         RulesRounding(RoundingCategory::Late, RoundingOption::OffToTen, 5)},
        {"late and early leave not counted",
         {.in = T("0920"), .out = T("1730")},
         {"09:20", "17:30", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"},
         {},
         RulesNotCounting()},
        {"missing check-out with option 2 only",
         {.out = ""},
         {"08:50", "18:00", X, X, X, X, X, X, "IDS_S_NORMAL", "08:00", "08:00"},
         {0, 1}},
        {"holiday as a work day keeps a missing check-out missing under option 2",
         {.out = "", .code = "H1"},
         {"08:50", X, X, X, X, X, X, X, "IDS_S_NORMAL", "09:00", "09:00"},
         {0, 1}},
    };
    for (const auto& c : cases) {
        // The options belong to the fixture, so each case needs its own; the rules go in with the
        // record.
        Fixture f(c.options);
        Check(f.Row(c.day, c.rules), c.expect, c.name);
    }
}

// A holiday in mode 0 hides the punches and keeps the time after the scheduled end, in mode 1 it
// is handled as a work day, and in mode 2 the whole span between the punches is overtime, with no
// lunch taken off: 09:03 to 17:00 gives 07:57. A trip in mode 1 adds its capped span to the 08:00
// of basic work, so T1 shows 16:00.
TEST(DayRows, EachKindAndApplyMode)
{
    // The deduction is tested on both sides of its edge: under H2D a span of 60 minutes less one
    // hour is no value, and 61 minutes is 00:01.
    const struct {
        const char* name;
        Day day;
        Expect expect;
    } cases[] = {
        {"holiday ignored: only overtime and night",
         {.out = T("2000"), .code = "H0"},
         {X, X, X, X, X, X, "02:00", X, "IDS_S_HOLIDAY", "02:00", "02:00"}},
        {"holiday as a work day",
         {.out = T("2000"), .code = "H1"},
         {"08:50", "20:00", X, X, X, "02:00", "02:00", X, "IDS_S_NORMAL", "10:00", "10:00"}},
        {"holiday as a work day without punches",
         {.in = "", .out = "", .code = "H1"},
         {X, X, X, X, X, X, X, X, "IDS_S_HOLIDAY", X, X}},
        {"holiday work time capped at the overtime maximum",
         {.out = T("2000"), .code = "H2"},
         {"08:50", "20:00", X, X, X, X, "08:00", X, "IDS_S_HOLIDAY", "08:00", "08:00"}},
        {"holiday work time less its deduction",
         {.out = T("2000"), .code = "H2D"},
         {"08:50", "20:00", X, X, X, X, "07:00", X, "IDS_S_HOLIDAY", "07:00", "07:00"}},
        {"holiday work time needs both punches",
         {.out = "", .code = "H2"},
         {"08:50", X, X, X, X, X, X, X, "IDS_S_HOLIDAY", X, X}},
        {"holiday apply mode 2 ignores the allowance",
         {.in = T("0903"), .out = T("1700"), .code = "H2", .allowance = "0505"},
         {"09:03", "17:00", X, X, X, X, "07:57", X, "IDS_S_HOLIDAY", "07:57", "07:57"}},
        {"vacation", {.in = "", .out = "", .code = "V"}, {X, X, X, X, X, X, X, X, "IDS_S_VACATION", "", ""}},
        {"business trip capped at 08:00",
         {.in = T("0800"), .out = T("1900"), .code = "T1"},
         {"08:00", "19:00", X, X, X, X, "08:00", X, "IDS_S_BUSINESS_TRIP", "16:00", "16:00"}},
        {"business trip capped at 00:12",
         {.in = T("0800"), .out = T("1900"), .code = "T2"},
         {"08:00", "19:00", X, X, X, X, "00:12", X, "IDS_S_BUSINESS_TRIP", "08:12", "08:12"}},
        {"business trip ignored",
         {.in = T("0800"), .out = T("1900"), .code = "T0"},
         {X, X, X, X, X, X, X, X, "IDS_S_BUSINESS_TRIP", X, X}},
        {"holiday work time at its deduction is none",
         {.out = T("0950"), .code = "H2D"},
         {"08:50", "09:50", X, X, X, X, X, X, "IDS_S_HOLIDAY", X, X}},
        {"holiday work time one minute above its deduction",
         {.out = T("0951"), .code = "H2D"},
         {"08:50", "09:51", X, X, X, X, "00:01", X, "IDS_S_HOLIDAY", "00:01", "00:01"}},
        {"holiday apply mode 2 without limits keeps the window test",
         {.in = T("0430"), .out = T("2000"), .code = "H2U"},
         {X, "20:00", X, X, X, X, X, X, "IDS_S_HOLIDAY", X, X}},
        {"business trip applied without limits keeps its punches",
         {.in = T("0800"), .out = T("1900"), .code = "T1U"},
         {"08:00", "19:00", X, X, X, X, X, X, "IDS_S_BUSINESS_TRIP", X, X}},
        {"unknown code: no code values",
         {.in = T("0905"), .out = T("2000"), .code = "??"},
         {"09:05", "20:00", "00:05", X, X, X, X, X, "", "", ""}},
    };
    // One fixture serves all cases here, as none of them changes the options or the rules.
    Fixture f;
    for (const auto& c : cases)
        Check(f.Row(c.day), c.expect, c.name);
}

TEST(DayRows, FillsIdentityStampsAndTerminals)
{
    Fixture f;
    // Five minutes late with five allowed, so the stamp itself changes and not just the clock text
    // made from it.
    const DayResultRow row = f.Row({.in = T("0905"), .allowance = "0500"});
    EXPECT_EQ(row.day, "2024-03-05");
    EXPECT_EQ(row.userNumber, 7);
    EXPECT_EQ(row.userName, "Kim");
    EXPECT_EQ(row.deptCode, "D1");
    EXPECT_EQ(row.deptName, "Sales");
    EXPECT_EQ(row.workCode, "W");
    EXPECT_EQ(row.workName, "Name W");
    EXPECT_EQ(row.kind, "10");
    EXPECT_EQ(row.checkIn, QString::fromStdString(T("0900"))); // replaced by the start
    EXPECT_EQ(row.checkOut, QString::fromStdString(T("1800")));
    EXPECT_EQ(row.outTo, QString::fromStdString(N("0600")));
    EXPECT_EQ(row.allowance, "0500");
    EXPECT_EQ(row.inTerminal, "Gate");
    EXPECT_EQ(row.outTerminal, "Door");
    EXPECT_TRUE(row.idNumber.isEmpty());
    EXPECT_TRUE(row.remark.isEmpty());
    EXPECT_TRUE(row.overtimeCopy.isEmpty());

    // A cleared row must equal a new one, or cells of an earlier day could remain in a row that is
    // used again. Its user number is -1, which keeps it apart from a summary row, whose number is
    // 0.
    DayResultRow cleared = row;
    cleared.Clear();
    EXPECT_EQ(cleared, DayResultRow());
    EXPECT_EQ(cleared.userNumber, -1);

    // Neither the user nor the code can be found here; the lookups must leave the cells empty and
    // still give a row.
    const DayResultRow stranger = f.Row({.user = 99, .code = "??"});
    EXPECT_TRUE(stranger.userName.isEmpty());
    EXPECT_TRUE(stranger.deptName.isEmpty());
    EXPECT_TRUE(stranger.kind.isEmpty());
}

TEST(DayRows, SummaryRowsCloseEachUser)
{
    Fixture f;
    // Only the day differs between most of these records; the stamps stay on 5 March. The derived
    // times don't suffer, because punches, schedule and windows all share that date.
    const auto r = [](Day d) { return boost::make_shared<workResultUowt>(Result(d)); };
    const DayResultList results{
        r({.day = "20240301", .user = 7}),
        r({.day = "20240302", .user = 7, .out = T("2000"), .code = "H0"}),
        r({.day = "20240303", .user = 7, .in = "", .out = "", .code = "V"}),
        r({.day = "20240301", .user = 8, .in = T("0800"), .out = T("1900"), .code = "T1"}),
        r({.day = "20240302", .user = 8, .out = T("2300")}), // ends before the period's last day
        r({.day = "20240303", .user = 9}),
    };
    const DayRowContext context{f.references, f.texts, {}};
    // The last argument is the last day of the period. Users 7 and 9 have a result on that day,
    // user 8 has none.
    const DayRows out = DeriveDayRows(results, context, DayReportKind::EachUserDistribute, u"20240303");
    // Counts day rows only: six of them, while the list holds nine rows with the three summaries.
    EXPECT_EQ(out.dayRowCount, 6);
    ASSERT_EQ(out.rows.size(), 9u);
    // A summary row has user number 0 and follows directly after the last day of its user.
    const int users[] = {7, 7, 7, 0, 8, 8, 0, 9, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(out.rows[i].userNumber, users[i]) << i;

    // A summary uses the time cells for labels and totals, some as a pair of cells and some joined
    // in one. For user 7 the normal day gives 8:00, the vacation counts as one, and the holiday's
    // 02:00 goes into the holiday cells and not into the ordinary extension. Totals have no
    // leading zero in the hours, unlike the cells of a day.
    const DayResultRow& s7 = out.rows[3];
    EXPECT_TRUE(s7.day.isEmpty());
    EXPECT_EQ(s7.userName, "Kim");
    EXPECT_TRUE(s7.deptName.isEmpty());
    EXPECT_TRUE(s7.workName.isEmpty());
    EXPECT_TRUE(s7.weightedWork.isEmpty());
    EXPECT_TRUE(s7.inTerminal.isEmpty());
    EXPECT_EQ(s7.attend, LoadUiText("IDS_S_WORK_TIME1"));
    EXPECT_EQ(s7.leave, "[8:00]");
    EXPECT_EQ(s7.late, LoadUiText("IDS_S_WORK_EXTENSION_TIME1"));
    EXPECT_EQ(s7.earlyLeave, "[0:00]");
    EXPECT_EQ(s7.earlyWork, LoadUiText("IDS_S_VACATION") + ":[1]");
    EXPECT_EQ(s7.extension, LoadUiText("IDS_S_WORK_HOL_TIME") + "[1/1]");
    EXPECT_EQ(s7.overtime, LoadUiText("IDS_S_BUSINESS_TRIP") + ":[0]");
    EXPECT_EQ(s7.night, LoadUiText("IDS_S_WORK_HOLIDAY_TIME") + ":[2:00]");
    EXPECT_EQ(s7.result, LoadUiText("IDS_S_WORK_EXTENSION_HOL_TIME") + ":[2:00]");
    EXPECT_EQ(s7.realWork, LoadUiText("IDS_S_NIGHT_WORK_TIME") + ":[0:00]");

    // User 8: a trip day (real 16:00, overtime 08:00) and a work day with
    // extension (real 13:00, overtime 05:00, night 01:00), closed on the change of user.
    const DayResultRow& s8 = out.rows[6];
    // Work time without overtime: 16:00 - 08:00 for the trip plus 13:00 - 05:00 for the work day
    // is 16:00.
    EXPECT_EQ(s8.leave, "[16:00]");
    // Overtime of both days, 08:00 + 05:00; the night hour is contained in it and is also shown in
    // its own cell.
    EXPECT_EQ(s8.earlyLeave, "[13:00]");
    EXPECT_EQ(s8.overtime, LoadUiText("IDS_S_BUSINESS_TRIP") + ":[1]");
    EXPECT_EQ(s8.extension, LoadUiText("IDS_S_WORK_HOL_TIME") + "[0/0]");
    EXPECT_EQ(s8.realWork, LoadUiText("IDS_S_NIGHT_WORK_TIME") + ":[1:00]");
    EXPECT_EQ(s8.userName, "Lee");

    // Other kinds push no summary rows; filters keep only matching users.
    const DayRows byUser = DeriveDayRows(results, context, DayReportKind::EachUser, u"20240303");
    EXPECT_EQ(byUser.rows.size(), 6u);
    ColumnFilters onlyA;
    // Filter 0 is matched against the users' first column. Users 7 and 9 remain with three and one
    // day rows, plus a summary each, and the dropped user 8 must not leave a summary behind.
    onlyA[0] = QString("A");
    const DayRows filtered =
        DeriveDayRows(results, context, DayReportKind::EachUserDistribute, u"20240303", onlyA);
    EXPECT_EQ(filtered.dayRowCount, 4);
    ASSERT_EQ(filtered.rows.size(), 6u);
    EXPECT_EQ(filtered.rows[5].userNumber, 0);
    EXPECT_EQ(filtered.rows[4].userNumber, 9);
}

// The second day must not keep the kind, name or result of the holiday before it. Row can't show
// this, since it starts with a new builder each time.
TEST(DayRows, AnUnknownCodeNeverBorrowsThePreviousDays)
{
    Fixture f;
    const DayResultList results{
        boost::make_shared<workResultUowt>(Result({.code = "H2"})),
        boost::make_shared<workResultUowt>(Result({.day = "20240306", .code = "nope"}))};
    const DayRows out =
        DeriveDayRows(results, {f.references, f.texts, {}}, DayReportKind::EachDay, u"20240331");
    ASSERT_EQ(out.rows.size(), 2u);
    EXPECT_EQ(out.rows[0].kind, "20");
    EXPECT_TRUE(out.rows[1].kind.isEmpty());
    EXPECT_TRUE(out.rows[1].workName.isEmpty());
    EXPECT_TRUE(out.rows[1].result.isEmpty());
}

TEST(DayRows, TakesGarbageRecordsWithoutFailing)
{
    Fixture f;
    // Empty and short texts, signs, the no-value text, and fourteen digits that form no real date,
    // with month 13 and hour 25. Each pair is run with eight codes, 512 rows in all, so that each
    // kind of day meets them.
    const char* junk[] = {"", "x", "-", "99999999999999", "2024", "20241340256161", "--:--", "+0600"};
    for (const char* a : junk)
        for (const char* b : junk)
            for (const char* code : {"W", "H0", "H1", "H2", "V", "T1", "T2", "??"}) {
                UnitsOfWorkingTime rules = BaseRules();
                rules.lunch_night_times = b;
                // A factor that is not a number, and one so large that the weighted minutes fit no
                // integer type. Converting such a double to an integer without a range check is
                // undefined in C++.
                rules.basic_time_number = std::numeric_limits<double>::quiet_NaN();
                rules.extension_time_number = 1e300;
                // Gives the five categories the options 1, 3, 5, 7 and 0, so that each one rounds
                // differently on the same bad input.
                for (int c = 0; c < 5; ++c)
                    rules.SelectOption(static_cast<RoundingCategory>(c),
                                       static_cast<RoundingOption>((c * 2 + 1) % 9));
                (void)f.Row({.day = std::string(a).substr(0, 8),
                             .in = a,
                             .out = b,
                             .code = code,
                             .start = b,
                             .end = a,
                             .inFrom = "",
                             .inTo = "9",
                             .outFrom = "",
                             .outTo = "9",
                             .allowance = std::string(a).substr(0, 4)},
                            rules);
            }
    // There is nothing to compare: the test passes when all rows were built without a crash or an
    // exception.
    SUCCEED();
}

TEST(DayRows, ChunkedDerivationEqualsOneUserAtATime)
{
    // Enough results for several chunks; each user's rows derived alone are
    // the reference (a list that small is derived in one piece).
    Fixture f;
    const DayRowContext context{f.references, f.texts, {1, 0}};
    const char* codes[] = {"W", "D", "H0", "H1", "H2", "V", "T1", "T2", "??"};
    DayResultList all;
    std::vector<DayResultList> byUser;
    // 330 users with 31 days each make 10230 results. A user's days stay together, and the last
    // one falls on the end of the period, as the summaries need.
    for (int user = 1; user <= 330; ++user) {
        byUser.emplace_back();
        for (int day = 1; day <= 31; ++day) {
            char dayText[9];
            std::snprintf(dayText, sizeof dayText, "202403%02d", day);
            const std::string d = dayText;
            // The remainders vary the days without chance, so a failure can be repeated: check-ins
            // from 08:10 to 08:59, check-outs at 17:30, 18:30 or 19:30, and all nine codes in
            // turn. On days 7, 14, 21 and 28 the check-in is a bare date without a time.
            Day spec{.day = d,
                     .user = user,
                     .in = d + (day % 7 == 0 ? std::string()
                                             : "08" + std::to_string(10 + (user + day) % 50) + "00"),
                     .out = d + "1" + std::to_string(7 + (user * day) % 3) + "3000",
                     .code = codes[(user + day) % 9],
                     .start = d + "090000",
                     .end = d + "180000",
                     .inFrom = d + "050000",
                     .inTo = d + "120000",
                     .outFrom = d + "120000",
                     .outTo = d + "235900",
                     .allowance = day % 2 ? "0505" : "0000"};
            // Both lists share the same record, so a difference can come only from how the list
            // was derived.
            auto r = boost::make_shared<workResultUowt>(Result(spec));
            all.push_back(r);
            byUser.back().push_back(r);
        }
    }
    // The first kind adds no summaries, the second does. A summary whose days fall on two sides of
    // a chunk border must still total them all.
    for (DayReportKind kind : {DayReportKind::EachDay, DayReportKind::EachUserDistribute}) {
        const DayRows whole = DeriveDayRows(all, context, kind, u"20240331");
        std::vector<DayResultRow> expected;
        int dayRows = 0;
        for (const auto& list : byUser) {
            DayRows one = DeriveDayRows(list, context, kind, u"20240331");
            dayRows += one.dayRowCount;
            expected.insert(expected.end(), one.rows.begin(), one.rows.end());
        }
        EXPECT_EQ(whole.dayRowCount, dayRows);
        ASSERT_EQ(whole.rows.size(), expected.size());
        // Stops at the first row that differs, since one shifted row would make the thousands
        // after it fail too.
        for (std::size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(whole.rows[i], expected[i]) << i;
    }
}

TEST(DayRows, EarlyLeaveWithoutCheckInDatesTheCheckOutByTheScheduledStart)
{
    // In the first case 18:00 - 11:00 is 07:00, and less the lunch hour 06:00. In the second the
    // early leave is 06:00 - 05:00 = 01:00; taking the lunch off there would leave nothing, so the
    // cell would wrongly show no value.
    const Fixture f;
    // A day shift's check-out before lunch lies on the start's day: the lunch comes off the early leave.
    Check(f.Row({.in = "", .out = T("1100"), .outFrom = T("0900")}),
          {X, "11:00", X, "06:00", X, X, X, X, "IDS_S_NO_RECODE+IDS_S_COMMA_EARLY", X, X}, "day shift");
    // A night shift's check-out the next morning lies on a later day: no lunch comes off.
    Check(f.Row({.in = "",
                 .out = N("0500"),
                 .start = T("2200"),
                 .end = N("0600"),
                 .inFrom = T("1800"),
                 .inTo = N("0200"),
                 .outFrom = N("0000"),
                 .outTo = N("1000")}),
          {X, "05:00", X, "01:00", X, X, X, X, "IDS_S_NO_RECODE+IDS_S_COMMA_EARLY", X, X}, "night shift");
}

TEST(DayRows, AHolidayWithoutRealWorkTimeIsNoWorkedHoliday)
{
    const Fixture f;
    // The first day is a worked holiday: 08:50 to 18:00 is 09:10, capped to 08:00.
    const DayResultList results = {
        boost::make_shared<workResultUowt>(Result({.day = "20240305", .code = "H2"})),
        // A holiday code without schedule times: its real work time stays empty.
        boost::make_shared<workResultUowt>(Result(
            {.day = "20240306", .in = N("0850"), .out = N("1800"), .code = "H0", .start = "", .end = ""})),
    };
    const DayRows out =
        DeriveDayRows(results, {f.references, f.texts, {}}, DayReportKind::EachUserDistribute, u"20240306");
    ASSERT_EQ(out.rows.size(), 3u);
    EXPECT_EQ(out.rows[0].realWork, "08:00");
    EXPECT_TRUE(out.rows[1].realWork.isEmpty());
    // Worked holidays over all holidays: both days count on the right, but only the one with real
    // work time counts on the left.
    EXPECT_EQ(out.rows[2].extension, LoadUiText("IDS_S_WORK_HOL_TIME") + "[1/2]");
}
