/*
 * Judges a day's two punches against their windows and the work times, and turns the days that
 * meet the chosen condition into report rows. SearchConditions requests the results,
 * DeriveConditionRows filters them by user, and ConditionRow works out a check-in and a check-out
 * state, from which ConditionResult decides whether the day is listed and with what text.
 * ConditionCellText and ConditionCellMark later serve the list from the finished row. Stamps are
 * compared as text, so they must be digits in one layout, the date first and hour and minute at
 * positions 8 to 11.
 */
#include "reports/day/ConditionRows.h"

#include "reports/day/TimeArithmetic.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <stdexcept>

namespace {

// Whether a punch counts as missing: no stamp, a time of "0000", or a
// stamp outside its window.
bool Missing(std::string_view stamp, std::string_view from, std::string_view to)
{
    // Tested first, as an empty stamp has no time to look at and would sort before any window.
    if (stamp.empty())
        return true;
    if (stamp.size() >= 12 && stamp.substr(8, 4) == "0000")
        return true;
    // Both ends belong to the window: with 08:00 to 10:00, a punch at 10:00 counts and one at
    // 10:01 is missing.
    return stamp < from || stamp > to;
}

// "%.02s:%.02s" of a stamp's hour and minute; empty for an empty stamp.
QString ClockOf(std::string_view stamp)
{
    if (stamp.empty())
        return QString();
    // The check on the position keeps substr from throwing on a short stamp; a part that is not
    // there becomes empty. With 0930 at positions 8 to 11 the result is "09:30".
    const auto part = [&](std::size_t at) {
        return at < stamp.size() ? ToWide(stamp.substr(at, 2)) : QString();
    };
    return part(8) + u':' + part(10);
}

// A row's field as a text, whatever the row holds it in.
template <class Field> QString Text(const Field& field)
{
    return QString(field);
}

} // namespace

// The first checked flag wins, in the order of the parameters. With none checked the previous mode
// is returned, so a caller always has a valid one.
ConditionMode ConditionModeOf(bool late, bool earlyLeave, bool absence, bool missingPunch,
                              ConditionMode previous)
{
    if (late)
        return ConditionMode::Late;
    if (earlyLeave)
        return ConditionMode::EarlyLeave;
    if (absence)
        return ConditionMode::Absence;
    if (missingPunch)
        return ConditionMode::MissingPunch;
    return previous;
}

CheckInState CheckInStateOf(const kov_protocol::workResultUowt& result)
{
    const std::string_view in = result.check_in.view();
    if (Missing(in, result.in_from.view(), result.in_to.view()))
        return CheckInState::Missing;
    // Strictly later than the start is late: for a start of 09:00, a punch at 09:00 is on time and
    // one at 09:01 is late. The window was checked before, so a stamp outside it is Missing and
    // never Late.
    return result.work_start.view() < in ? CheckInState::Late : CheckInState::OnTime;
}

CheckOutState CheckOutStateOf(const kov_protocol::workResultUowt& result)
{
    const std::string_view out = result.check_out.view();
    if (Missing(out, result.out_from.view(), result.out_to.view()))
        return CheckOutState::Missing;
    // Leaving exactly at the end is normal: for an end of 18:00, 18:00 is Normal and 17:59 is
    // EarlyLeave.
    return result.work_end.view() <= out ? CheckOutState::Normal : CheckOutState::EarlyLeave;
}

// The comma texts are appended directly to a check-in text, so any separator has to be part of
// them. The plain texts are also what ConditionCellMark searches for in the result.
ConditionTexts ConditionTexts::Load()
{
    ConditionTexts t;
    t.late = LoadUiText("IDS_S_LATE");
    t.early = LoadUiText("IDS_S_EARLY");
    t.absence = LoadUiText("IDS_S_ABSENCE");
    t.noRecord = LoadUiText("IDS_S_NO_RECODE");
    t.attend = LoadUiText("IDS_S_ATTEND");
    t.commaLeave = LoadUiText("IDS_S_COMMA_LEAVE");
    t.commaEarly = LoadUiText("IDS_S_COMMA_EARLY");
    t.commaNoRecord = LoadUiText("IDS_S_COMMA_NO_RECODE");
    return t;
}

// Gives the result text, or nothing when the day does not meet the mode. The modes overlap: a late
// check-in with a missing check-out is listed under Late and under MissingPunch, with the same
// text, late followed by the comma text for no record.
std::optional<QString> ConditionResult(ConditionMode mode, CheckInState in, CheckOutState out,
                                       const ConditionTexts& t)
{
    const QString& first = in == CheckInState::Late     ? t.late
                           : in == CheckInState::OnTime ? t.attend
                                                        : t.noRecord;
    const QString& second = out == CheckOutState::Normal       ? t.commaLeave
                            : out == CheckOutState::EarlyLeave ? t.commaEarly
                                                               : t.commaNoRecord;
    bool listed = false;
    switch (mode) {
    case ConditionMode::Late:
        listed = in == CheckInState::Late;
        break;
    case ConditionMode::EarlyLeave:
        listed = out == CheckOutState::EarlyLeave;
        break;
    case ConditionMode::Absence:
        // Both punches have to be missing, and the day then gets the single absence text in place
        // of the two-part one.
        if (in == CheckInState::Missing && out == CheckOutState::Missing)
            return t.absence;
        break;
    case ConditionMode::MissingPunch:
        // True when exactly one punch is missing. A day without either punch belongs to Absence
        // and is left out here.
        listed = (in == CheckInState::Missing) != (out == CheckOutState::Missing);
        break;
    }
    if (!listed)
        return std::nullopt;
    return first + second;
}

// Builds the row for one result, or nothing if the work code is of another kind than "10" or the
// day does not meet the mode. Both the search and the correction of a day come through here, so
// they judge a day by the same rules.
std::optional<DayResultRow> ConditionRow(const kov_protocol::workResultUowt& result,
                                         const DayRowReferences& references, const ConditionTexts& texts,
                                         ConditionMode mode)
{
    const WorkCodeValues& code = references.WorkCodeTimes(result.work_code.view());
    if (code.kindText != QLatin1String("10"))
        return std::nullopt;
    const CheckInState in = CheckInStateOf(result);
    const CheckOutState out = CheckOutStateOf(result);
    const std::optional<QString> text = ConditionResult(mode, in, out, texts);
    if (!text)
        return std::nullopt;

    DayResultRow row;
    row.day = FormatDateText(ToWide(result.day.view()));
    row.userNumber = result.user_number;
    // A user who is not in the list still gets a row: names and department stay as constructed,
    // and the number identifies it.
    if (const UserValues* user = references.User(result.user_number)) {
        row.userName = user->name;
        row.deptCode = user->deptCode;
        row.deptName = user->deptName;
    }
    row.workCode = ToWide(result.work_code.view());
    row.workName = code.name;
    row.kind = code.kindText;
    // A stamp outside its window is Missing as well, so the cell shows the no-time text and not
    // the time punched.
    row.checkIn = in == CheckInState::Missing ? NoTimeText() : ClockOf(result.check_in.view());
    row.checkOut = out == CheckOutState::Missing ? NoTimeText() : ClockOf(result.check_out.view());
    row.workStart = ClockOf(result.work_start.view());
    row.workEnd = ClockOf(result.work_end.view());
    // The window limits are kept as raw stamps, unlike the clock texts above.
    row.inFrom = ToWide(result.in_from.view());
    row.inTo = ToWide(result.in_to.view());
    row.outFrom = ToWide(result.out_from.view());
    row.outTo = ToWide(result.out_to.view());
    row.result = *text;
    row.remark = ToWide(result.remark.view());
    return row;
}

std::vector<DayResultRow> DeriveConditionRows(const DayResultList& results,
                                              const DayRowReferences& references, const ConditionTexts& texts,
                                              ConditionMode mode, const ColumnFilters& filters)
{
    std::vector<DayResultRow> rows;
    for (const auto& result : results) {
        // Null entries are skipped, and the filters go first because they need just the user
        // number, which saves building a row that would be dropped. The rows keep the order of the
        // results.
        if (!result || !PassesFilters(references, result->user_number, filters))
            continue;
        if (auto row = ConditionRow(*result, references, texts, mode))
            rows.push_back(std::move(*row));
    }
    return rows;
}

QString ConditionCellText(const DayResultRow& row, int column)
{
    switch (column) {
    case kConditionDay:
        return Text(row.day);
    case kConditionUserNumber:
        return QString::number(row.userNumber);
    case kConditionName:
        return Text(row.userName);
    case kConditionDept:
        return Text(row.deptName);
    case kConditionWorkName:
        return Text(row.workName);
    case kConditionWorkTime:
        // Joins the two clock texts, for example "09:00~18:00".
        return Text(row.workStart) + u'~' + Text(row.workEnd);
    case kConditionCheckIn:
        return Text(row.checkIn);
    case kConditionCheckOut:
        return Text(row.checkOut);
    case kConditionResult:
        return Text(row.result);
    case kConditionRemark:
        return Text(row.remark);
    default:
        return QString();
    }
}

// Works from the texts in the row, not from the punch states. Clock texts with two digits each
// sort like times within a day: "09:05" after a start of "09:00" is red, "09:00" is not. The
// no-time text is ruled out first, as it is no time to compare.
ConditionMark ConditionCellMark(const DayResultRow& row, int column, const ConditionTexts& texts)
{
    switch (column) {
    case kConditionCheckIn: {
        const QString in = Text(row.checkIn);
        return !IsNoTime(in) && in > Text(row.workStart) ? ConditionMark::WhiteOnRed : ConditionMark::None;
    }
    case kConditionCheckOut: {
        const QString out = Text(row.checkOut);
        return !IsNoTime(out) && out < Text(row.workEnd) ? ConditionMark::WhiteOnRed : ConditionMark::None;
    }
    case kConditionResult: {
        const QString result = Text(row.result);
        const auto contains = [&](const QString& text) {
            // An empty search text is contained in any result, so a text that failed to load would
            // otherwise mark every row.
            return !text.isEmpty() && result.contains(text, Qt::CaseInsensitive);
        };
        // Red is decided before blue: a result that holds both the late and the no-record text
        // turns red, and blue is left for those with a missing punch and none of these three.
        if (contains(texts.late) || contains(texts.early) || contains(texts.absence))
            return ConditionMark::WhiteOnRed;
        return contains(texts.noRecord) ? ConditionMark::WhiteOnBlue : ConditionMark::None;
    }
    default:
        return ConditionMark::None;
    }
}

// succeeded is set once the rows are complete, so a caller can tell an empty list, which is a good
// search without matches, from a failed one. A standard exception ends here as an error box and a
// failed outcome, and does not reach the dialog.
ConditionSearchOutcome SearchConditions(const ConditionSearchInput& input)
{
    ConditionSearchOutcome outcome;
    try {
        if (!RequestDayResults(input.firstDay, input.lastDay, 0, input.departmentSet, input.users,
                               outcome.results)) {
            // Results may have been filled in part before the request failed; they are dropped so
            // that a failed outcome carries none.
            outcome.results.clear();
            return outcome;
        }
        const DayRowReferences references(input.users, input.departments, input.codes);
        outcome.rows = DeriveConditionRows(outcome.results, references, ConditionTexts::Load(), input.mode,
                                           input.filters);
    } catch (const std::exception& e) {
        // The exception can come after the request, so results and rows are both emptied before
        // the message is shown.
        outcome.results.clear();
        outcome.rows.clear();
        ShowErrorBox(ExceptionText(e));
        return outcome;
    }
    outcome.succeeded = true;
    return outcome;
}
