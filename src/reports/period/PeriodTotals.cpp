#include "reports/period/PeriodTotals.h"

#include "reports/day/DayRules.h"
#include "reports/day/TimeArithmetic.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <unordered_map>

namespace {

using kov_protocol::workResultUowt;

// A short text of a record as wide text. ASCII bytes (every well-formed
// stamp) are widened in place without an allocation; anything else goes
// through ToWide, so texts compare as the wide texts they stand for.
class ShortText {
public:
    void Set(std::string_view narrow)
    {
        if (narrow.size() <= buffer_.size() && std::all_of(narrow.begin(), narrow.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            })) {
            std::copy(narrow.begin(), narrow.end(), buffer_.begin());
            size_ = static_cast<qsizetype>(narrow.size());
            wide_.clear();
            ascii_ = true;
        } else {
            wide_ = ToWide(narrow);
            ascii_ = false;
        }
    }
    QStringView View() const { return ascii_ ? QStringView(buffer_.data(), size_) : QStringView(wide_); }
    bool Empty() const { return View().isEmpty(); }

private:
    std::array<char16_t, 16> buffer_{};
    qsizetype size_ = 0;
    QString wide_;
    bool ascii_ = true;
};

// A stamp "YYYYMMDDhhmmss" and, for the stamps that are measured, its
// calendar seconds and minutes (none when malformed). Window stamps are only
// compared.
struct Stamp {
    ShortText text;
    std::optional<long long> seconds;
    std::optional<long long> minutes;

    void Set(std::string_view narrow, bool measured = true)
    {
        text.Set(narrow);
        seconds = measured ? StampSeconds(text.View()) : std::nullopt;
        // StampMinutes of the same text: whole minutes, rounded down also before year 1.
        minutes = seconds ? std::optional<long long>(*seconds >= 0 ? *seconds / 60 : (*seconds - 59) / 60)
                          : std::nullopt;
    }
    bool Empty() const { return text.Empty(); }
    QStringView View() const { return text.View(); }
};

// a minus b in calendar minutes: AddTimeMinutes in its difference mode, on
// stamps read once.
std::optional<long long> Diff(const Stamp& a, const Stamp& b)
{
    if (!a.minutes || !b.minutes)
        return std::nullopt;
    constexpr long long kMax = std::numeric_limits<int>::max();
    return std::clamp(*a.minutes - *b.minutes, -kMax - 1, kMax);
}

// Stamps compare as texts, code unit by code unit.
bool Earlier(const Stamp& a, const Stamp& b)
{
    return a.View().compare(b.View()) < 0;
}

bool Inside(const Stamp& s, const Stamp& from, const Stamp& to)
{
    return !s.Empty() && !Earlier(s, from) && !Earlier(to, s);
}

// Hour and minute of a stamp in minutes of the day.
int ClockOfStamp(const Stamp& s)
{
    return ReadNumber(TextChars(s.View(), 9, 2)) * 60 + ReadNumber(TextChars(s.View(), 11, 2));
}

// Minutes rounded by the category's rule, through their clock text.
int Rounded(long long minutes, const UnitsOfWorkingTime& rules, RoundingCategory category)
{
    return RoundToTenMinutes(kMinuteForm, MinutesToClockText(minutes), rules, category).value_or(0);
}

// A difference held to a code's minimum, maximum and deduction. A value
// below 0 (punches out of order) is no time.
long long Limited(long long v, int minimum, int maximum, int deduction)
{
    if (v < minimum)
        return 0;
    v = std::min<long long>(v, maximum);
    if (deduction != 0)
        v = deduction >= v ? 0 : v - deduction;
    return std::max(v, 0LL);
}

// A code's values as the totals use them: its durations in minutes.
struct CodeMinutes {
    TimeCodeKind kind = TimeCodeKind::Other;
    std::int32_t applyMode = 0;
    int earlyMin = 0, earlyMax = 0, earlyDeduction = 0;
    int extensionMin = 0, extensionMax = 0, extensionDeduction = 0;
    int overtimeMin = 0, overtimeMax = 0, overtimeDeduction = 0;

    explicit CodeMinutes(const WorkCodeValues& c)
        : kind(c.kind), applyMode(c.applyMode), earlyMin(TimeTextToMinutes(c.earlyMin)),
          earlyMax(TimeTextToMinutes(c.earlyMax)), earlyDeduction(TimeTextToMinutes(c.earlyDeduction)),
          extensionMin(TimeTextToMinutes(c.extensionMin)), extensionMax(TimeTextToMinutes(c.extensionMax)),
          extensionDeduction(TimeTextToMinutes(c.extensionDeduction)),
          overtimeMin(TimeTextToMinutes(c.overtimeMin)), overtimeMax(TimeTextToMinutes(c.overtimeMax)),
          overtimeDeduction(TimeTextToMinutes(c.overtimeDeduction))
    {
    }
    bool CountsOvertime() const { return overtimeMin != 0 || overtimeMax != 0; }
};

// The stamps and rules of the day result in hand, reused from record to
// record so that a day costs no allocation.
struct DayScratch {
    Stamp in, out, start, end, inFrom, inTo, outFrom, outTo;
    ShortText allowance;
    UnitsOfWorkingTime rules;
};

// The overtime of a trip or a holiday: the time between the punches, held
// to the code's overtime limits.
int OvertimeBetween(const Stamp& in, const Stamp& out, const CodeMinutes& code)
{
    const auto e = Diff(out, in);
    if (!e)
        return 0;
    return static_cast<int>(Limited(*e, code.overtimeMin, code.overtimeMax, code.overtimeDeduction));
}

DayTotals ComputeDay(const workResultUowt& r, const CodeMinutes& code, const DayRowOptions& options,
                     DayScratch& d)
{
    DayTotals t;
    CopyRules(r, d.rules);
    const UnitsOfWorkingTime& u = d.rules;
    d.in.Set(r.check_in.view());
    d.out.Set(r.check_out.view());
    d.start.Set(r.work_start.view());
    d.end.Set(r.work_end.view());
    d.inFrom.Set(r.in_from.view(), false);
    d.inTo.Set(r.in_to.view(), false);
    d.outFrom.Set(r.out_from.view(), false);
    d.outTo.Set(r.out_to.view(), false);
    d.allowance.Set(r.extra.view());

    const bool holidayMode2 =
        code.kind == TimeCodeKind::Holiday && code.applyMode == TimeCodeApplyMode::Apply2;
    const bool asWorkDay = code.kind == TimeCodeKind::Work || (code.kind == TimeCodeKind::Holiday &&
                                                               code.applyMode == TimeCodeApplyMode::Apply1);

    // Allowances. Unlike the day rows, which read the difference through its
    // time text (where "00:-05" reads as 5), the totals take the difference
    // in minutes: an early check-in is never moved to the scheduled start.
    // A check-out exactly at the end is taken as the end here (the day rows
    // leave it), which changes no figure. A missing punch counts as the
    // schedule on work days ("10") only.
    if (!holidayMode2) {
        const QStringView allowance = d.allowance.View();
        if (!d.in.Empty()) {
            const auto diff = Diff(d.in, d.start);
            if (diff && *diff >= 0 && *diff <= ReadNumber(TextChars(allowance, 1, 2)))
                d.in = d.start;
        } else if (options.option1 == 1 && code.kind == TimeCodeKind::Work) {
            d.in = d.start;
        }
        if (!d.out.Empty()) {
            const auto diff = Diff(d.end, d.out);
            if (diff && *diff >= 0 &&
                *diff <= ReadNumber(allowance.size() > 2 ? allowance.last(2) : allowance))
                d.out = d.end;
        } else if (options.option2 == 1 && code.kind == TimeCodeKind::Work) {
            d.out = d.end;
        }
    }
    const bool inInside = Inside(d.in, d.inFrom, d.inTo);
    const bool outInside = Inside(d.out, d.outFrom, d.outTo);

    if (asWorkDay) {
        // Late and early leave only against a scheduled time and with the
        // punch inside its window, as the day rows show them. The early leave
        // keeps its lunch here: the day rows' ComputeOvertimes shortens a
        // check-out before the lunch end by the lunch, the totals do not.
        if (!d.start.Empty() && Earlier(d.start, d.in) && inInside && u.late_calculation == 1)
            if (const auto v = Diff(d.in, d.start))
                t.late = std::max(0, Rounded(*v, u, RoundingCategory::Late));
        if (!d.end.Empty() && Earlier(d.out, d.end) && outInside && u.early_calculation == 1)
            if (const auto v = Diff(d.end, d.out))
                t.earlyLeave = std::max(0, Rounded(*v, u, RoundingCategory::EarlyLeave));

        if ((code.earlyMin != 0 || code.earlyMax != 0) && Earlier(d.in, d.start) && inInside)
            if (const auto v = Diff(d.start, d.in)) {
                const long long e = Limited(*v, code.earlyMin, code.earlyMax, code.earlyDeduction);
                if (e != 0)
                    t.earlyWork = Rounded(e, u, RoundingCategory::EarlyWork);
            }

        if ((code.extensionMin != 0 || code.extensionMax != 0) && !d.end.Empty() && Earlier(d.end, d.out) &&
            outInside)
            if (const auto v = Diff(d.out, d.end)) {
                const long long x =
                    Limited(*v, code.extensionMin, code.extensionMax, code.extensionDeduction);
                if (x != 0) {
                    const int rounded = Rounded(x, u, RoundingCategory::Extension);
                    t.extension = rounded;
                    if (const auto split = SplitNight(ClockOfStamp(d.end), rounded, u.TimeGroupMinutes(2),
                                                      u.TimeGroupMinutes(3))) {
                        t.extension = static_cast<int>(split->extension);
                        t.night = static_cast<int>(split->night);
                    }
                }
            }
    }

    if (code.CountsOvertime()) {
        t.extra = t.earlyWork + t.extension + t.night;
        // A business trip counted as work (apply mode 1): the time between its punches.
        if (code.kind == TimeCodeKind::BusinessTrip && code.applyMode == TimeCodeApplyMode::Apply1 &&
            !d.in.Empty() && !d.out.Empty())
            t.extra = OvertimeBetween(d.in, d.out, code);
    }

    if (asWorkDay) {
        // The states of the totals: a check-in after the start is 1 without
        // late minutes and 2 with them (the day rows' result states are the
        // other way round); only whether a state is 0 is counted, so both
        // agree on every count.
        int inState = 0;
        if (d.in.Empty())
            inState = options.option1 == 1 ? 2 : 0;
        else if (!inInside)
            inState = 0;
        else if (!Earlier(d.start, d.in))
            inState = 2;
        else
            inState = t.late != 0 ? 2 : 1;
        int outState = 0;
        if (d.out.Empty())
            outState = options.option2 == 1 ? 2 : 0;
        else if (!outInside)
            outState = 0;
        else if (!Earlier(d.out, d.end))
            outState = 2;
        else
            outState = t.earlyLeave != 0 ? 2 : 1;
        t.absence = code.kind == TimeCodeKind::Work && inState == 0 && outState == 0;
        t.noCheckIn = inState == 0 && outState != 0;
        t.noCheckOut = outState == 0 && inState != 0;
    } else if (holidayMode2) {
        if (code.CountsOvertime() && !d.in.Empty() && !d.out.Empty())
            t.extra = OvertimeBetween(d.in, d.out, code);
        // The lunch break inside the holiday's work, only when there is work
        // and it began before the lunch.
        const int q = ClockOfStamp(d.in);
        int r = ClockOfStamp(d.out);
        if (r < q)
            r += 1440;
        const int lunchStart = u.TimeGroupMinutes(0);
        int lunchEnd = u.TimeGroupMinutes(1);
        if (lunchEnd < lunchStart)
            lunchEnd += 1440;
        if (t.extra > 0 && lunchStart != lunchEnd && q < lunchStart && lunchEnd < r)
            t.holidayLunch = lunchEnd - lunchStart;
    }

    // Basic work: the scheduled minutes less the lunch, late and early
    // leave, only where the day rows count it (ComputeOvertimes: the check-in
    // shown or option 1, and the check-out shown or option 2). A basic that
    // does not count is 0 and is not rounded (no rounding makes work of none).
    if (asWorkDay && !d.start.Empty() && !d.end.Empty()) {
        const auto& start = d.start.seconds;
        const auto& end = d.end.seconds;
        if (start && end && BasicWorkCounts(inInside, outInside, options)) {
            long long basic = (*end - *start) / 60;
            // The check-in's and check-out's own clock times, as the punches
            // stand (the day rows read the shown attend and leave times).
            const int q = ClockOfStamp(d.in);
            int r = ClockOfStamp(d.out);
            if (CheckOutOnLaterDay(d.in.View(), d.out.View(), d.start.View()))
                r += 1440;
            const int lunchStart = u.TimeGroupMinutes(0);
            int lunchEnd = u.TimeGroupMinutes(1);
            if (lunchEnd < lunchStart)
                lunchEnd += 1440;
            if (q < lunchStart && lunchStart != lunchEnd && lunchEnd < r)
                basic -= lunchEnd - lunchStart;
            if (u.late_calculation == 1)
                basic -= t.late;
            if (u.early_calculation == 1)
                basic -= t.earlyLeave;
            t.basic = std::max(0, Rounded(std::max(basic, 0LL), u, RoundingCategory::BasicWork));
        }
        t.total = std::max(0, t.basic + t.extra);
    }
    return t;
}

// One user's figures since his last completed row.
struct UserSums {
    bool open = false;
    std::int32_t user = 0;
    long long late = 0, lateMinutes = 0;
    long long earlyLeave = 0, earlyLeaveMinutes = 0;
    long long absence = 0, noCheckIn = 0, noCheckOut = 0;
    long long tripDays = 0, vacationDays = 0, holidays = 0, workedHolidays = 0;
    long long workMinutes = 0, earlyWorkMinutes = 0, extensionMinutes = 0, holidayExtraMinutes = 0,
              holidayWorkMinutes = 0;

    void Add(const DayTotals& t, const CodeMinutes& code)
    {
        if (t.late > 0) {
            ++late;
            lateMinutes += t.late;
        }
        if (t.earlyLeave > 0) {
            ++earlyLeave;
            earlyLeaveMinutes += t.earlyLeave;
        }
        absence += t.absence;
        noCheckIn += t.noCheckIn;
        noCheckOut += t.noCheckOut;
        earlyWorkMinutes += t.earlyWork;
        switch (code.kind) {
        case TimeCodeKind::Work:
            extensionMinutes += t.extra;
            // The day's basic work: its total less its extra, kept from going
            // below zero where the total has no basic (no schedule).
            workMinutes += t.basic;
            break;
        case TimeCodeKind::BusinessTrip:
            extensionMinutes += t.extra;
            ++tripDays;
            break;
        case TimeCodeKind::Holiday:
            holidayExtraMinutes += t.extra;
            if (code.applyMode == TimeCodeApplyMode::Apply1)
                holidayWorkMinutes += t.total;
            else
                holidayWorkMinutes += std::max(0, t.extra - t.holidayLunch); // never negative
            ++holidays;
            if (t.total != 0 || t.extra != 0)
                ++workedHolidays;
            break;
        case TimeCodeKind::Vacation:
            ++vacationDays;
            break;
        case TimeCodeKind::Other:
            break;
        }
    }
};

std::int32_t Count(long long n)
{
    return static_cast<std::int32_t>(std::clamp<long long>(n, 0, std::numeric_limits<std::int32_t>::max()));
}

// "%d:%.02d" of the minutes, "--:--" for none.
QString TimeOrNone(long long minutes)
{
    return minutes == 0 ? NoTimeText() : MinutesToTimeText(minutes);
}

bool BothOptions(const DayRowOptions& o)
{
    return o.option1 == 1 && o.option2 == 1;
}

class TotalsBuilder {
public:
    explicit TotalsBuilder(const TotalsContext& context)
        : context_(context), lastDay_(context.lastDay.toString(QStringLiteral("yyyyMMdd")).toStdString())
    {
    }

    void Add(const workResultUowt& r)
    {
        if (!PassesFilters(context_.references, r.user_number, context_.filters))
            return;
        if (sums_.open && sums_.user != r.user_number)
            Complete();
        const CodeMinutes& code = Code(r.work_code.view());
        const DayTotals t = ComputeDay(r, code, context_.options, scratch_);
        sums_.open = true;
        sums_.user = r.user_number;
        sums_.Add(t, code);
        if (IsLastDay(r.day.view()))
            Complete();
    }

    TotalRows Finish()
    {
        Complete();
        out_.userRowCount = static_cast<int>(out_.rows.size());
        out_.sums.userRows = out_.userRowCount;
        if (context_.report == TotalsReport::PeriodTotals)
            out_.rows.push_back(TotalsRow(out_.sums, context_.options));
        return std::move(out_);
    }

private:
    const CodeMinutes& Code(std::string_view workCode)
    {
        const WorkCodeValues* values = &context_.references.WorkCodeTimes(workCode);
        if (values == lastValues_)
            return *lastCode_;
        auto it = codes_.find(values);
        if (it == codes_.end())
            it = codes_.emplace(values, CodeMinutes(*values)).first;
        lastValues_ = values;
        lastCode_ = &it->second;
        return it->second;
    }

    // The day re-formed as a date: its first eight characters, which equal
    // the valid last day only when they are that date.
    bool IsLastDay(std::string_view day) const
    {
        return !lastDay_.empty() && day.size() >= 8 && day.substr(0, 8) == lastDay_;
    }

    void Complete()
    {
        if (!sums_.open)
            return;
        const UserSums& s = sums_;
        TotalResultRow row;
        row.userId = s.user;
        if (const UserValues* user = context_.references.User(s.user)) {
            row.userName = user->name;
            row.deptName = user->deptName;
        }
        row.noCheckInCount = Count(s.noCheckIn);
        row.tripDayCount = Count(s.tripDays);
        row.vacationDayCount = Count(s.vacationDays);
        row.lateCount = Count(s.late);
        row.lateTime = TimeOrNone(s.lateMinutes);
        row.noCheckOutCount = Count(s.noCheckOut);
        row.earlyLeaveCount = Count(s.earlyLeave);
        row.earlyLeaveTime = TimeOrNone(s.earlyLeaveMinutes);
        row.absenceCount = Count(s.absence);
        row.holidayCount = BothOptions(context_.options) ? 0 : Count(s.holidays);
        row.workedHolidayCount = Count(s.workedHolidays);
        row.workTime = TimeOrNone(s.workMinutes);
        row.earlyWorkTime = TimeOrNone(s.earlyWorkMinutes);
        row.extensionTime = TimeOrNone(s.extensionMinutes);
        row.holidayExtraTime = TimeOrNone(s.holidayExtraMinutes);
        if (context_.report == TotalsReport::WeeklyWarning) {
            const long long total = s.workMinutes + s.extensionMinutes;
            const long long excess =
                std::max(0LL, total - static_cast<long long>(context_.thresholdHours) * 60);
            row.holidayOrTotalTime = TimeOrNone(total);
            row.excessTime = TimeOrNone(excess);
        } else {
            row.holidayOrTotalTime = TimeOrNone(s.holidayWorkMinutes);
        }
        out_.rows.push_back(std::move(row));

        PeriodSums& p = out_.sums;
        p.noCheckIn += s.noCheckIn;
        p.tripDays += s.tripDays;
        p.vacationDays += s.vacationDays;
        p.late += s.late;
        p.lateMinutes += s.lateMinutes;
        p.noCheckOut += s.noCheckOut;
        p.earlyLeave += s.earlyLeave;
        p.earlyLeaveMinutes += s.earlyLeaveMinutes;
        p.absence += s.absence;
        p.holidays += s.holidays;
        p.workedHolidays += s.workedHolidays;
        p.workMinutes += s.workMinutes;
        p.earlyWorkMinutes += s.earlyWorkMinutes;
        p.extensionMinutes += s.extensionMinutes;
        p.holidayExtraMinutes += s.holidayExtraMinutes;
        p.holidayWorkMinutes += s.holidayWorkMinutes;
        sums_ = UserSums();
    }

    const TotalsContext& context_;
    std::string lastDay_;
    DayScratch scratch_;
    UserSums sums_;
    std::unordered_map<const WorkCodeValues*, CodeMinutes> codes_;
    const WorkCodeValues* lastValues_ = nullptr;
    const CodeMinutes* lastCode_ = nullptr;
    TotalRows out_;
};

} // namespace

DayTotals TotalsOfDay(const workResultUowt& result, const WorkCodeValues& code, const DayRowOptions& options)
{
    DayScratch scratch;
    return ComputeDay(result, CodeMinutes(code), options, scratch);
}

TotalResultRow TotalsRow(const PeriodSums& sums, const DayRowOptions& options)
{
    TotalResultRow row;
    row.userId = 0;
    row.deptName = LoadUiText("IDS_S_TOTAL");
    row.noCheckInCount = Count(sums.noCheckIn);
    row.tripDayCount = Count(sums.tripDays);
    row.vacationDayCount = Count(sums.vacationDays);
    row.lateCount = Count(sums.late);
    row.lateTime = TimeOrNone(sums.lateMinutes);
    row.noCheckOutCount = Count(sums.noCheckOut);
    row.earlyLeaveCount = Count(sums.earlyLeave);
    row.earlyLeaveTime = TimeOrNone(sums.earlyLeaveMinutes);
    row.absenceCount = Count(sums.absence);
    row.holidayCount = BothOptions(options) ? 0 : Count(sums.holidays);
    row.workedHolidayCount = Count(sums.workedHolidays);
    // The totals row's work and holiday extension keep "0:00".
    row.workTime = MinutesToTimeText(sums.workMinutes);
    row.earlyWorkTime = TimeOrNone(sums.earlyWorkMinutes);
    row.extensionTime = TimeOrNone(sums.extensionMinutes);
    row.holidayExtraTime = MinutesToTimeText(sums.holidayExtraMinutes);
    row.holidayOrTotalTime = TimeOrNone(sums.holidayWorkMinutes);
    return row;
}

TotalRows ComputePeriodTotals(const DayResultList& results, const TotalsContext& context)
{
    TotalsBuilder builder(context);
    for (const auto& r : results)
        if (r)
            builder.Add(*r);
    return builder.Finish();
}
