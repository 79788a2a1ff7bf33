/*
 * Pins the arithmetic on times held as text: reading them into minutes, writing minutes back,
 * adding or subtracting stamps and durations, and rounding by the rules of a category. The larger
 * tests walk a table of inputs and expected results, so a new case is a new row. Reading and
 * writing are not exact inverses, and the rows fix the odd results along with the plain ones. The
 * last test compares no values and just feeds awkward texts through the functions.
 */
#include "reports/day/TimeArithmetic.h"

#include <gtest/gtest.h>

namespace {

// Rules in which one category rounds by `option` and the others stay as a default record has them.
// The basis is the threshold of the options that round off.
UnitsOfWorkingTime RulesWith(RoundingCategory category, RoundingOption option, int basis = 30)
{
    UnitsOfWorkingTime u;
    u.SelectOption(category, option);
    u.basis[static_cast<int>(category)] = basis;
    return u;
}

} // namespace

TEST(TimeArithmetic, ReadsTimeTextsAsMinutes)
{
    // Without a separator the last two digits are the minutes, so 0130 is 60 + 30 = 90. A minus
    // after the first character separates like a colon, and in 00:-05 it is passed over, giving 5.
    // The sign of the hours does not reach the minutes: -1:-05 is -60 + 5 = -55. Hours too large
    // for an int end at INT_MAX.
    const struct {
        const char16_t* text;
        int minutes;
    } cases[] = {
        {u"08:05", 485},  {u"8:05", 485},    {u"0130", 90},     {u"001-30", 90}, {u"--:--", 0},
        {u"", 0},         {u"7", 7},         {u"100:00", 6000}, {u"0012", 12},   {u"00:-05", 5},
        {u"-1:-05", -55}, {u"  +2:03", 123}, {u":", 0},         {u"abc", 0},     {u"99999999999:00", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeTextToMinutes(QStringView(c.text)), c.minutes)
            << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(ClockMinutes(u"--:--"), 0);
    EXPECT_EQ(ClockMinutes(u"12:34"), 754);
    EXPECT_EQ(ClockMinutes(u"100:05"), 6005);
    // Leading blanks are skipped and reading stops at the first character that is no digit, so the
    // 3 after x does not count. A number out of range ends at INT_MIN instead of wrapping.
    EXPECT_EQ(ReadNumber(u" \t-12x3"), -12);
    EXPECT_EQ(ReadNumber(u"-"), 0);
    EXPECT_EQ(ReadNumber(u"-99999999999"), INT_MIN);
}

TEST(TimeArithmetic, WritesMinutesWithCDivision)
{
    // Division and remainder both cut towards zero, so a negative total puts its minus into each
    // part that is not zero: -65 is -1 hour and -5 minutes. The two writers differ in the padding
    // of the hours, and hours are not wrapped at a day.
    EXPECT_EQ(MinutesToTimeText(485), "8:05");
    EXPECT_EQ(MinutesToClockText(485), "08:05");
    EXPECT_EQ(MinutesToTimeText(6000), "100:00");
    EXPECT_EQ(MinutesToClockText(6000), "100:00");
    EXPECT_EQ(MinutesToTimeText(-5), "0:-05");
    EXPECT_EQ(MinutesToClockText(-5), "00:-05");
    EXPECT_EQ(MinutesToClockText(-65), "-01:-05"); // "%.02d" of -1
    EXPECT_EQ(MinutesToTimeText(0), "0:00");
    EXPECT_EQ(MinutesToClockText(0), "00:00");
    EXPECT_EQ(MinutesToClockText(INT_MIN), "-35791394:-08");
}

TEST(TimeArithmetic, StampDifferencesAreCalendarMinutes)
{
    // Mode 1 takes b from a, mode 0 adds the two. The first row runs from 23:50 to 01:10 over
    // midnight: 80 minutes, 01:20. In mode 0, 01:00 on the day after b's counts as 25 hours, and
    // 25 + 23 gives 48:00. A stamp that is not 14 digits of a real date and time gives --:--, and
    // so does an undefined mode.
    const struct {
        const char16_t* a;
        const char16_t* b;
        int mode;
        const char* text;
    } cases[] = {
        {u"20240301011000", u"20240229235000", 1, "01:20"}, // across a leap month end
        {u"20230301011000", u"20230228235000", 1, "01:20"}, // the last day of the month before
        {u"20230301011000", u"20230227235000", 1, "25:20"}, // a day earlier is a day more
        {u"20240501011000", u"20240428235000", 1, "49:20"}, // April has 30 days
        {u"20240101001000", u"20231231235000", 1, "00:20"}, // a year end
        {u"20240305080000", u"20240305080500", 1, "00:-05"},
        {u"20240305080000", u"20240305090500", 1, "-01:-05"},
        {u"20240304220000", u"20240305060000", 1, "-08:00"}, // earlier day first
        {u"20240305080000", u"20240305010000", 0, "09:00"},
        {u"20240306010000", u"20240305230000", 0, "48:00"}, // A counted from the start of B's day
        {u"20240305080059", u"20240305075901", 1, "00:01"}, // seconds are not read
        {u"", u"20240305080000", 1, "--:--"},
        {u"20240305080000", u"", 1, "--:--"},
        {u"2024030508000", u"20240305080000", 1, "--:--"},  // 13 characters
        {u"20240230080000", u"20240305080000", 1, "--:--"}, // 30 February
        {u"20240305246000", u"20240305080000", 1, "--:--"},
        {u"2024030508000x", u"20240305080000", 1, "--:--"},
        {u"20240305080000", u"20240305080000", 2, "--:--"}, // undefined mode
    };
    for (const auto& c : cases) {
        const QString a = QString::fromUtf16(c.a), b = QString::fromUtf16(c.b);
        EXPECT_EQ(AddTimeTexts(kStampForm, a, b, c.mode), c.text)
            << a.toStdString() << " " << b.toStdString();
    }
    // The text 00:-05 reads back as 5, so the sign is lost on the way through text. AddTimeMinutes
    // returns the number itself and keeps it.
    EXPECT_EQ(TimeTextToMinutes(AddTimeTexts(kStampForm, u"20240305080000", u"20240305080500", 1)), 5);
    EXPECT_EQ(AddTimeMinutes(u"20240305080000", u"20240305080500", 1), -5);
    EXPECT_EQ(AddTimeMinutes(u"--:--", u"20240305080500", 1), std::nullopt);
    // Almost 9999 years are about 5.26 billion minutes, more than an int holds, so the result ends
    // at INT_MAX.
    EXPECT_EQ(AddTimeMinutes(u"99991231235900", u"00010101000000", 1), INT_MAX);
}

TEST(TimeArithmetic, AddsDurationTexts)
{
    // Both texts become minutes before the mode is applied: 130 - 30 = 100 is 01:40, and 60 - 90 =
    // -30 is 00:-30.
    EXPECT_EQ(AddTimeTexts(kDurationForm, u"02:10", u"0030", 1), "01:40");
    EXPECT_EQ(AddTimeTexts(kDurationForm, u"01:00", u"001-30", 1), "00:-30");
    EXPECT_EQ(AddTimeTexts(kDurationForm, u"00:40", u"00:50", 0), "01:30");
    EXPECT_EQ(AddTimeTexts(kDurationForm, u"03:00", u"005-00", 1), "-02:00");
    // A missing duration counts as 0, unlike a missing stamp, which makes the whole result --:--.
    EXPECT_EQ(AddTimeTexts(kDurationForm, u"--:--", u"01:15", 0), "01:15");
    EXPECT_EQ(AddTimeTexts(kDurationForm, u"0130", u"-0030", 0), "02:00"); // a leading minus is no separator
    EXPECT_EQ(AddTimeTexts(kDurationForm, u"", u"", 0), "00:00");
    EXPECT_EQ(AddTimeTexts(kDurationForm, u"01:00", u"01:00", 5), "--:--");
}

TEST(TimeArithmetic, RoundsByEveryOptionAtAndAroundItsSteps)
{
    using O = RoundingOption;
    // Up to the hour leaves a full hour alone, but up to the half hour moves on even from 08:00
    // and 08:30. Up to ten leaves minute 0 alone and lifts a full ten such as 20 to 30. Rounding
    // off compares the minutes, or their last digit for tens, with the basis, and a value equal to
    // it goes up. A late time becomes 24:00, not 00:00.
    const struct {
        O option;
        int basis;
        const char16_t* in;
        const char16_t* out;
    } cases[] = {
        {O::None, 30, u"08:17", u"08:17"},           {O::None, 30, u"8:17", u"8:17"},
        {O::UpToHour, 30, u"08:00", u"08:00"},       {O::UpToHour, 30, u"08:01", u"09:00"},
        {O::UpToHour, 30, u"8:00", u"08:00"},        {O::UpToHour, 30, u"08:59", u"09:00"},
        {O::DownToHour, 30, u"08:59", u"08:00"},     {O::DownToHour, 30, u"00:05", u"00:00"},
        {O::OffToHour, 30, u"08:29", u"08:00"},      {O::OffToHour, 30, u"08:30", u"09:00"},
        {O::OffToHour, 1, u"08:00", u"08:00"},       {O::OffToHour, 1, u"08:01", u"09:00"},
        {O::OffToHour, 59, u"08:58", u"08:00"},      {O::OffToHour, 59, u"08:59", u"09:00"},
        {O::UpToTen, 30, u"08:00", u"08:00"},        {O::UpToTen, 30, u"08:01", u"08:10"},
        {O::UpToTen, 30, u"08:20", u"08:30"},        {O::UpToTen, 30, u"08:49", u"08:50"},
        {O::UpToTen, 30, u"08:50", u"09:00"},        {O::UpToTen, 30, u"08:51", u"09:00"},
        {O::UpToTen, 30, u"8:00", u"8:00"},          {O::DownToTen, 30, u"08:59", u"08:50"},
        {O::DownToTen, 30, u"08:09", u"08:00"},      {O::OffToTen, 5, u"08:24", u"08:20"},
        {O::OffToTen, 5, u"08:25", u"08:30"},        {O::OffToTen, 5, u"08:55", u"09:00"},
        {O::OffToTen, 5, u"08:50", u"08:50"},        {O::OffToTen, 1, u"08:20", u"08:20"},
        {O::OffToTen, 1, u"08:21", u"08:30"},        {O::OffToTen, 9, u"08:18", u"08:10"},
        {O::OffToTen, 9, u"08:19", u"08:20"},        {O::DownToHalfHour, 30, u"08:29", u"08:00"},
        {O::DownToHalfHour, 30, u"08:30", u"08:30"}, {O::DownToHalfHour, 30, u"08:59", u"08:30"},
        {O::UpToHalfHour, 30, u"08:00", u"08:30"},   {O::UpToHalfHour, 30, u"08:29", u"08:30"},
        {O::UpToHalfHour, 30, u"08:30", u"09:00"},   {O::UpToHalfHour, 30, u"23:45", u"24:00"},
        {O::UpToHour, 30, u"--:--", u"--:--"},       {O::UpToHalfHour, 30, u"", u""},
        {O::UpToHour, 30, u"00:-05", u"01:00"},      {O::DownToTen, 30, u"x", u"00:00"},
    };
    for (const auto& c : cases) {
        for (int category = 0; category < 5; ++category) {
            const auto rules = RulesWith(static_cast<RoundingCategory>(category), c.option, c.basis);
            const QString in = QString::fromUtf16(c.in);
            // Texts are compared, not minutes, because the form matters too: 8:00 stays 8:00 under
            // up to ten but is padded to 08:00 under up to the hour.
            EXPECT_EQ(RoundToTenMinutes(in, rules, static_cast<RoundingCategory>(category)),
                      QString::fromUtf16(c.out))
                << "option " << static_cast<int>(c.option) << " basis " << c.basis << " " << in.toStdString();
            // The other rows of the same record do not round.
            const auto other = static_cast<RoundingCategory>((category + 1) % 5);
            EXPECT_EQ(RoundToTenMinutes(in, rules, other), in);
        }
    }
    const auto up = RulesWith(RoundingCategory::Extension, O::UpToTen);
    EXPECT_EQ(RoundToTenMinutes(kMinuteForm, u"08:01", up, RoundingCategory::Extension), 490);
    EXPECT_EQ(RoundToTenMinutes(kMinuteForm, u"08:00", up, RoundingCategory::Extension), 480);
    EXPECT_EQ(RoundToTenMinutes(kMinuteForm, u"0130", UnitsOfWorkingTime{}, RoundingCategory::Extension), 90);
    EXPECT_EQ(RoundToTenMinutes(kMinuteForm, u"--:--", up, RoundingCategory::Extension), std::nullopt);
}

TEST(TimeArithmetic, RoundsHoursAndMinutesAsTheRulesDialogShowsThem)
{
    using O = RoundingOption;
    // Each row rounds 2 hours and m minutes. No value means that the rule changes nothing, so the
    // caller has to keep its own numbers.
    const struct {
        O option;
        int basis;
        int m;
        std::optional<std::pair<long long, int>> out;
    } cases[] = {
        {O::UpToTen, 30, 20, {{2, 30}}},     {O::UpToTen, 30, 0, std::nullopt},
        {O::UpToTen, 30, 51, {{3, 0}}},      {O::UpToTen, 30, 50, {{3, 0}}},
        {O::UpToHalfHour, 30, 0, {{2, 30}}}, {O::UpToHalfHour, 30, 30, {{3, 0}}},
        {O::OffToTen, 5, 24, {{2, 20}}},     {O::OffToTen, 5, 25, {{2, 30}}},
        {O::OffToHour, 30, 29, {{2, 0}}},    {O::OffToHour, 30, 30, {{3, 0}}},
        {O::None, 30, 17, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto rules = RulesWith(RoundingCategory::Late, c.option, c.basis);
        const auto r = RoundTime(rules, RoundingCategory::Late, 2, c.m);
        ASSERT_EQ(r.has_value(), c.out.has_value()) << static_cast<int>(c.option) << " " << c.m;
        if (r) {
            EXPECT_EQ(r->hours, c.out->first);
            EXPECT_EQ(r->minutes, c.out->second);
        }
    }
    // 02:10 taken up to the full hour is 03:00, which shows the lower option winning when a row
    // has two set.
    UnitsOfWorkingTime both;
    both.rule[4] = {0, 1, 0, 0, 0, 1, 0, 0, 0}; // options 1 and 5: option 1 decides
    EXPECT_EQ(RoundToTenMinutes(QStringLiteral("02:10"), both, RoundingCategory::BasicWork), "03:00");
}

TEST(TimeArithmetic, SplitsStampsIntoUnvalidatedParts)
{
    // Parts are cut from fixed places without a check, so month 13 and day 99 pass through, and
    // parts beyond the end of the text are 0.
    EXPECT_EQ(StampToSystemTime(u"20240305174512"), (SystemTime{2024, 3, 5, 17, 45, 12, 0, 0}));
    EXPECT_EQ(StampToSystemTime(u"20241399"), (SystemTime{2024, 13, 99, 0, 0, 0, 0, 0}));
    EXPECT_EQ(StampToSystemTime(u""), SystemTime{});
    EXPECT_EQ(StampToSystemTime(u"ab"), SystemTime{});
    // Positions count from 1. Start 2 with length 5 gives the two characters left, and a start of
    // 0 or past the end gives nothing.
    EXPECT_EQ(TextChars(u"abc", 2, 5), u"bc");
    EXPECT_EQ(TextChars(u"abc", 4, 1), u"");
    EXPECT_EQ(TextChars(u"abc", 0, 1), u"");
}

TEST(TimeArithmetic, TakesAnyTextWithoutFailing)
{
    // Separators, signs, blanks, NULs and overlong numbers, each without a usable time. The test
    // passes if all the calls return.
    const QString texts[] = {"",
                             ":",
                             "-",
                             "--:--",
                             "-:-",
                             "1",
                             "12",
                             "123",
                             ":::::",
                             "+-+-",
                             "\t",
                             "99999999999999999",
                             "-99999999:-99",
                             QString(200, QChar(0x3000)),
                             QString(3, QChar(0))};
    const UnitsOfWorkingTime rules;
    for (const auto& a : texts) {
        for (const auto& b : texts) {
            for (int mode = -1; mode <= 2; ++mode) {
                (void)AddTimeTexts(kStampForm, a, b, mode);
                (void)AddTimeTexts(kDurationForm, a, b, mode);
            }
        }
        (void)TimeTextToMinutes(a);
        (void)ClockMinutes(a);
        (void)StampToSystemTime(a);
        for (int c = -1; c <= 5; ++c)
            for (int o = 0; o < 9; ++o) {
                UnitsOfWorkingTime u;
                // SelectOption gets a category from 0 to 4, with -1 and 5 both mapped to 0. The
                // rounding calls below get c itself, so they do see the two outside the range.
                u.SelectOption(static_cast<RoundingCategory>(c < 0 ? 0 : c % 5),
                               static_cast<RoundingOption>(o));
                // The basis runs from -1 * 20 - 30 = -50 to 5 * 20 - 30 = 70, past both ends of
                // the minutes of an hour.
                u.basis.fill(c * 20 - 30);
                (void)RoundToTenMinutes(a, u, static_cast<RoundingCategory>(c));
                (void)RoundToTenMinutes(kMinuteForm, a, u, static_cast<RoundingCategory>(c));
            }
    }
    SUCCEED();
}
