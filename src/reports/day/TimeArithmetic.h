#pragma once

#include "codes/UnitsOfWorkingTime.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The arithmetic of attendance times, done on texts as the reports hold
// them: stamps "YYYYMMDDhhmmss", time texts "HH:MM" (or "H:MM"), durations
// of the time codes "HHMM" (the overtime deduction "HHH-MM"), and "--:--"
// for no value. Every function is pure, never throws and takes any text.
//
// A text that reads as a number: leading white space is skipped, an
// optional sign is taken, then decimal digits up to the first other
// character (saturated at the 32-bit range); no digits read as 0. Division
// truncates toward zero and the remainder takes the sign of the dividend.

// The "no value" of a time text.
inline constexpr char16_t kNoTime[] = u"--:--";
QString NoTimeText();
// True for "--:--" and for the empty text.
bool IsNoTime(QStringView text);

// Reads text as a number by the rule above.
int ReadNumber(QStringView text);

// hours x 60 + minutes: the hours before the first colon (without a colon,
// all but the last two characters), the minutes the last two characters.
// "--:--" and the empty text read as 0.
int TimeTextToMinutes(QStringView text);

// (all but the last three characters) x 60 + (the last two characters), each
// read as a number: the "clock minutes" of a time text.
int ClockMinutes(QStringView text);

// "%d:%.02d" and "%.02d:%.02d" of minutes / 60 and minutes % 60.
QString MinutesToTimeText(long long minutes);
QString MinutesToClockText(long long minutes);

// A stamp "YYYYMMDDhhmmss" of a real civil date and time, as whole minutes
// since 0001-01-01 00:00 (seconds dropped); nothing when the text is not
// fourteen digits of a valid date and time.
std::optional<long long> StampMinutes(QStringView stamp);
// The same in seconds.
std::optional<long long> StampSeconds(QStringView stamp);

// Forms of the operations that share their arguments.
struct StampForm {};
struct DurationForm {};
struct TextForm {};
struct MinuteForm {};
inline constexpr StampForm kStampForm{};
inline constexpr DurationForm kDurationForm{};
inline constexpr TextForm kTextForm{};
inline constexpr MinuteForm kMinuteForm{};

// Modes of the sums and differences.
inline constexpr int kTimeSum = 0;
inline constexpr int kTimeDifference = 1;

// Difference (mode 1) of two stamps in calendar minutes, A minus B, or the
// sum (mode 0) of A's minutes counted from the start of B's day and B's
// clock minutes. Nothing when a stamp is absent or malformed, or for
// another mode.
std::optional<int> AddTimeMinutes(QStringView a, QStringView b, int mode);
// The same written "%.02d:%.02d"; "--:--" when there is no value.
QString AddTimeTexts(StampForm, QStringView a, QStringView b, int mode);

// Sum (mode 0) or difference (mode 1) of a time text A and a time or
// duration text B ("01:30", "0130" and "001-30" are all 1 h 30 min),
// written "%.02d:%.02d"; "--:--" for another mode.
QString AddTimeTexts(DurationForm, QStringView a, QStringView b, int mode);

// Rounds a time text by the category's rule: hours are all but the last
// three characters, minutes the last two. "--:--" and the empty text stay
// as they are; an unrounded value is returned unchanged. The text form
// writes "%.02d:00" or "%.02d:%d0".
QString RoundToTenMinutes(TextForm, const QString& text, const UnitsOfWorkingTime& rules,
                          RoundingCategory category);
inline QString RoundToTenMinutes(const QString& text, const UnitsOfWorkingTime& rules,
                                 RoundingCategory category)
{
    return RoundToTenMinutes(kTextForm, text, rules, category);
}
// The same value in minutes (an unrounded text gives TimeTextToMinutes of
// it); nothing for "--:--" and the empty text.
std::optional<int> RoundToTenMinutes(MinuteForm, QStringView text, const UnitsOfWorkingTime& rules,
                                     RoundingCategory category);

// The parts of a stamp, each read as a number from its positions (year 1-4,
// month 5-6, day 7-8, hour 9-10, minute 11-12, second 13-14), unvalidated;
// day of week and milliseconds 0.
struct SystemTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 0;
    int milliseconds = 0;
    bool operator==(const SystemTime&) const = default;
};
SystemTime StampToSystemTime(QStringView stamp);

// Characters [from, from + count) of a text, 1-based, cut to what the text
// holds (empty past its end).
QStringView TextChars(QStringView text, qsizetype from, qsizetype count);
