/*
 * Converts attendance times between texts and minutes, and adds, subtracts and rounds them. Time
 * texts are read leniently through ReadNumber, where text without digits counts as 0, while stamps
 * used in arithmetic pass through ParseStamp, which takes nothing but a real date and time. Sums
 * are formed in 64 bits, and Saturate cuts them where an int is returned. Clock texts of the usual
 * range come from a table that is built on first use and kept for the life of the process.
 */
#include "reports/day/TimeArithmetic.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr long long kMinutesPerDay = 1440;

int Saturate(long long v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

// The blank and the five codes from tab to carriage return, the white space of C's default locale.
bool IsCSpace(QChar c)
{
    const char16_t u = c.unicode();
    return u == ' ' || (u >= '\t' && u <= '\r');
}

// printf's "%.02d": a sign when negative, then at least two digits.
void AppendTwoDigits(QString& out, long long v)
{
    // The negation is done unsigned, because the smallest long long has no positive counterpart.
    unsigned long long magnitude =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    char digits[24];
    int n = 0;
    // The digits are collected lowest first and written out backwards. The loop runs at least
    // once, so 0 gives "0" and is padded to "00"; -5 gives "-05".
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 2)
        digits[n++] = '0';
    if (v < 0)
        out.append(QLatin1Char('-'));
    while (n > 0)
        out.append(QLatin1Char(digits[--n]));
}

// The clock texts of the usual range, written once into one buffer and
// handed out as views of it: a report holds thousands of equal times, and a
// view is copied and dropped without allocation or reference counting.
constexpr long long kSharedFrom = -1440;
// The upper bound is exclusive: the table runs from "-24:00" to "99:59".
constexpr long long kSharedTo = 100 * 60;

QString HoursMinutesText(long long minutes, bool twoDigitHours);

struct ClockTexts {
    std::vector<char16_t> buffer;
    // Offsets, not pointers, because the buffer can move while it grows.
    std::vector<std::pair<std::size_t, qsizetype>> spans; // offset, length

    ClockTexts()
    {
        for (long long m = kSharedFrom; m < kSharedTo; ++m) {
            const QString text = HoursMinutesText(m, true);
            spans.emplace_back(buffer.size(), text.size());
            buffer.insert(buffer.end(), text.utf16(), text.utf16() + text.size());
            buffer.push_back(0);
        }
    }
};

std::optional<QString> SharedClockText(long long minutes)
{
    // Never destroyed: texts handed out may outlive every other static.
    static const ClockTexts& texts = *new ClockTexts;
    if (minutes < kSharedFrom || minutes >= kSharedTo)
        return std::nullopt;
    // Entry 0 belongs to minute -1440, so 90 minutes is found at index 1530.
    const auto& [offset, length] = texts.spans[static_cast<std::size_t>(minutes - kSharedFrom)];
    return QString::fromRawData(reinterpret_cast<const QChar*>(texts.buffer.data() + offset), length);
}

// Hours and remainder each carry the sign of the minutes: 90 gives "01:30" with two-digit hours,
// and -90 gives "-01:-30".
QString HoursMinutesText(long long minutes, bool twoDigitHours)
{
    QString out;
    out.reserve(8);
    const long long hours = minutes / 60;
    if (twoDigitHours)
        AppendTwoDigits(out, hours);
    else
        out.append(QString::number(hours));
    out.append(QLatin1Char(':'));
    AppendTwoDigits(out, minutes % 60);
    return out;
}

// Whole text but its last `n` characters (nothing when it has n or fewer).
QStringView AllButLast(QStringView text, qsizetype n)
{
    return text.size() > n ? text.first(text.size() - n) : QStringView();
}

// Its last two characters (the whole text when shorter).
QStringView LastTwo(QStringView text)
{
    return text.size() > 2 ? text.last(2) : text;
}

// The caller must make sure that the range lies within the text. `ok` is cleared on a non-digit
// but never set, so several calls can share one flag.
int DigitsAt(QStringView s, qsizetype at, qsizetype count, bool& ok)
{
    int v = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = s[i].unicode();
        if (c < '0' || c > '9') {
            ok = false;
            return 0;
        }
        v = v * 10 + (c - '0');
    }
    return v;
}

// Days from 0001-01-01 of a proleptic Gregorian date (month 1..12).
long long DaysFromCivil(long long y, int m, int d)
{
    // January and February count to the year before, which puts the leap day at the end of the
    // counted year.
    y -= m <= 2;
    // Rounds down for negative years too: January of year 0 becomes year -1, which is era -1 and
    // year 399 within it.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // The day within a year that starts in March: March 1 is 0, April 1 is 31 and February 29 is
    // 365.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

int DaysInMonth(int y, int m)
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

struct StampParts {
    long long days;
    int minuteOfDay;
    int second;
};

std::optional<StampParts> ParseStamp(QStringView s)
{
    // The length is checked first because DigitsAt reads its positions without a bounds check.
    if (s.size() != 14)
        return std::nullopt;
    bool ok = true;
    const int year = DigitsAt(s, 0, 4, ok);
    const int month = DigitsAt(s, 4, 2, ok);
    const int day = DigitsAt(s, 6, 2, ok);
    const int hour = DigitsAt(s, 8, 2, ok);
    const int minute = DigitsAt(s, 10, 2, ok);
    const int second = DigitsAt(s, 12, 2, ok);
    // The order matters: DaysInMonth uses the month as a table index, so the month's range must be
    // tested before the call.
    if (!ok || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    return StampParts{DaysFromCivil(year, month, day), hour * 60 + minute, second};
}

} // namespace

QString NoTimeText()
{
    return QStringLiteral("--:--");
}

bool IsNoTime(QStringView text)
{
    return text.isEmpty() || text == QStringView(kNoTime);
}

int ReadNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long long v = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < '0' || c > '9')
            break;
        // Further digits are dropped once the value is past the int range. This keeps a long run
        // of digits from overflowing `v`, and the result saturates all the same.
        if (v <= static_cast<long long>(INT_MAX) + 1)
            v = v * 10 + (c - '0');
    }
    return Saturate(negative ? -v : v);
}

qsizetype FirstColon(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == QLatin1Char(':'))
            return i;
    return -1;
}

// "9:05" gives 9 x 60 + 5 = 545; "0130", without a colon, is cut into "01" and "30" and gives 90.
int TimeTextToMinutes(QStringView text)
{
    const qsizetype colon = FirstColon(text);
    const QStringView hours = colon >= 0 ? text.first(colon) : AllButLast(text, 2);
    return Saturate(static_cast<long long>(ReadNumber(hours)) * 60 + ReadNumber(LastTwo(text)));
}

// Cuts at fixed positions and drops the third character from the end unread, so the text needs a
// separator there: "01:30" gives 90, but "0130" gives 30, unlike in TimeTextToMinutes.
int ClockMinutes(QStringView text)
{
    return Saturate(static_cast<long long>(ReadNumber(AllButLast(text, 3))) * 60 + ReadNumber(LastTwo(text)));
}

QString MinutesToTimeText(long long minutes)
{
    return HoursMinutesText(minutes, false);
}

QString MinutesToClockText(long long minutes)
{
    if (auto shared = SharedClockText(minutes))
        return *std::move(shared);
    // Reached outside the table's range: 6000 minutes are written as "100:00".
    return HoursMinutesText(minutes, true);
}

std::optional<long long> StampMinutes(QStringView stamp)
{
    const auto p = ParseStamp(stamp);
    if (!p)
        return std::nullopt;
    return p->days * kMinutesPerDay + p->minuteOfDay;
}

std::optional<long long> StampSeconds(QStringView stamp)
{
    const auto p = ParseStamp(stamp);
    if (!p)
        return std::nullopt;
    return (p->days * kMinutesPerDay + p->minuteOfDay) * 60 + p->second;
}

std::optional<int> AddTimeMinutes(QStringView a, QStringView b, int mode)
{
    const auto pa = ParseStamp(a);
    const auto pb = ParseStamp(b);
    if (!pa || !pb || (mode != kTimeSum && mode != kTimeDifference))
        return std::nullopt;
    // A's minutes count from the start of B's day, so a later day adds whole days.
    const long long minutesA = (pa->days - pb->days) * kMinutesPerDay + pa->minuteOfDay;
    const long long minutesB = pb->minuteOfDay;
    // For A at 01:00 on the day after B's 23:00, A counts 1500 minutes and B 1380: the difference
    // is 120 and the sum 2880.
    return Saturate(mode == kTimeSum ? minutesA + minutesB : minutesA - minutesB);
}

QString AddTimeTexts(StampForm, QStringView a, QStringView b, int mode)
{
    const auto v = AddTimeMinutes(a, b, mode);
    return v ? MinutesToClockText(*v) : NoTimeText();
}

QString AddTimeTexts(DurationForm, QStringView a, QStringView b, int mode)
{
    // Other modes must be turned away here, because the last line treats whatever is not a sum as
    // a difference.
    if (mode != kTimeSum && mode != kTimeDifference)
        return NoTimeText();
    const qsizetype colonA = FirstColon(a);
    const QStringView hoursA = colonA >= 0 ? a.first(colonA) : AllButLast(a, 2);
    QStringView hoursB;
    // Without a colon, B's hours end at a minus sign, so "001-30" is read as 1 and 30, or 90
    // minutes. The search starts at the second character, which leaves a leading minus to be read
    // as the sign of the hours.
    if (const qsizetype colonB = FirstColon(b); colonB >= 0)
        hoursB = b.first(colonB);
    else if (const qsizetype minus = b.size() > 1 ? b.indexOf(QLatin1Char('-'), 1) : -1; minus >= 1)
        hoursB = b.first(minus);
    else
        hoursB = AllButLast(b, 2);
    // Widened before the multiplication, since ReadNumber can return values up to the int limits.
    const long long va = static_cast<long long>(ReadNumber(hoursA)) * 60 + ReadNumber(LastTwo(a));
    const long long vb = static_cast<long long>(ReadNumber(hoursB)) * 60 + ReadNumber(LastTwo(b));
    return MinutesToClockText(mode == kTimeSum ? va + vb : va - vb);
}

namespace {

// Splits the text at the same fixed positions as ClockMinutes. An empty result means that the
// value stays unrounded.
std::optional<RoundedTime> RoundText(QStringView text, const UnitsOfWorkingTime& rules,
                                     RoundingCategory category)
{
    return RoundTime(rules, category, ReadNumber(AllButLast(text, 3)), ReadNumber(LastTwo(text)));
}

} // namespace

QString RoundToTenMinutes(TextForm, const QString& text, const UnitsOfWorkingTime& rules,
                          RoundingCategory category)
{
    if (IsNoTime(text))
        return text;
    const auto r = RoundText(text, rules, category);
    if (!r)
        return text;
    // "%.02d:%d0" is the clock text of the same minutes while both parts are in range.
    if (r->hours >= 0 && r->minutes >= 0 && r->minutes < 60)
        return MinutesToClockText(r->hours * 60 + r->minutes);
    // Outside that range the parts are written separately and nothing is carried: 24 hours and 60
    // minutes become "24:60".
    QString out;
    AppendTwoDigits(out, r->hours);
    out.append(QLatin1Char(':'));
    out.append(QString::number(r->minutes / 10));
    out.append(QLatin1Char('0'));
    return out;
}

std::optional<int> RoundToTenMinutes(MinuteForm, QStringView text, const UnitsOfWorkingTime& rules,
                                     RoundingCategory category)
{
    // Returning nothing lets the caller tell a missing time from 0 minutes, which
    // TimeTextToMinutes would give for both.
    if (IsNoTime(text))
        return std::nullopt;
    const auto r = RoundText(text, rules, category);
    if (!r)
        return TimeTextToMinutes(text);
    return Saturate(r->hours * 60 + r->minutes);
}

// Parts past the end of a short stamp read as 0: "20240305" gives the date with a time of
// 00:00:00.
SystemTime StampToSystemTime(QStringView stamp)
{
    SystemTime t;
    t.year = ReadNumber(TextChars(stamp, 1, 4));
    t.month = ReadNumber(TextChars(stamp, 5, 2));
    t.day = ReadNumber(TextChars(stamp, 7, 2));
    t.hour = ReadNumber(TextChars(stamp, 9, 2));
    t.minute = ReadNumber(TextChars(stamp, 11, 2));
    t.second = ReadNumber(TextChars(stamp, 13, 2));
    return t;
}

QStringView TextChars(QStringView text, qsizetype from, qsizetype count)
{
    const qsizetype start = from - 1;
    if (start < 0 || start >= text.size() || count <= 0)
        return {};
    // Cut to the rest of the text: five characters from position 7 of "20240305" give "05".
    return text.mid(start, std::min(count, text.size() - start));
}
