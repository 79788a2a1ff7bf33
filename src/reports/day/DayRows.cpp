/*
 * Turns the day results of a period into the rows of the day report and keeps those rows current
 * when one day is corrected. The input is wrapped in a source, a first pass fixes the place of
 * every day and summary row, and chunks on several threads then fill the day rows, each with its
 * own builder. A builder takes one result through the numbered steps on a reused draft and copies
 * the finished texts into the compact row. Summary rows come last, because they add up completed
 * day rows. A corrected day is built the same way, put in the place of the old rows, and the
 * summary row behind it is made again.
 */
#include "reports/day/DayRows.h"

#include "platform/os/ParallelChunks.h"
#include "reports/day/DayRowSteps.h"
#include "reports/day/TimeArithmetic.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

using day_rows::DayInHand;
using day_rows::DayResult;
using day_rows::DayRowDraft;
using kov_protocol::workResultUowt;

// Non-null entries overwrite each other in turn, so the last one decides; with an empty list, or
// one of nulls, the previous options come back unchanged.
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

// Departments must be read before users, because each user's department name is looked up here
// once and stored with the user. When a key occurs twice in a list, the later entry replaces the
// earlier one.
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
        // Reads the map filled by the loop above. A code without a department gives an empty name,
        // not an error.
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

// Returns a pointer into the map, or null for an unknown number. The pointer is good only as long
// as this object and its entry live.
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

// Gives a reference in every case: an unknown code gets the shared entry unknown_, so callers need
// no null test. Builders keep the address of the result, so the references must outlive them.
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

// Each result carries its own working time rules, so Build calls this for every row, before the
// steps read them through DayInHand.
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

// Positions count from 1: 20240305 is cut into 2024, 03 and 05 and gives 2024-03-05.
// ReplaceCorrectedDay compares days in this form, so a change here also changes which rows it
// finds.
QString FormatDateText(QStringView day)
{
    return TextChars(day, 1, 4).toString() + QLatin1Char('-') + TextChars(day, 5, 2).toString() +
           QLatin1Char('-') + TextChars(day, 7, 2).toString();
}

// Runs the draft version on a finished row: the fields are copied into a local draft and four are
// copied back, earlyLeave, realWork, weightedWork and overtimeCopy. Whatever else the calculation
// might change in the draft is dropped, so a newly derived field has to be added to the copies
// below.
void ComputeOvertimes(DayResultRow& row, const UnitsOfWorkingTime& rules, const DayRowOptions& options)
{
    DayRowDraft d;
    d.kind = row.kind;
    d.checkIn = row.checkIn;
    d.checkOut = row.checkOut;
    d.attend = row.attend;
    d.leave = row.leave;
    d.late = row.late;
    d.earlyLeave = row.earlyLeave;
    d.earlyWork = row.earlyWork;
    d.extension = row.extension;
    d.overtime = row.overtime;
    d.night = row.night;
    d.workStart = row.workStart;
    d.workEnd = row.workEnd;
    d.realWork = row.realWork;
    d.weightedWork = row.weightedWork;
    d.overtimeCopy = row.overtimeCopy;
    day_rows::ComputeOvertimes(d, rules, options);
    row.earlyLeave = d.earlyLeave;
    row.realWork = d.realWork;
    row.weightedWork = d.weightedWork;
    row.overtimeCopy = d.overtimeCopy;
}

DayRowBuilder::DayRowBuilder(const DayRowContext& context)
    : context_(context), draft_(std::make_unique<DayRowDraft>())
{
    // One text for each enum value, in enum order, since Build uses the value as the index. The
    // loop ends at BusinessTrip, so a new result must be put before it or the bound must move.
    for (int r = 0; r <= static_cast<int>(DayResult::BusinessTrip); ++r)
        resultTexts_.emplace_back(ResultText(static_cast<DayResult>(r), context.texts));
}

DayRowBuilder::~DayRowBuilder() = default;

// Two caches in a row: the memo answers when a field repeats its previous value, the map when the
// value was seen earlier. Each calling field has its own memo, so fields that alternate with one
// another do not push each other out.
const DayRowBuilder::SharedText& DayRowBuilder::Shared(std::string_view narrow, Memo& memo)
{
    if (memo.text && memo.key == narrow)
        return *memo.text;
    auto it = shared_.find(narrow);
    if (it == shared_.end()) {
        QString text = ToWide(narrow);
        // The cell is made before the text is moved into the map entry; the other order would
        // build it from a moved-from string.
        DayText cell(text);
        it = shared_.emplace(std::string(narrow), SharedText{std::move(text), std::move(cell)}).first;
    }
    memo.key.assign(narrow);
    // The memo points into shared_, so entries must keep their address while the map grows and
    // must not be erased while a memo refers to them.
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
        // The zero after each field keeps the borders in the key: without it the pairs "ab", "c"
        // and "a", "bc" would share one key and one schedule. An empty field still adds its zero
        // and so holds its place.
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
        t.startCell = t.start;
        t.endCell = t.end;
        t.inFromCell = t.inFrom;
        t.inToCell = t.inTo;
        t.outFromCell = t.outFrom;
        t.outToCell = t.outTo;
        // The minutes are kept with the texts, so Build takes the scheduled start and end from
        // here and does not parse them for every row.
        t.startMinutes = StampMinutes(t.start);
        t.endMinutes = StampMinutes(t.end);
        it = schedules_.emplace(scheduleKey_, std::move(t)).first;
    }
    return it->second;
}

// Keyed by the day as the record writes it, so the date text is formatted once for each day a
// builder meets.
const DayText& DayRowBuilder::SharedDay(std::string_view day)
{
    auto it = days_.find(day);
    if (it == days_.end())
        it = days_.emplace(std::string(day), DayText(FormatDateText(ToWide(day)))).first;
    return it->second;
}

// The last answer is kept even when it is null, so a run of results for one unknown user costs one
// lookup. haveLastUser_ is needed for that: neither a null pointer nor a particular number could
// tell "not asked yet" from "asked and not found". Misses are not entered in users_.
const DayRowBuilder::UserCells* DayRowBuilder::User(std::int32_t userNumber)
{
    if (haveLastUser_ && lastUserNumber_ == userNumber)
        return lastUser_;
    const UserCells* cells = nullptr;
    if (auto it = users_.find(userNumber); it != users_.end()) {
        cells = &it->second;
    } else if (const UserValues* user = context_.references.User(userNumber)) {
        cells =
            &users_.emplace(userNumber, UserCells{user->name, user->deptCode, user->deptName}).first->second;
    }
    haveLastUser_ = true;
    lastUserNumber_ = userNumber;
    lastUser_ = cells;
    return cells;
}

// An unknown code gets an entry too: its own text is shown as the code, while name, kind and
// values come from the references' entry for unknown codes.
const DayRowBuilder::CodeCells& DayRowBuilder::Code(std::string_view code)
{
    if (lastCode_ && codeKey_ == code)
        return *lastCode_;
    auto it = codes_.find(code);
    if (it == codes_.end()) {
        const WorkCodeValues& values = context_.references.WorkCodeTimes(code);
        it = codes_.emplace(std::string(code), CodeCells{&values, ToWide(code), values.name, values.kindText})
                 .first;
    }
    // The key is copied because the view points into the caller's record, and a scratch record is
    // overwritten by the next decode.
    codeKey_.assign(code);
    lastCode_ = &it->second;
    return it->second;
}

// Cells taken straight from the result and the caches go into the row here; the draft receives the
// texts the later steps work on. Returns the code values, which Build needs before it can set up
// DayInHand.
const WorkCodeValues& DayRowBuilder::FillIdentity(const workResultUowt& result, const ScheduleTexts& schedule,
                                                  DayResultRow& row)
{
    DayRowDraft& d = *draft_;
    row.userNumber = result.user_number;
    row.day = SharedDay(result.day.view());
    // For an unknown user the name and department cells stay as Clear left them; the row is still
    // made.
    if (const UserCells* user = User(result.user_number)) {
        row.userName = user->name;
        row.deptCode = user->deptCode;
        row.deptName = user->deptName;
    }
    const CodeCells& code = Code(result.work_code.view());
    row.workCode = code.code;
    row.workName = code.name;
    row.kind = code.kind;
    d.kind = code.values->kindText;
    d.checkIn = ToWide(result.check_in.view());
    d.checkOut = ToWide(result.check_out.view());
    d.workStart = schedule.start;
    d.workEnd = schedule.end;
    d.inFrom = schedule.inFrom;
    d.inTo = schedule.inTo;
    d.outFrom = schedule.outFrom;
    d.outTo = schedule.outTo;
    row.workStart = schedule.startCell;
    row.workEnd = schedule.endCell;
    row.inFrom = schedule.inFromCell;
    row.inTo = schedule.inToCell;
    row.outFrom = schedule.outFromCell;
    row.outTo = schedule.outToCell;
    const SharedText& allowance = Shared(result.extra.view(), allowanceMemo_);
    d.allowance = allowance.text;
    row.allowance = allowance.cell;
    // The draft is one object used for every row of the builder, so these fields could otherwise
    // still hold the previous row's values.
    d.realWork.clear();
    d.weightedWork.clear();
    d.overtimeCopy.clear();
    return *code.values;
}

// Overwrites the row completely, so a used row may be passed in. The builder's draft, rules and
// caches change on every call, so one builder must not be used by two threads at once.
void DayRowBuilder::Build(const workResultUowt& result, DayResultRow& row)
{
    row.Clear();
    CopyRules(result, rules_);
    DayRowDraft& draft = *draft_;
    // 1. Identity, code values, stamps.
    const ScheduleTexts& schedule = SharedSchedule(result);
    const WorkCodeValues& code = FillIdentity(result, schedule, row);
    // The stamps are read before the allowance steps run; a step that replaces a stamp has to
    // change the text and the number together. The two mode flags exclude each other, and a
    // holiday code with neither apply mode 1 nor 2 sets neither of them, as do vacation and
    // business trip codes.
    DayInHand d{
        .row = draft,
        .code = code,
        .rules = rules_,
        .options = context_.options,
        .in = StampMinutes(draft.checkIn),
        .out = StampMinutes(draft.checkOut),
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
    // The state is kept as an enum beside the text, because step 12 needs to know what the day's
    // result is and should not have to read it back from a UI text.
    const DayResult dayResult = ApplyKindStep(d); // 11
    row.result = resultTexts_[static_cast<std::size_t>(dayResult)];
    DeriveWorkTimes(d, dayResult); // 12

    // The derived texts, held compactly.
    row.checkIn = draft.checkIn;
    row.checkOut = draft.checkOut;
    row.attend = draft.attend;
    row.leave = draft.leave;
    row.late = draft.late;
    row.earlyLeave = draft.earlyLeave;
    row.earlyWork = draft.earlyWork;
    row.extension = draft.extension;
    row.overtime = draft.overtime;
    row.night = draft.night;
    row.realWork = draft.realWork;
    row.weightedWork = draft.weightedWork;

    // 13. Terminals.
    row.inTerminal = Shared(result.in_terminal.view(), inTerminalMemo_).cell;
    row.outTerminal = Shared(result.out_terminal.view(), outTerminalMemo_).cell;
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
        // Night time is added whatever the kind of the day, while overtime and real work are split
        // by kind below.
        night += Minutes(row.night);
        const TimeCodeKind kind = KindOf(row.kind);
        // A business trip adds its times to the work sums, and is also counted as a trip day
        // further down. A vacation day adds no overtime or real work, just one to its count.
        if (kind == TimeCodeKind::Work || kind == TimeCodeKind::BusinessTrip) {
            workOvertime += Minutes(row.overtime);
            workReal += Minutes(row.realWork);
        } else if (kind == TimeCodeKind::Holiday) {
            holidayOvertime += Minutes(row.overtime);
            holidayReal += Minutes(row.realWork);
        }
        if (kind == TimeCodeKind::BusinessTrip)
            ++tripDays;
        else if (kind == TimeCodeKind::Vacation)
            ++vacationDays;
        else if (kind == TimeCodeKind::Holiday) {
            ++holidays;
            // A holiday counts as worked when its real work cell holds something other than the
            // no-time mark; the amount is not tested.
            if (!row.realWork.isEmpty() && !row.realWork.IsNoTime())
                ++workedHolidays;
        }
    }

    // TimeTextToMinutes of a cell, without making the text of a clock time.
    static int Minutes(const DayText& t)
    {
        int m = 0;
        if (t.ClockValue(m))
            return m;
        // The condition covers both tests: an empty cell and a no-time cell each give 0. What is
        // left is a text that is not a clock time, and that has to be parsed.
        return t.isEmpty() || t.IsNoTime() ? 0 : TimeTextToMinutes(t.text());
    }

    // The kind of a row, from its text; the last row's kind is usually the kind before.
    TimeCodeKind KindOf(const DayText& kind)
    {
        // The kind text is parsed again only when the cell differs from the one before, so a run
        // of equal kinds costs one parse.
        if (!(kind == lastKindCell))
            lastKind = day_rows::KindOfText(kind.text());
        lastKindCell = kind;
        return lastKind;
    }
    DayText lastKindCell;
    TimeCodeKind lastKind = TimeCodeKind::Other;
};

// The two labels that stand alone in a summary row, made once for all of them.
struct SummaryLabels {
    DayText workTime, workOvertime;
};

// Builds the row that closes a run by putting labels and bracketed sums into columns that hold
// times in a day row. It needs a real last row, so the run must not be empty.
DayResultRow SummaryRow(const DayResultRow& last, const SummarySums& s, const DayRowTexts& t,
                        const SummaryLabels& labels)
{
    auto bracket = [](const QString& v) { return QLatin1Char('[') + v + QLatin1Char(']'); };
    // Starting from the run's last day row keeps the user name, department code and the other
    // fields not changed below. The cleared day is what marks a summary row: FindDayRows and
    // ReplaceCorrectedDay recognize it by that.
    DayResultRow row = last;
    row.day.clear();
    row.userNumber = 0;
    row.deptName.clear();
    row.workName.clear();
    row.weightedWork.clear();
    row.inTerminal.clear();
    row.outTerminal.clear();
    row.attend = labels.workTime;
    // Overtime is taken off the real work, as it is shown on its own in earlyLeave: 540 minutes of
    // work with 60 of overtime show 480 here. The lower bound keeps a larger overtime sum from
    // giving a negative time.
    row.leave = bracket(MinutesToTimeText(std::max(0LL, s.workReal - s.workOvertime)));
    row.late = labels.workOvertime;
    row.earlyLeave = bracket(MinutesToTimeText(s.workOvertime));
    row.earlyWork = t.vacation + QLatin1Char(':') + bracket(QString::number(s.vacationDays));
    // Worked holidays over all holidays of the run: two worked out of five show as [2/5] after the
    // label.
    row.extension = t.workedHolidays + bracket(QString::number(s.workedHolidays) + QLatin1Char('/') +
                                               QString::number(s.holidays));
    row.overtime = t.businessTrip + QLatin1Char(':') + bracket(QString::number(s.tripDays));
    row.night = t.holidayWorkTime + QLatin1Char(':') + bracket(MinutesToTimeText(s.holidayReal));
    row.result = t.holidayOvertime + QLatin1Char(':') + bracket(MinutesToTimeText(s.holidayOvertime));
    row.realWork = t.nightWorkTime + QLatin1Char(':') + bracket(MinutesToTimeText(s.night));
    return row;
}

} // namespace

// A filter that is not set lets every user through; those that are set must all match exactly. An
// unknown user is compared as if the columns were empty. The filter index is also the column
// index, so both must keep the same order and length.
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

namespace {

// The day results a derivation reads, by index: their count, the key
// (user number and day) of each, and each record, read into a chunk's
// scratch record when it has to be decoded.
class ListSource {
public:
    // Null results are dropped here, so the indices count the remaining records and the other
    // methods need no test. Only pointers are kept: the list must outlive the source.
    explicit ListSource(const DayResultList& results)
    {
        records_.reserve(results.size());
        for (const auto& r : results)
            if (r)
                records_.push_back(r.get());
    }
    std::size_t Count() const { return records_.size(); }
    std::int32_t UserNumber(std::size_t i) const { return records_[i]->user_number; }
    bool DayIs(std::size_t i, std::string_view day) const { return records_[i]->day.view() == day; }
    const workResultUowt& Record(std::size_t i, workResultUowt&) const { return *records_[i]; }

private:
    std::vector<const workResultUowt*> records_;
};

class RecordsSource {
public:
    explicit RecordsSource(const DayResultRecords& records)
    {
        // The keys are read once, in order; each record is decoded later by its chunk.
        bytes_.reserve(records.size());
        keys_.reserve(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            bytes_.push_back(records.Bytes(i));
            // The key is decoded from the front of the record alone, so planning the rows needs no
            // full decode. This relies on user number and day standing first in the encoded
            // record.
            wire::ByteReader r(bytes_.back().first(kov_protocol::DayRecordKey::kSize));
            keys_.push_back(kov_protocol::DayRecordKey::Decode(r));
        }
    }
    std::size_t Count() const { return bytes_.size(); }
    std::int32_t UserNumber(std::size_t i) const { return keys_[i].user_number; }
    bool DayIs(std::size_t i, std::string_view day) const { return keys_[i].day.view() == day; }
    // The returned reference is the scratch record itself and holds until the next call with the
    // same scratch. Since the source is not changed, several chunks may call this at once, each
    // with its own scratch.
    const workResultUowt& Record(std::size_t i, workResultUowt& scratch) const
    {
        wire::ByteReader r(bytes_[i]);
        scratch = workResultUowt::Decode(r);
        return scratch;
    }

private:
    std::vector<std::span<const std::uint8_t>> bytes_;
    std::vector<kov_protocol::DayRecordKey> keys_;
};

// Works for both sources. Places are fixed in one sequential pass so that threads can write to
// separate rows without locks and the order does not depend on their timing. Results must come
// grouped by user: a user whose results are interrupted by another's gets a summary row for each
// stretch.
template <class Source>
DayRows Derive(const Source& source, const DayRowContext& context, DayReportKind kind, QStringView lastDay,
               const ColumnFilters& filters)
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
    std::vector<std::size_t> kept; // indices into the source
    std::vector<Summary> closing;
    std::size_t next = 0;
    bool inRun = false;
    std::size_t runFirst = 0;
    std::int32_t runUser = 0;
    // Takes the next free place for the summary; the row just before it is the run's last day row.
    // Outside a run it does nothing, so the call at the end adds no second summary after one made
    // on the last day.
    auto close = [&]() {
        if (inRun) {
            const std::size_t lastDayRow = next - 1;
            closing.push_back({next++, runFirst, lastDayRow});
        }
        inRun = false;
    };
    // The row index of each kept result. With last day 31 and results A 30, A 31, B 31, the day
    // rows get 0, 1 and 3, the summaries 2 and 4, and next ends at 5.
    std::vector<std::size_t> at;
    for (std::size_t index = 0; index < source.Count(); ++index) {
        const std::int32_t userNumber = source.UserNumber(index);
        if (!PassesFilters(context.references, userNumber, filters))
            continue;
        // The old run must close before the new user's row takes its place, or the summary would
        // land behind a row it does not sum.
        if (summaries && inRun && runUser != userNumber)
            close();
        kept.push_back(index);
        at.push_back(next++);
        if (summaries) {
            if (!inRun)
                runFirst = at.back();
            inRun = true;
            runUser = userNumber;
            if (last && source.DayIs(index, *last))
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
            // The flag outlives this call, so it is reset on failure too; left set, a later resize
            // would leave its rows unmade as well.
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
        // The stretch runs to the first day row of the next chunk, so a summary row between them
        // belongs to the earlier chunk. With day rows at 0, 1 and 3 of five rows, a chunk of the
        // first two results makes rows 0 to 2 and the next makes 3 and 4.
        const std::size_t from = begin == 0 ? 0 : at[begin];
        const std::size_t to = end == kept.size() ? next : at[end];
        for (std::size_t i = from; i < to; ++i)
            ::new (static_cast<void*>(&out.rows[i])) DayResultRow();
        // Made after the rows, so that an exception from here on finds the whole stretch
        // constructed. One builder for each chunk keeps the caches and the draft unshared.
        DayRowBuilder builder(context);
        workResultUowt scratch;
        for (std::size_t i = begin; i < end; ++i)
            builder.Build(source.Record(kept[i], scratch), out.rows[at[i]]);
    });

    // 3. The summary rows, from the completed day rows they sum.
    //    Each reads only its own user's rows, so they too are made in chunks.
    const SummaryLabels labels{context.texts.workTime, context.texts.workOvertime};
    constexpr std::size_t kMinSummaries = 256;
    platform::ForEachChunk(closing.size(), kMinSummaries,
                           [&](std::size_t, std::size_t begin, std::size_t end) {
                               for (std::size_t c = begin; c < end; ++c) {
                                   const Summary& s = closing[c];
                                   SummarySums sums;
                                   for (std::size_t i = s.first; i <= s.last; ++i)
                                       sums.Add(out.rows[i]);
                                   // The target was already constructed in step 2, so this is a
                                   // plain assignment. The rows from first to last hold day rows
                                   // alone, because a run ends where its summary is placed.
                                   out.rows[s.at] = SummaryRow(out.rows[s.last], sums, context.texts, labels);
                               }
                           });
    return out;
}

} // namespace

// The source is a temporary that lives until Derive returns, so it may point into the caller's
// results; they must not change meanwhile.
DayRows DeriveDayRows(const DayResultList& results, const DayRowContext& context, DayReportKind kind,
                      QStringView lastDay, const ColumnFilters& filters)
{
    return Derive(ListSource(results), context, kind, lastDay, filters);
}

DayRows DeriveDayRows(const DayResultRecords& results, const DayRowContext& context, DayReportKind kind,
                      QStringView lastDay, const ColumnFilters& filters)
{
    return Derive(RecordsSource(results), context, kind, lastDay, filters);
}

namespace {

// Where the rows of one user's day stand, and the user name they show.
struct DayRowsAt {
    std::size_t at = 0;
    std::size_t count = 0;
    QString userName;
};

// The day is compared in its shown form, with dashes, not as the record writes it. Summary rows
// have an empty day and are never matched. Gives the first stretch found, or nothing when the user
// has no row for that day.
template <class Rows>
std::optional<DayRowsAt> FindDayRows(const Rows& rows, std::int32_t userNumber, const QString& shownDay)
{
    const auto ofTheDay = [&](const DayResultRow& row) {
        return row.userNumber == userNumber && !row.day.isEmpty() && row.day.text() == shownDay;
    };
    const auto first = std::find_if(rows.begin(), rows.end(), ofTheDay);
    if (first == rows.end())
        return std::nullopt;
    // The rows of a day stand together.
    const auto last = std::find_if_not(first, rows.end(), ofTheDay);
    return DayRowsAt{static_cast<std::size_t>(first - rows.begin()), static_cast<std::size_t>(last - first),
                     first->userName.text()};
}

// Fresh rows take the user name already on show, whatever name they were built with. An empty
// fresh list just removes the day: two old rows replaced by none give a delta of -2.
template <class Rows>
CorrectedDayChange Replace(Rows& rows, const DayRowsAt& found, std::vector<DayResultRow> fresh)
{
    for (DayResultRow& row : fresh)
        row.userName = found.userName;
    const auto begin = rows.begin() + static_cast<std::ptrdiff_t>(found.at);
    rows.erase(begin, begin + static_cast<std::ptrdiff_t>(found.count));
    const int added = static_cast<int>(fresh.size());
    // The position is worked out again from the index, because the erase has made the earlier
    // iterator invalid.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(found.at), std::make_move_iterator(fresh.begin()),
                std::make_move_iterator(fresh.end()));
    return {.changed = true, .dayRowDelta = added - static_cast<int>(found.count)};
}

} // namespace

// Swaps in rows that are already derived and touches no summary row. When the day is not found,
// the rows stay as they are and the default change is returned.
CorrectedDayChange ReplaceDayRows(std::vector<DayResultRow>& rows, std::int32_t userNumber,
                                  const QString& shownDay, std::vector<DayResultRow> fresh)
{
    const std::optional<DayRowsAt> found = FindDayRows(rows, userNumber, shownDay);
    return found ? Replace(rows, *found, std::move(fresh)) : CorrectedDayChange{};
}

// The fresh rows are complete before the old ones are removed, so a failing derivation leaves the
// report untouched.
CorrectedDayChange ReplaceCorrectedDay(DayRowVector& rows, std::int32_t userNumber, const QString& shownDay,
                                       const DayResultList& corrected, const DayRowContext& context,
                                       DayReportKind kind)
{
    const std::optional<DayRowsAt> found = FindDayRows(rows, userNumber, shownDay);
    if (!found)
        return {};
    std::vector<DayResultRow> fresh;
    {
        DayRowBuilder builder(context);
        for (const auto& result : corrected) {
            if (!result || result->user_number != userNumber)
                continue;
            DayResultRow row;
            builder.Build(*result, row);
            // The corrected list may hold other days of the user; only after Build is the day
            // available in the form shownDay has.
            if (row.day.text() == shownDay)
                fresh.push_back(std::move(row));
        }
    }
    // The delta counts day rows only; a summary row erased below is not part of it.
    const CorrectedDayChange change = Replace(rows, *found, std::move(fresh));

    if (kind == DayReportKind::EachUserDistribute) {
        // The summary row after the day, and the user's rows back to the one before.
        const std::size_t at = found->at;
        // Starts at the replaced place itself: if no fresh row came in, that place may already
        // hold the summary. With rows d1, d2, summary and d2 removed, the search stops at 1, the
        // backward walk at 0, and d1 alone is summed.
        std::size_t summary = at;
        while (summary < rows.size() && !rows[summary].day.isEmpty())
            ++summary;
        std::size_t begin = at;
        while (begin > 0 && !rows[begin - 1].day.isEmpty())
            --begin;
        // Reaching the end of the rows means that no summary follows, and then nothing is done. A
        // summary beyond begin has at least one day row before it, which SummaryRow needs as its
        // last row.
        if (summary < rows.size() && summary > begin) {
            SummarySums sums;
            for (std::size_t i = begin; i < summary; ++i)
                sums.Add(rows[i]);
            const SummaryLabels labels{context.texts.workTime, context.texts.workOvertime};
            rows[summary] = SummaryRow(rows[summary - 1], sums, context.texts, labels);
        } else if (summary < rows.size()) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(summary)); // it summed nothing now
        }
    }
    return change;
}
