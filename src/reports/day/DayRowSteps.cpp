#include "reports/day/DayRowSteps.h"

#include "reports/day/DayRules.h"
#include "reports/day/TimeArithmetic.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace day_rows {

using kov_protocol::workResultUowt;

// The texts a result is written with: one or two UI texts joined.
QString ResultText(DayResult r, const DayRowTexts& t)
{
    using Text = QString DayRowTexts::*;
    static constexpr std::pair<Text, Text> kParts[] = {
        {nullptr, nullptr},                                  // None
        {&DayRowTexts::normal, nullptr},                     // Normal
        {&DayRowTexts::attend, &DayRowTexts::commaEarly},    // AttendEarly
        {&DayRowTexts::attend, &DayRowTexts::commaNoRecord}, // AttendNoRecord
        {&DayRowTexts::late, &DayRowTexts::commaLeave},      // LateLeave
        {&DayRowTexts::late, &DayRowTexts::commaEarly},      // LateEarly
        {&DayRowTexts::late, &DayRowTexts::commaNoRecord},   // LateNoRecord
        {&DayRowTexts::noRecord, &DayRowTexts::commaLeave},  // NoRecordLeave
        {&DayRowTexts::noRecord, &DayRowTexts::commaEarly},  // NoRecordEarly
        {&DayRowTexts::absence, nullptr},                    // Absence
        {&DayRowTexts::holiday, nullptr},                    // Holiday
        {&DayRowTexts::vacation, nullptr},                   // Vacation
        {&DayRowTexts::businessTrip, nullptr},               // BusinessTrip
    };
    const auto& [first, second] = kParts[static_cast<std::size_t>(r)];
    QString text = first ? t.*first : QString();
    if (second)
        text += t.*second;
    return text;
}

const QString& NoTime()
{
    static const QString text = QStringLiteral("--:--");
    return text;
}

bool Absent(const QString& t)
{
    return t == NoTime();
}

namespace {

// Duration limits that mean "not used".
const QString& Zero4()
{
    static const QString text = QStringLiteral("0000");
    return text;
}
const QString& NoOvertimeDeduction()
{
    static const QString text = QStringLiteral("000-00");
    return text;
}

// a < b as texts, code unit by code unit.
bool Earlier(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.constData();
    const QChar* pb = b.constData();
    for (qsizetype i = 0; i < n; ++i)
        if (pa[i] != pb[i])
            return pa[i].unicode() < pb[i].unicode();
    return a.size() < b.size();
}

bool Inside(const QString& stamp, const QString& from, const QString& to)
{
    return !Earlier(stamp, from) && !Earlier(to, stamp);
}

// Diff of two stamps read once (StampMinutes): the stamp form of
// AddTimeTexts, difference mode, without reading the stamps again.
QString Diff(std::optional<long long> a, std::optional<long long> b)
{
    if (!a || !b)
        return NoTime();
    constexpr long long kMax = std::numeric_limits<int>::max();
    return MinutesToClockText(std::clamp(*a - *b, -kMax - 1, kMax));
}

// "%.02s:%.02s" of a stamp's hour and minute.
QString ClockOfStamp(const QString& stamp)
{
    const QStringView hh = TextChars(stamp, 9, 2);
    const QStringView mm = TextChars(stamp, 11, 2);
    auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // Two digits each (the usual case): the same text as the shared clock text of those minutes.
    if (hh.size() == 2 && mm.size() == 2 && digit(hh[0]) && digit(hh[1]) && digit(mm[0]) && digit(mm[1]) &&
        mm[0] < QLatin1Char('6'))
        return MinutesToClockText(ReadNumber(hh) * 60 + ReadNumber(mm));
    return hh.toString() + QLatin1Char(':') + mm.toString();
}

// "%02s" of at most two characters: blanks on the left of a shorter text.
QString PadTwo(QStringView s)
{
    return QString(2 - std::min<qsizetype>(2, s.size()), QLatin1Char(' ')) + s.toString();
}

// "%02s:%02s" of a maximum's first two and last two characters.
QString CapText(const QString& maximum)
{
    const QStringView m(maximum);
    // Four digits with minutes below 60 (the usual case) write the clock text of those minutes.
    if (m.size() == 4 &&
        std::all_of(m.begin(), m.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }) &&
        m[2] < QLatin1Char('6'))
        return MinutesToClockText(ReadNumber(m.first(2)) * 60 + ReadNumber(m.last(2)));
    return PadTwo(TextChars(m, 1, 2)) + QLatin1Char(':') + PadTwo(m.size() > 2 ? m.last(2) : m);
}

// A difference held to a code's minimum, maximum and deduction: below the
// minimum, at or below the deduction, or "00:00" in the end it is no value.
QString Limited(QString x, const QString& minimum, const QString& maximum, const QString& deduction,
                const QString& noDeduction)
{
    if (IsNoTime(x))
        return NoTime();
    if (TimeTextToMinutes(minimum) > TimeTextToMinutes(x))
        return NoTime();
    if (TimeTextToMinutes(maximum) <= TimeTextToMinutes(x))
        x = CapText(maximum);
    if (deduction != noDeduction) {
        if (TimeTextToMinutes(deduction) >= TimeTextToMinutes(x))
            return NoTime();
        x = AddTimeTexts(kDurationForm, x, deduction, kTimeDifference);
    }
    if (x == QLatin1String("00:00"))
        return NoTime();
    return x;
}

bool Unused(const QString& minimum, const QString& maximum)
{
    return minimum == Zero4() && maximum == Zero4();
}

// trunc(minutes x factor), held in range for any factor the server sends.
long long Weighted(long long minutes, double factor)
{
    const double v = std::trunc(static_cast<double>(minutes) * factor);
    if (!std::isfinite(v))
        return 0;
    constexpr double kLimit = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<long long>(std::clamp(v, -kLimit, kLimit));
}

// The night split of an extension after the scheduled end.
void SplitNight(DayRowDraft& row, const UnitsOfWorkingTime& rules)
{
    const int e = ReadNumber(TextChars(row.workEnd, 9, 2)) * 60 + ReadNumber(TextChars(row.workEnd, 11, 2));
    const auto split =
        ::SplitNight(e, ClockMinutes(row.extension), rules.TimeGroupMinutes(2), rules.TimeGroupMinutes(3));
    if (!split)
        return;
    row.extension = MinutesToClockText(split->extension);
    row.night = MinutesToClockText(split->night);
}

// The holiday (apply mode 2) and business-trip overtime: the time between
// the two punches, held to the code's overtime limits.
QString TripOvertime(std::optional<long long> checkIn, std::optional<long long> checkOut,
                     const WorkCodeValues& code)
{
    if (!checkIn || !checkOut)
        return NoTime();
    return Limited(Diff(checkOut, checkIn), code.overtimeMin, code.overtimeMax, code.overtimeDeduction,
                   NoOvertimeDeduction());
}

QString ClockOrNoTime(const QString& stamp)
{
    return stamp.isEmpty() ? NoTime() : ClockOfStamp(stamp);
}

int CheckInState(const DayRowDraft& row, const DayRowOptions& options)
{
    if (row.checkIn.isEmpty())
        return options.option1 == 1 ? 2 : 0;
    if (!Inside(row.checkIn, row.inFrom, row.inTo))
        return 0;
    if (!Earlier(row.workStart, row.checkIn))
        return 2;
    return Absent(row.late) ? 2 : 1;
}

int CheckOutState(const DayRowDraft& row, const DayRowOptions& options)
{
    if (row.checkOut.isEmpty())
        return options.option2 == 1 ? 2 : 0;
    if (!Inside(row.checkOut, row.outFrom, row.outTo))
        return 0;
    const int m = Absent(row.earlyLeave) ? 0 : ClockMinutes(row.earlyLeave);
    return Earlier(row.checkOut, row.workEnd) && m != 0 ? 1 : 2;
}

DayResult StateResult(int in, int out, TimeCodeKind kind)
{
    static constexpr DayResult kTable[3][3] = {
        // check-out state 0, 1, 2; the 0/0 cell depends on the kind
        {DayResult::Absence, DayResult::NoRecordEarly, DayResult::NoRecordLeave},
        {DayResult::LateNoRecord, DayResult::LateEarly, DayResult::LateLeave},
        {DayResult::AttendNoRecord, DayResult::AttendEarly, DayResult::Normal},
    };
    if (in == 0 && out == 0)
        return kind == TimeCodeKind::Holiday ? DayResult::Holiday : DayResult::Absence;
    return kTable[in][out];
}

} // namespace

TimeCodeKind KindOfText(const QString& kind)
{
    for (TimeCodeKind k :
         {TimeCodeKind::Work, TimeCodeKind::Holiday, TimeCodeKind::Vacation, TimeCodeKind::BusinessTrip})
        if (kind == QLatin1String(TimeCodeKindText(k)))
            return k;
    return TimeCodeKind::Other;
}

void ComputeOvertimes(DayRowDraft& r, const UnitsOfWorkingTime& u, const DayRowOptions& options)
{
    r.realWork.clear();
    r.overtimeCopy.clear();
    if (r.workStart.isEmpty() || r.workEnd.isEmpty())
        return;
    const auto start = StampSeconds(r.workStart);
    const auto end = StampSeconds(r.workEnd);
    if (!start || !end)
        return;
    const long long s = (*end - *start) / 60;

    const long long ot = ClockMinutes(r.overtime);
    const long long ew = ClockMinutes(r.earlyWork);
    const long long ex = ClockMinutes(r.extension);
    const long long nt = ClockMinutes(r.night);
    const long long extras = Weighted(ex, u.extension_time_number) + Weighted(nt, u.night_work_time_number) +
                             Weighted(ew, u.early_time_number);
    r.overtimeCopy = ot < 0 ? QString() : MinutesToClockText(ot);

    long long basic = BasicWorkCounts(!Absent(r.attend), !Absent(r.leave), options) ? s : 0;
    if (u.late_calculation == 1)
        basic -= ClockMinutes(r.late);
    if (u.early_calculation == 1)
        basic -= ClockMinutes(r.earlyLeave);

    const long long a = TimeTextToMinutes(r.attend);
    long long l = TimeTextToMinutes(r.leave);
    if (CheckOutOnLaterDay(r.checkIn, r.checkOut, r.workStart))
        l += 1440;

    const long long ls = u.TimeGroupMinutes(0);
    long long le = u.TimeGroupMinutes(1);
    if (le < ls)
        le += 1440;
    const long long lunch = le - ls;
    if (a < ls && ls != le && le < l)
        basic -= lunch;

    if (!Absent(r.earlyLeave) && u.early_calculation == 1 && l < le) {
        const long long shortened = ClockMinutes(r.earlyLeave) - lunch;
        r.earlyLeave = shortened > 0 ? MinutesToClockText(shortened) : NoTime();
    }

    if (basic < 0)
        basic = 0;
    r.realWork = RoundToTenMinutes(MinutesToClockText(basic), u, RoundingCategory::BasicWork);
    const long long b = ClockMinutes(r.realWork);

    const long long total = b + ot;
    if (total <= 0) {
        r.realWork = NoTime();
        r.weightedWork = NoTime();
        return;
    }
    const long long weighted = KindOfText(r.kind) == TimeCodeKind::Work
                                   ? Weighted(b, u.basic_time_number) + extras
                                   : Weighted(total, u.basic_time_number);
    r.realWork = MinutesToClockText(total);
    r.weightedWork = MinutesToClockText(weighted);
}

// 2. Check-in allowance: a check-in at most that many minutes after the start counts as the start.
void ApplyCheckInAllowance(DayInHand& d)
{
    DayRowDraft& row = d.row;
    if (!row.checkIn.isEmpty()) {
        if (!d.holidayMode2) {
            const QString diff = Diff(d.in, d.start);
            const int m = TimeTextToMinutes(diff);
            if (!IsNoTime(diff) && m >= 0 && m <= ReadNumber(TextChars(row.allowance, 1, 2))) {
                row.checkIn = row.workStart;
                d.in = d.start;
            }
        }
    } else if (d.options.option1 == 1 && d.code.kind == TimeCodeKind::Work) {
        row.checkIn = row.workStart;
        d.in = d.start;
    }
}

// 3. Check-out allowance: a check-out at most that many minutes before the end counts as the end.
void ApplyCheckOutAllowance(DayInHand& d)
{
    DayRowDraft& row = d.row;
    if (!row.checkOut.isEmpty()) {
        if (!d.holidayMode2) {
            const QString diff = Diff(d.end, d.out);
            const int m = TimeTextToMinutes(diff);
            const QStringView allowance(row.allowance);
            if (!IsNoTime(diff) && m > 0 &&
                m <= ReadNumber(allowance.size() > 2 ? allowance.last(2) : allowance)) {
                row.checkOut = row.workEnd;
                d.out = d.end;
            }
        }
    } else if (d.options.option2 == 1 && d.code.kind == TimeCodeKind::Work) {
        row.checkOut = row.workEnd;
        d.out = d.end;
    }
}

// 4. Late.
void DeriveLate(DayInHand& d)
{
    DayRowDraft& row = d.row;
    row.late = NoTime();
    if (Earlier(row.workStart, row.checkIn) && d.rules.late_calculation == 1) {
        row.late = RoundToTenMinutes(Diff(d.in, d.start), d.rules, RoundingCategory::Late);
        if (row.late == QLatin1String("00:00"))
            row.late = NoTime();
    }
}

// 5. Attend.
void DeriveAttend(DayInHand& d)
{
    DayRowDraft& row = d.row;
    d.inInside = !row.checkIn.isEmpty() && Inside(row.checkIn, row.inFrom, row.inTo);
    if (row.checkIn.isEmpty()) {
        row.attend = row.late = row.earlyLeave = row.earlyWork = row.extension = row.overtime = row.night =
            NoTime();
    } else if (d.inInside) {
        row.attend = ClockOfStamp(row.checkIn);
    } else {
        row.attend = row.late = NoTime();
    }
}

// 6. Early leave.
void DeriveEarlyLeave(DayInHand& d)
{
    DayRowDraft& row = d.row;
    row.earlyLeave = NoTime();
    if (Earlier(row.checkOut, row.workEnd) && d.rules.early_calculation == 1) {
        row.earlyLeave = RoundToTenMinutes(Diff(d.end, d.out), d.rules, RoundingCategory::EarlyLeave);
        if (row.earlyLeave == QLatin1String("00:00"))
            row.earlyLeave = NoTime();
    }
}

// 7. Leave.
void DeriveLeave(DayInHand& d)
{
    DayRowDraft& row = d.row;
    d.outInside = !row.checkOut.isEmpty() && Inside(row.checkOut, row.outFrom, row.outTo);
    if (d.outInside)
        row.leave = ClockOfStamp(row.checkOut);
    else
        row.leave = row.earlyLeave = NoTime();
}

// 8. Early work: from the check-in to the scheduled start.
void DeriveEarlyWork(DayInHand& d)
{
    DayRowDraft& row = d.row;
    const WorkCodeValues& code = d.code;
    row.earlyWork = NoTime();
    if (!Unused(code.earlyMin, code.earlyMax) && Earlier(row.checkIn, row.workStart) && d.inInside) {
        row.earlyWork =
            Limited(Diff(d.start, d.in), code.earlyMin, code.earlyMax, code.earlyDeduction, Zero4());
        if (!Absent(row.earlyWork))
            row.earlyWork = RoundToTenMinutes(row.earlyWork, d.rules, RoundingCategory::EarlyWork);
    }
}

// 9. Extension and night: from the scheduled end to the check-out.
void DeriveExtensionAndNight(DayInHand& d)
{
    DayRowDraft& row = d.row;
    const WorkCodeValues& code = d.code;
    row.extension = row.night = NoTime();
    if (!Unused(code.extensionMin, code.extensionMax) && Earlier(row.workEnd, row.checkOut) && d.outInside) {
        const QString x = Limited(Diff(d.out, d.end), code.extensionMin, code.extensionMax,
                                  code.extensionDeduction, Zero4());
        if (!Absent(x)) {
            row.extension = RoundToTenMinutes(x, d.rules, RoundingCategory::Extension);
            SplitNight(row, d.rules);
        }
    }
}

// 10. Overtime: early work and extension, then the night.
void DeriveOvertime(DayInHand& d)
{
    DayRowDraft& row = d.row;
    row.overtime = NoTime();
    if (Unused(d.code.overtimeMin, d.code.overtimeMax))
        return;
    const bool early = !Absent(row.earlyWork);
    const bool extension = !Absent(row.extension);
    if (early && extension)
        row.overtime = AddTimeTexts(kDurationForm, row.earlyWork, row.extension, kTimeSum);
    else if (early)
        row.overtime = row.earlyWork;
    else if (extension)
        row.overtime = row.extension;
    if (!Absent(row.night))
        row.overtime = AddTimeTexts(kDurationForm, row.overtime, row.night, kTimeSum);
}

// 11. The kind's own step; gives the day's result.
DayResult ApplyKindStep(DayInHand& d)
{
    DayRowDraft& row = d.row;
    const WorkCodeValues& code = d.code;
    if (d.asWorkDay)
        return StateResult(CheckInState(row, d.options), CheckOutState(row, d.options), code.kind);
    switch (code.kind) {
    case TimeCodeKind::Holiday:
        row.late = row.earlyLeave = row.earlyWork = row.extension = NoTime();
        if (d.holidayMode2) {
            if (Unused(code.overtimeMin, code.overtimeMax)) {
                row.overtime = NoTime();
            } else {
                row.attend = ClockOrNoTime(row.checkIn);
                row.leave = ClockOrNoTime(row.checkOut);
                row.overtime = TripOvertime(d.in, d.out, code);
            }
        } else {
            row.attend = row.leave = NoTime();
        }
        return DayResult::Holiday;
    case TimeCodeKind::Vacation:
        row.late = row.earlyLeave = NoTime();
        return DayResult::Vacation;
    case TimeCodeKind::BusinessTrip:
        row.late = row.earlyLeave = row.earlyWork = row.extension = NoTime();
        if (Unused(code.overtimeMin, code.overtimeMax)) {
            if (code.applyMode == TimeCodeApplyMode::Ignore)
                row.attend = row.leave = NoTime();
            row.overtime = NoTime();
        } else {
            row.attend = ClockOrNoTime(row.checkIn);
            row.leave = ClockOrNoTime(row.checkOut);
            row.overtime = TripOvertime(d.in, d.out, code);
        }
        return DayResult::BusinessTrip;
    default:
        return DayResult::None;
    }
}

// 12. Real and weighted work time, with a scheduled start and end only.
void DeriveWorkTimes(DayInHand& d, DayResult result)
{
    DayRowDraft& row = d.row;
    if (row.workStart.isEmpty() || row.workEnd.isEmpty())
        return;
    const bool absence = result == DayResult::Absence;
    // ComputeOvertimes writes only early leave, real and weighted work time
    // and its overtime copy, so running it on the row gives what the row
    // would take from a working copy; the overtime copy stays empty here.
    if (d.asWorkDay) {
        ComputeOvertimes(row, d.rules, d.options);
        row.overtimeCopy.clear();
        if (absence || result == DayResult::Holiday)
            row.realWork = row.weightedWork = NoTime();
        if (row.realWork == QLatin1String("00:00"))
            row.realWork = row.weightedWork = NoTime();
    } else if (d.code.kind == TimeCodeKind::Holiday) {
        row.realWork = row.overtime;
        row.weightedWork =
            Absent(row.overtime)
                ? NoTime()
                : MinutesToClockText(Weighted(ClockMinutes(row.overtime), d.rules.basic_time_number));
        if (absence)
            row.realWork = row.weightedWork = NoTime();
    } else if (d.code.kind == TimeCodeKind::BusinessTrip) {
        row.realWork = row.overtime;
        if (Absent(row.overtime)) {
            row.weightedWork = NoTime();
        } else {
            // Early leave is "--:--" on a trip day, so only the work times change.
            ComputeOvertimes(row, d.rules, d.options);
            row.overtimeCopy.clear();
            row.weightedWork = row.realWork;
        }
        if (absence)
            row.realWork = row.weightedWork = NoTime();
    }
}

} // namespace day_rows
