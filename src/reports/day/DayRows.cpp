#include "reports/day/DayRows.h"

#include "platform/os/ParallelChunks.h"
#include "reports/day/DayRules.h"
#include "reports/day/TimeArithmetic.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

using kov_protocol::workResultUowt;

// What the result text of a row says, so that later steps test the state
// and not a UI text that might coincide with another.
enum class DayResult {
    None,
    Normal,
    AttendEarly,
    AttendNoRecord,
    LateLeave,
    LateEarly,
    LateNoRecord,
    NoRecordLeave,
    NoRecordEarly,
    Absence,
    Holiday,
    Vacation,
    BusinessTrip,
};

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
void SplitNight(DayResultRow& row, const UnitsOfWorkingTime& rules)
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

int CheckInState(const DayResultRow& row, const DayRowOptions& options)
{
    if (row.checkIn.isEmpty())
        return options.option1 == 1 ? 2 : 0;
    if (!Inside(row.checkIn, row.inFrom, row.inTo))
        return 0;
    if (!Earlier(row.workStart, row.checkIn))
        return 2;
    return Absent(row.late) ? 2 : 1;
}

int CheckOutState(const DayResultRow& row, const DayRowOptions& options)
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

TimeCodeKind KindOfText(const QString& kind)
{
    for (TimeCodeKind k :
         {TimeCodeKind::Work, TimeCodeKind::Holiday, TimeCodeKind::Vacation, TimeCodeKind::BusinessTrip})
        if (kind == QLatin1String(TimeCodeKindText(k)))
            return k;
    return TimeCodeKind::Other;
}

} // namespace

DayRowOptions OptionsFromEnvironment(const EnvironmentList& environment, DayRowOptions previous)
{
    for (const auto& e : environment) {
        if (!e)
            continue;
        previous.option1 = e->option1;
        previous.option2 = e->option2;
    }
    return previous;
}

DayRowReferences::DayRowReferences(const UserList& users, const DepartmentList& departments,
                                   const TimeCodeList& codes)
{
    for (const auto& d : departments)
        if (d)
            departments_[d->dept_code.str()] = ToWide(d->dept_name.view());
    for (const auto& u : users) {
        if (!u)
            continue;
        UserValues v;
        v.name = ToWide(u->name.view());
        v.deptCode = ToWide(u->dept_code.view());
        v.deptName = DeptNameByCode(u->dept_code.view());
        v.idNumber = ToWide(u->pin.view());
        v.columns = {ToWide(u->column_1.view()), ToWide(u->column_2.view()), ToWide(u->column_3.view())};
        users_[u->user_number] = std::move(v);
    }
    for (const auto& c : codes) {
        if (!c)
            continue;
        WorkCodeValues v;
        v.name = ToWide(c->name.view());
        v.kindText = ToWide(c->kind.view());
        v.kind = TimeCodeKindOf(c->kind.view());
        v.earlyMin = ToWide(c->early_min.view());
        v.earlyMax = ToWide(c->early_max.view());
        v.earlyDeduction = ToWide(c->early_deduction.view());
        v.extensionMin = ToWide(c->extension_min.view());
        v.extensionMax = ToWide(c->extension_max.view());
        v.extensionDeduction = ToWide(c->extension_deduction.view());
        v.overtimeMin = ToWide(c->overtime_min.view());
        v.overtimeMax = ToWide(c->overtime_max.view());
        v.overtimeDeduction = ToWide(c->overtime_deduction.view());
        v.applyMode = c->apply_mode;
        codes_[c->code.str()] = std::move(v);
    }
}

const UserValues* DayRowReferences::User(std::int32_t userNumber) const
{
    const auto it = users_.find(userNumber);
    return it == users_.end() ? nullptr : &it->second;
}

QString DayRowReferences::UserNameById(std::int32_t userNumber) const
{
    const UserValues* u = User(userNumber);
    return u ? u->name : QString();
}

QString DayRowReferences::UserDeptCodeById(std::int32_t userNumber) const
{
    const UserValues* u = User(userNumber);
    return u ? u->deptCode : QString();
}

QString DayRowReferences::DeptNameByCode(std::string_view code) const
{
    const auto it = departments_.find(std::string(code));
    return it == departments_.end() ? QString() : it->second;
}

const WorkCodeValues& DayRowReferences::WorkCodeTimes(std::string_view code) const
{
    const auto it = codes_.find(std::string(code));
    return it == codes_.end() ? unknown_ : it->second;
}

DayRowTexts DayRowTexts::Load()
{
    DayRowTexts t;
    t.normal = LoadUiText("IDS_S_NORMAL");
    t.attend = LoadUiText("IDS_S_ATTEND");
    t.commaEarly = LoadUiText("IDS_S_COMMA_EARLY");
    t.commaNoRecord = LoadUiText("IDS_S_COMMA_NO_RECODE");
    t.late = LoadUiText("IDS_S_LATE");
    t.commaLeave = LoadUiText("IDS_S_COMMA_LEAVE");
    t.noRecord = LoadUiText("IDS_S_NO_RECODE");
    t.absence = LoadUiText("IDS_S_ABSENCE");
    t.holiday = LoadUiText("IDS_S_HOLIDAY");
    t.vacation = LoadUiText("IDS_S_VACATION");
    t.businessTrip = LoadUiText("IDS_S_BUSINESS_TRIP");
    t.workTime = LoadUiText("IDS_S_WORK_TIME1");
    t.workOvertime = LoadUiText("IDS_S_WORK_EXTENSION_TIME1");
    t.workedHolidays = LoadUiText("IDS_S_WORK_HOL_TIME");
    t.holidayWorkTime = LoadUiText("IDS_S_WORK_HOLIDAY_TIME");
    t.holidayOvertime = LoadUiText("IDS_S_WORK_EXTENSION_HOL_TIME");
    t.nightWorkTime = LoadUiText("IDS_S_NIGHT_WORK_TIME");
    return t;
}

void CopyRules(const workResultUowt& result, UnitsOfWorkingTime& rules)
{
    rules.rule = result.rule;
    rules.code.assign(result.rule_code.view());
    rules.name.assign(result.rule_name.view());
    rules.early_time_number = result.early_time_number;
    rules.extension_time_number = result.extension_time_number;
    rules.night_work_time_number = result.night_work_time_number;
    rules.basic_time_number = result.basic_time_number;
    rules.lunch_night_times.assign(result.lunch_night_times.view());
    rules.late_calculation = result.late_calculation;
    rules.early_calculation = result.early_calculation;
    rules.basis = result.basis;
}

QString FormatDateText(QStringView day)
{
    return TextChars(day, 1, 4).toString() + QLatin1Char('-') + TextChars(day, 5, 2).toString() +
           QLatin1Char('-') + TextChars(day, 7, 2).toString();
}

void ComputeOvertimes(DayResultRow& r, const UnitsOfWorkingTime& u, const DayRowOptions& options)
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

DayRowBuilder::DayRowBuilder(const DayRowContext& context) : context_(context)
{
    for (int r = 0; r <= static_cast<int>(DayResult::BusinessTrip); ++r)
        resultTexts_.push_back(ResultText(static_cast<DayResult>(r), context.texts));
}

const QString& DayRowBuilder::Shared(std::string_view narrow, Memo& memo)
{
    if (memo.text && memo.key == narrow)
        return *memo.text;
    auto it = shared_.find(narrow);
    if (it == shared_.end())
        it = shared_.emplace(std::string(narrow), ToWide(narrow)).first;
    memo.key.assign(narrow);
    memo.text = &it->second;
    return it->second;
}

const DayRowBuilder::ScheduleTexts& DayRowBuilder::SharedSchedule(const workResultUowt& result)
{
    // The six schedule stamps of a day repeat for every user with that day's code: one key for all six.
    scheduleKey_.clear();
    for (const auto* field : {&result.work_start, &result.work_end, &result.in_from, &result.in_to,
                              &result.out_from, &result.out_to}) {
        scheduleKey_.append(field->view());
        scheduleKey_.push_back('\0');
    }
    auto it = schedules_.find(std::string_view(scheduleKey_));
    if (it == schedules_.end()) {
        ScheduleTexts t;
        t.start = ToWide(result.work_start.view());
        t.end = ToWide(result.work_end.view());
        t.inFrom = ToWide(result.in_from.view());
        t.inTo = ToWide(result.in_to.view());
        t.outFrom = ToWide(result.out_from.view());
        t.outTo = ToWide(result.out_to.view());
        t.startMinutes = StampMinutes(t.start);
        t.endMinutes = StampMinutes(t.end);
        it = schedules_.emplace(scheduleKey_, std::move(t)).first;
    }
    return it->second;
}

const QString& DayRowBuilder::SharedDay(std::string_view day)
{
    auto it = days_.find(day);
    if (it == days_.end())
        it = days_.emplace(std::string(day), FormatDateText(ToWide(day))).first;
    return it->second;
}

namespace {

// The day result in hand while its row is derived, step by step.
struct DayInHand {
    DayResultRow& row;
    const WorkCodeValues& code;
    const UnitsOfWorkingTime& rules;
    const DayRowOptions& options;
    // Each stamp read once; a stamp replaced by the schedule takes its value.
    std::optional<long long> in, out, start, end;
    bool holidayMode2 = false; // a holiday code with apply mode 2
    bool asWorkDay = false;    // a work code, or a holiday code with apply mode 1
    bool inInside = false;     // a check-in inside its window
    bool outInside = false;    // a check-out inside its window
};

// 2. Check-in allowance: a check-in at most that many minutes after the start counts as the start.
void ApplyCheckInAllowance(DayInHand& d)
{
    DayResultRow& row = d.row;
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
    DayResultRow& row = d.row;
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
    DayResultRow& row = d.row;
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
    DayResultRow& row = d.row;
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
    DayResultRow& row = d.row;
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
    DayResultRow& row = d.row;
    d.outInside = !row.checkOut.isEmpty() && Inside(row.checkOut, row.outFrom, row.outTo);
    if (d.outInside)
        row.leave = ClockOfStamp(row.checkOut);
    else
        row.leave = row.earlyLeave = NoTime();
}

// 8. Early work: from the check-in to the scheduled start.
void DeriveEarlyWork(DayInHand& d)
{
    DayResultRow& row = d.row;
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
    DayResultRow& row = d.row;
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
    DayResultRow& row = d.row;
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
    DayResultRow& row = d.row;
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
    DayResultRow& row = d.row;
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

} // namespace

const WorkCodeValues& DayRowBuilder::FillIdentity(const workResultUowt& result, const ScheduleTexts& schedule,
                                                  DayResultRow& row)
{
    row.userNumber = result.user_number;
    row.day = SharedDay(result.day.view());
    if (const UserValues* user = context_.references.User(result.user_number)) {
        row.userName = user->name;
        row.deptCode = user->deptCode;
        row.deptName = user->deptName;
    }
    row.workCode = Shared(result.work_code.view(), codeMemo_);
    const WorkCodeValues& code = context_.references.WorkCodeTimes(result.work_code.view());
    row.workName = code.name;
    row.kind = code.kindText;
    row.checkIn = ToWide(result.check_in.view());
    row.checkOut = ToWide(result.check_out.view());
    row.workStart = schedule.start;
    row.workEnd = schedule.end;
    row.inFrom = schedule.inFrom;
    row.inTo = schedule.inTo;
    row.outFrom = schedule.outFrom;
    row.outTo = schedule.outTo;
    row.allowance = Shared(result.extra.view(), allowanceMemo_);
    return code;
}

void DayRowBuilder::Build(const workResultUowt& result, DayResultRow& row)
{
    row.Clear();
    CopyRules(result, rules_);
    // 1. Identity, code values, stamps.
    const ScheduleTexts& schedule = SharedSchedule(result);
    const WorkCodeValues& code = FillIdentity(result, schedule, row);
    DayInHand d{
        .row = row,
        .code = code,
        .rules = rules_,
        .options = context_.options,
        .in = StampMinutes(row.checkIn),
        .out = StampMinutes(row.checkOut),
        .start = schedule.startMinutes,
        .end = schedule.endMinutes,
        .holidayMode2 = code.kind == TimeCodeKind::Holiday && code.applyMode == TimeCodeApplyMode::Apply2,
        .asWorkDay = code.kind == TimeCodeKind::Work ||
                     (code.kind == TimeCodeKind::Holiday && code.applyMode == TimeCodeApplyMode::Apply1)};

    ApplyCheckInAllowance(d);                     // 2
    ApplyCheckOutAllowance(d);                    // 3
    DeriveLate(d);                                // 4
    DeriveAttend(d);                              // 5
    DeriveEarlyLeave(d);                          // 6
    DeriveLeave(d);                               // 7
    DeriveEarlyWork(d);                           // 8
    DeriveExtensionAndNight(d);                   // 9
    DeriveOvertime(d);                            // 10
    const DayResult dayResult = ApplyKindStep(d); // 11
    row.result = resultTexts_[static_cast<std::size_t>(dayResult)];
    DeriveWorkTimes(d, dayResult); // 12

    // 13. Terminals.
    row.inTerminal = Shared(result.in_terminal.view(), inTerminalMemo_);
    row.outTerminal = Shared(result.out_terminal.view(), outTerminalMemo_);
}

namespace {

// The sums of one user's rows since the last summary row, in minutes.
struct SummarySums {
    long long night = 0;
    long long workOvertime = 0;
    long long workReal = 0;
    long long holidayOvertime = 0;
    long long holidayReal = 0;
    int tripDays = 0;
    int vacationDays = 0;
    int holidays = 0;
    int workedHolidays = 0;

    void Add(const DayResultRow& row)
    {
        night += TimeTextToMinutes(row.night);
        const TimeCodeKind kind = KindOfText(row.kind);
        if (kind == TimeCodeKind::Work || kind == TimeCodeKind::BusinessTrip) {
            workOvertime += TimeTextToMinutes(row.overtime);
            workReal += TimeTextToMinutes(row.realWork);
        } else if (kind == TimeCodeKind::Holiday) {
            holidayOvertime += TimeTextToMinutes(row.overtime);
            holidayReal += TimeTextToMinutes(row.realWork);
        }
        if (kind == TimeCodeKind::BusinessTrip)
            ++tripDays;
        else if (kind == TimeCodeKind::Vacation)
            ++vacationDays;
        else if (kind == TimeCodeKind::Holiday) {
            ++holidays;
            if (!IsNoTime(row.realWork))
                ++workedHolidays;
        }
    }
};

DayResultRow SummaryRow(const DayResultRow& last, const SummarySums& s, const DayRowTexts& t)
{
    auto bracket = [](const QString& v) { return QLatin1Char('[') + v + QLatin1Char(']'); };
    DayResultRow row = last;
    row.day.clear();
    row.userNumber = 0;
    row.deptName.clear();
    row.workName.clear();
    row.weightedWork.clear();
    row.inTerminal.clear();
    row.outTerminal.clear();
    row.attend = t.workTime;
    row.leave = bracket(MinutesToTimeText(std::max(0LL, s.workReal - s.workOvertime)));
    row.late = t.workOvertime;
    row.earlyLeave = bracket(MinutesToTimeText(s.workOvertime));
    row.earlyWork = t.vacation + QLatin1Char(':') + bracket(QString::number(s.vacationDays));
    row.extension = t.workedHolidays + bracket(QString::number(s.workedHolidays) + QLatin1Char('/') +
                                               QString::number(s.holidays));
    row.overtime = t.businessTrip + QLatin1Char(':') + bracket(QString::number(s.tripDays));
    row.night = t.holidayWorkTime + QLatin1Char(':') + bracket(MinutesToTimeText(s.holidayReal));
    row.result = t.holidayOvertime + QLatin1Char(':') + bracket(MinutesToTimeText(s.holidayOvertime));
    row.realWork = t.nightWorkTime + QLatin1Char(':') + bracket(MinutesToTimeText(s.night));
    return row;
}

} // namespace

bool PassesFilters(const DayRowReferences& references, std::int32_t userNumber, const ColumnFilters& filters)
{
    const UserValues* user = references.User(userNumber);
    for (std::size_t i = 0; i < filters.size(); ++i) {
        if (!filters[i])
            continue;
        const QString value = user ? user->columns[i] : QString();
        if (*filters[i] != value)
            return false;
    }
    return true;
}

DayRows DeriveDayRows(const DayResultList& results, const DayRowContext& context, DayReportKind kind,
                      QStringView lastDay, const ColumnFilters& filters)
{
    // 1. Which results make rows, where each row goes, and where each summary
    //    row closes a run of one user's rows: after the period's last day, on
    //    a change of user, and at the end.
    struct Summary {
        std::size_t at, first, last; // the summary row and the day rows it sums
    };
    const bool summaries = kind == DayReportKind::EachUserDistribute;
    // Days are compared in the records' own narrow form.
    const std::optional<std::string> last = TryToNarrow(lastDay.toString());
    std::vector<const workResultUowt*> kept;
    std::vector<Summary> closing;
    std::size_t next = 0;
    bool inRun = false;
    std::size_t runFirst = 0;
    std::int32_t runUser = 0;
    auto close = [&]() {
        if (inRun) {
            const std::size_t lastDayRow = next - 1;
            closing.push_back({next++, runFirst, lastDayRow});
        }
        inRun = false;
    };
    std::vector<std::size_t> at;
    for (const auto& result : results) {
        if (!result || !PassesFilters(context.references, result->user_number, filters))
            continue;
        if (summaries && inRun && runUser != result->user_number)
            close();
        kept.push_back(result.get());
        at.push_back(next++);
        if (summaries) {
            if (!inRun)
                runFirst = at.back();
            inRun = true;
            runUser = result->user_number;
            if (last && result->day.view() == *last)
                close();
        }
    }
    if (summaries)
        close();

    DayRows out;
    out.dayRowCount = static_cast<int>(kept.size());
    {
        // Room for every row; each chunk makes its own rows below.
        bool& unmade = RowAllocator<DayResultRow>::LeaveRowsUnmade();
        unmade = true;
        try {
            out.rows.resize(next);
        } catch (...) {
            unmade = false;
            throw;
        }
        unmade = false;
    }

    // 2. The day rows, in chunks on several threads: each row depends only on
    //    its result. A chunk first makes the rows of its stretch of the vector
    //    (its day rows and the summary rows among them; the first chunk from
    //    the start, the last to the end), so every row exists even when a
    //    derivation fails.
    constexpr std::size_t kMinChunk = 4096;
    platform::ForEachChunk(kept.size(), kMinChunk, [&](std::size_t, std::size_t begin, std::size_t end) {
        const std::size_t from = begin == 0 ? 0 : at[begin];
        const std::size_t to = end == kept.size() ? next : at[end];
        for (std::size_t i = from; i < to; ++i)
            ::new (static_cast<void*>(&out.rows[i])) DayResultRow();
        DayRowBuilder builder(context);
        for (std::size_t i = begin; i < end; ++i)
            builder.Build(*kept[i], out.rows[at[i]]);
    });

    // 3. The summary rows, from the completed day rows they sum.
    for (const Summary& s : closing) {
        SummarySums sums;
        for (std::size_t i = s.first; i <= s.last; ++i)
            sums.Add(out.rows[i]);
        out.rows[s.at] = SummaryRow(out.rows[s.last], sums, context.texts);
    }
    return out;
}
