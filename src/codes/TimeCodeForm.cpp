/*
 * Converts a time code between its three shapes: the wkTimeCode record, the list row of text
 * cells, and the form the dialog edits. TimeCodeRowCells turns a record into a row,
 * TimeCodeFormFromRow turns a chosen row into a form, and BuildTimeCodeRecord turns the form into
 * a record. Record times are "HHMM", with a leading sign when a window falls on a neighbouring
 * day. The checks return the first problem found, or nothing, and keep no state. ValidateCodeInput
 * belongs before BuildTimeCodeRecord, because ToNarrow throws on text that has no CP949 form.
 */
#include "codes/TimeCodeForm.h"

#include "codes/CDlgTimeCodeIds.h"
#include "codes/TimeCodeDialogTraits.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <algorithm>

namespace kp = kov_protocol;

namespace {

using CDlgTimeCodeIds::kCodeEdit;
using CDlgTimeCodeIds::kNameEdit;

int Index(WindowSlot slot)
{
    return static_cast<int>(slot);
}

int Index(LimitSlot slot)
{
    return static_cast<int>(slot);
}

// The clamp guarantees exactly two characters, on which the fixed-width texts built from it rely:
// 7 gives "07", 120 gives "99".
std::string TwoDigits(int value)
{
    value = std::clamp(value, 0, 99);
    return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

// Tested before a text is cut by position, so that one byte is one character. The cast matters
// where char is signed: bytes from 0x80 up would be negative there and pass as less than 0x80.
bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString Latin(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Needs four bytes; the callers check the length first, since substr throws when its start lies
// beyond the end.
QString HhColonMm(std::string_view hhmm)
{
    return Latin(hhmm.substr(0, 2)) + QLatin1Char(':') + Latin(hhmm.substr(2, 2));
}

// Two decimal digits of a cell from `at`, when both are digits.
std::optional<int> DigitsAt(const QString& cell, qsizetype at)
{
    if (at + 2 > cell.size())
        return std::nullopt;
    const QChar a = cell[at];
    const QChar b = cell[at + 1];
    // QChar::isDigit also accepts the decimal digits of other scripts; the comparison with '9'
    // rejects those, so the subtraction below stays within 0 to 9.
    if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9')
        return std::nullopt;
    return (a.unicode() - '0') * 10 + (b.unicode() - '0');
}

std::optional<ClockTime> ParseHhColonMm(const QString& cell, qsizetype at)
{
    if (cell.size() != at + 5 || cell[at + 2] != QLatin1Char(':'))
        return std::nullopt;
    const auto h = DigitsAt(cell, at);
    const auto m = DigitsAt(cell, at + 3);
    if (!h || !m || *h > 23 || *m > 59)
        return std::nullopt;
    return ClockTime{*h, *m};
}

int MinutesOf(ClockTime t)
{
    return t.hour * 60 + t.minute;
}

bool IsSign(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('+');
}

// The first character of a text that has no CP949 form.
std::optional<QString> Unconvertible(const QString& text)
{
    // The converted text is thrown away; the call is made only for the exception, which carries
    // the character to report.
    try {
        ToNarrow(text);
    } catch (const TextConversionError& e) {
        return e.offending();
    }
    return std::nullopt;
}

long long Bytes(const QString& text)
{
    return static_cast<long long>(ToNarrow(text).size());
}

// The shown cell of a field kept as it is when its length is exactly `length`.
QString ExactCell(std::string_view text, std::size_t length)
{
    return text.size() == length && IsAscii(text) ? Latin(text) : QString();
}

// Appends cells 2 to 18 in the order of DayColumns. With workOvertime set, the last two limits are
// shown as stored, a four-digit number and a six-character text such as "045-00", because they are
// not times and a colon would garble them.
void AppendDayCells(ListRowText& cells, const kp::wkTimeCode& r, bool workOvertime)
{
    for (const auto* slot : {&r.work_start, &r.work_end, &r.in_from, &r.in_to, &r.out_from, &r.out_to})
        cells << OffsetTimeCell(slot->view());
    for (const auto* limit : {&r.early_min, &r.early_max, &r.early_deduction, &r.extension_min,
                              &r.extension_max, &r.extension_deduction, &r.overtime_min})
        cells << DurationCell(limit->view());
    if (workOvertime) {
        cells << ExactCell(r.overtime_max.view(), 4) << ExactCell(r.overtime_deduction.view(), 6);
    } else {
        cells << DurationCell(r.overtime_max.view()) << DurationCell(r.overtime_deduction.view());
    }
    const auto meals = MealCells(r.meal_deductions.view());
    cells << meals[0] << meals[1];
}

void WriteWindows(kp::wkTimeCode& r, const TimeCodeForm& f)
{
    auto text = [&](WindowSlot slot) {
        return OffsetTimeText(slot, f.windows[Index(slot)], f.dayOffsets[Index(slot)]);
    };
    r.work_start = text(WindowSlot::WorkStart);
    r.work_end = text(WindowSlot::WorkEnd);
    r.in_from = text(WindowSlot::InFrom);
    r.in_to = text(WindowSlot::InTo);
    r.out_from = text(WindowSlot::OutFrom);
    r.out_to = text(WindowSlot::OutTo);
}

void WriteEarlyAndExtension(kp::wkTimeCode& r, const TimeCodeForm& f)
{
    auto text = [&](LimitSlot slot) { return DurationText(f.limits[Index(slot)]); };
    r.early_min = text(LimitSlot::EarlyMin);
    r.early_max = text(LimitSlot::EarlyMax);
    r.early_deduction = text(LimitSlot::EarlyDeduction);
    r.extension_min = text(LimitSlot::ExtensionMin);
    r.extension_max = text(LimitSlot::ExtensionMax);
    r.extension_deduction = text(LimitSlot::ExtensionDeduction);
}

void WriteOvertimePickers(kp::wkTimeCode& r, const TimeCodeForm& f)
{
    r.overtime_min = DurationText(f.limits[Index(LimitSlot::OvertimeMin)]);
    r.overtime_max = DurationText(f.limits[Index(LimitSlot::OvertimeMax)]);
    r.overtime_deduction = DurationText(f.limits[Index(LimitSlot::OvertimeDeduction)]);
}

// The filler of the kinds without day windows: "0000" everywhere but the
// two maxima, which stay empty.
void WriteFiller(kp::wkTimeCode& r)
{
    const std::string zero = "0000";
    for (auto* slot : {&r.work_start, &r.work_end, &r.in_from, &r.in_to, &r.out_from, &r.out_to})
        *slot = zero;
    for (auto* limit : {&r.early_min, &r.early_deduction, &r.extension_min, &r.extension_deduction,
                        &r.overtime_min, &r.overtime_max})
        *limit = zero;
    r.overtime_deduction = zero;
}

// Minute of the slot relative to the code's own day.
int SlotMinutes(const TimeCodeForm& f, WindowSlot slot)
{
    // The sign is taken from OffsetTimeText, so the order check and the written record agree on
    // which way a slot moves. A check-in start of 23:00 on the day before gives -1440 + 1380 =
    // -60, and a work end of 02:00 on the next day gives 1440 + 120 = 1560. Without a sign the
    // first character is a digit and the shift is 0.
    const int i = Index(slot);
    const char sign = OffsetTimeText(slot, f.windows[i], f.dayOffsets[i]).front();
    const int shift = sign == '-' ? -1 : sign == '+' ? 1 : 0;
    return shift * 24 * 60 + MinutesOf(f.windows[i]);
}

const kp::wkTimeCode* FindCode(std::string_view code, const TimeCodeRecords& records)
{
    for (const auto& r : records)
        if (r && r->code.view() == code)
            return r.get();
    return nullptr;
}

} // namespace

ClockTime& Window(TimeCodeForm& form, WindowSlot slot)
{
    return form.windows[Index(slot)];
}

ClockTime& Limit(TimeCodeForm& form, LimitSlot slot)
{
    return form.limits[Index(slot)];
}

TimeCodeForm InitialTimeCodeForm()
{
    TimeCodeForm f;
    // The maxima start at the end of the day because CheckTimeCodeTimes refuses a minimum or
    // deduction above its maximum; with 00:00 there, any other minimum would be refused.
    for (LimitSlot slot : {LimitSlot::EarlyMax, LimitSlot::ExtensionMax, LimitSlot::OvertimeMax})
        Limit(f, slot) = ClockTime{23, 59};
    return f;
}

std::string OffsetTimeText(WindowSlot slot, ClockTime time, bool dayOffset)
{
    std::string text = DurationText(time);
    // The slot, not the caller, decides the direction: InFrom can only move to the day before
    // ("-2330"), the other slots to the next day ("+0200"). The work start defines the code's own
    // day, so its flag is ignored.
    if (dayOffset && slot != WindowSlot::WorkStart)
        text.insert(text.begin(), slot == WindowSlot::InFrom ? '-' : '+');
    return text;
}

std::string DurationText(ClockTime time)
{
    return TwoDigits(time.hour) + TwoDigits(time.minute);
}

// Two minute counts side by side, not a time: 30 and 5 give "3005".
std::string MealText(int minutesAtCheckIn, int minutesAtCheckOut)
{
    return TwoDigits(minutesAtCheckIn) + TwoDigits(minutesAtCheckOut);
}

int ClampWorkOvertimeMaximum(long long number)
{
    return static_cast<int>(std::clamp(number, 0LL, 9999LL));
}

std::string WorkOvertimeMaximumText(int number)
{
    const int n = ClampWorkOvertimeMaximum(number);
    std::string text(4, '0');
    // Filled from the right, one decimal digit a step: 45 puts '5' at index 3 and '4' at index 2,
    // and the rest stays zero, giving "0045".
    for (int i = 3, v = n; i >= 0; --i, v /= 10)
        text[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 10);
    return text;
}

std::string WorkOvertimeDeductionText(const QString& text)
{
    // The digits themselves, so a long number cannot overflow: leading zeros
    // dropped, then padded to three.
    std::string digits;
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            break;
        if (!(digits.empty() && c == QLatin1Char('0')))
            digits += static_cast<char>(c.unicode());
    }
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    // "45" and "045-00" both give "045-00", as reading stops at the first character that is not a
    // digit, and an empty text gives "000-00". The cut makes the length exactly six, which
    // ExactCell demands when the value is shown.
    return (digits + "-00").substr(0, 6);
}

QString OffsetTimeCell(std::string_view text)
{
    if (!IsAscii(text))
        return {};
    if (text.size() == 4)
        return HhColonMm(text);
    if (text.size() == 5)
        return Latin(text.substr(0, 1)) + HhColonMm(text.substr(1));
    return {};
}

QString DurationCell(std::string_view text)
{
    return text.size() == 4 && IsAscii(text) ? HhColonMm(text) : QString();
}

std::array<QString, 2> MealCells(std::string_view text)
{
    if (text.size() != 4 || !IsAscii(text))
        return {};
    return {Latin(text.substr(0, 2)), Latin(text.substr(2, 2))};
}

// Asking with Other gives false even for a record that itself maps to Other, since no dialog lists
// such records.
bool IsShownInDialog(const kp::wkTimeCode& record, TimeCodeKind kind)
{
    return kind != TimeCodeKind::Other && TimeCodeKindOf(record.kind.view()) == kind;
}

// TimeCodeFormFromRow reads these cells back by number, so a change in order must be made in both.
// The mode is written twice, as display text and as a bare number (cell 20 for a holiday, 6 for a
// trip), because the text depends on the language and is not read back.
ListRowText TimeCodeRowCells(const kp::wkTimeCode& r, TimeCodeKind kind)
{
    ListRowText cells{ToWide(r.code.view()), ToWide(r.name.view())};
    switch (kind) {
    case TimeCodeKind::Work:
        AppendDayCells(cells, r, true);
        break;
    case TimeCodeKind::Holiday:
        AppendDayCells(cells, r, false);
        cells << LoadUiText(ApplyModeCellKey(kind, r.apply_mode)) << QString::number(r.apply_mode);
        break;
    case TimeCodeKind::BusinessTrip:
        cells << DurationCell(r.overtime_min.view()) << DurationCell(r.overtime_max.view())
              << DurationCell(r.overtime_deduction.view()) << LoadUiText(ApplyModeCellKey(kind, r.apply_mode))
              << QString::number(r.apply_mode);
        break;
    case TimeCodeKind::Vacation:
    case TimeCodeKind::Other:
        break;
    }
    return cells;
}

// Both signs give the same true flag, as the direction follows from the slot when the time is
// written again. "+02:00" gives 02:00 with the flag; an empty cell or "25:00" gives the carried
// time without it.
OffsetCell ParseOffsetTime(const QString& cell, ClockTime carried)
{
    if (const auto t = ParseHhColonMm(cell, 0))
        return {*t, false};
    if (!cell.isEmpty() && IsSign(cell[0]))
        if (const auto t = ParseHhColonMm(cell, 1))
            return {*t, true};
    return {carried, false};
}

int ParseMealCell(const QString& cell)
{
    return static_cast<int>(std::min(LeadingNumber(cell.left(2)), 59LL));
}

TimeCodeForm TimeCodeFormFromRow(const ListRowText& cells, TimeCodeKind kind, const TimeCodeForm& current,
                                 ClockTime carried)
{
    // Starting from the current form keeps the values that this kind's row does not supply, such
    // as the day windows for a business trip.
    TimeCodeForm f = current;
    f.code = cells.value(0);
    f.name = cells.value(1);
    // One time serves the pickers of the row in turn: a cell that does not
    // read leaves its picker with the time of the picker before it.
    auto take = [&](int cell) {
        // The calls must therefore follow the order of the row. With "09:00" in cell 2 and an
        // empty cell 3, the work end also becomes 09:00.
        const OffsetCell parsed = ParseOffsetTime(cells.value(cell), carried);
        carried = parsed.time;
        return parsed;
    };
    if (kind == TimeCodeKind::Work || kind == TimeCodeKind::Holiday) {
        for (int i = 0; i < kWindowSlotCount; ++i) {
            const OffsetCell parsed = take(2 + i);
            f.windows[i] = parsed.time;
            f.dayOffsets[i] = i != Index(WindowSlot::WorkStart) && parsed.dayOffset;
        }
        // The work kind stops after the overtime minimum: its cells 15 and 16 hold a number and a
        // text, which would not read as times and would only repeat the carried one.
        const int pickers = kind == TimeCodeKind::Work ? 7 : kLimitSlotCount;
        for (int i = 0; i < pickers; ++i)
            f.limits[i] = take(8 + i).time;
        if (kind == TimeCodeKind::Work) {
            f.overtimeMaximumNumber = ClampWorkOvertimeMaximum(LeadingNumber(cells.value(15)));
            // Only the part before the dash is kept, padded to three digits: "045-00" becomes
            // "045", which WorkOvertimeDeductionText turns into "045-00" again.
            f.overtimeDeductionText = QStringLiteral("%1").arg(
                std::min(LeadingNumber(cells.value(16).left(3)), 999LL), 3, 10, QLatin1Char('0'));
        }
        f.mealAtCheckIn = ParseMealCell(cells.value(17));
        f.mealAtCheckOut = ParseMealCell(cells.value(18));
        if (kind == TimeCodeKind::Holiday)
            f.applyMode = ApplyModeItem(kind, static_cast<std::int32_t>(cells.value(20).toInt()));
    } else if (kind == TimeCodeKind::BusinessTrip) {
        for (int i = 0; i < 3; ++i)
            f.limits[Index(LimitSlot::OvertimeMin) + i] = take(2 + i).time;
        f.applyMode = ApplyModeItem(kind, static_cast<std::int32_t>(cells.value(6).toInt()));
    }
    return f;
}

// Expects a code and name that passed ValidateCodeInput. Fields that a kind does not set keep the
// value of a fresh record.
kp::wkTimeCode BuildTimeCodeRecord(const TimeCodeForm& f, TimeCodeKind kind)
{
    kp::wkTimeCode r;
    r.code = ToNarrow(f.code);
    r.name = ToNarrow(f.name);
    r.kind = TimeCodeKindText(kind);
    switch (kind) {
    case TimeCodeKind::Work:
        WriteWindows(r, f);
        WriteEarlyAndExtension(r, f);
        r.overtime_min = DurationText(f.limits[Index(LimitSlot::OvertimeMin)]);
        r.overtime_max = WorkOvertimeMaximumText(f.overtimeMaximumNumber);
        r.overtime_deduction = WorkOvertimeDeductionText(f.overtimeDeductionText);
        r.meal_deductions = MealText(f.mealAtCheckIn, f.mealAtCheckOut);
        break;
    case TimeCodeKind::Holiday:
        WriteWindows(r, f);
        WriteEarlyAndExtension(r, f);
        WriteOvertimePickers(r, f);
        r.meal_deductions = MealText(f.mealAtCheckIn, f.mealAtCheckOut);
        r.apply_mode = ApplyModeItem(kind, f.applyMode);
        break;
    case TimeCodeKind::Vacation:
        WriteFiller(r);
        r.meal_deductions = "0000";
        break;
    case TimeCodeKind::BusinessTrip:
        WriteFiller(r);
        r.apply_mode = ApplyModeItem(kind, f.applyMode);
        // Overwrites three of the zeros from WriteFiller, so it has to come after it. Under
        // "ignore" the zeros stay, whatever the pickers show.
        if (r.apply_mode == TimeCodeApplyMode::Apply1)
            WriteOvertimePickers(r, f);
        break;
    case TimeCodeKind::Other:
        break;
    }
    return r;
}

// The order within each field matters: Bytes converts the text and would throw on a character
// without a CP949 form, so Unconvertible runs first. Limits count CP949 bytes, not characters, so
// a Hangul syllable takes two; a length equal to the limit passes.
std::optional<FormError> ValidateCodeInput(const QString& code, const QString& name)
{
    const long long codeLimit = kTimeCodeBytes;
    const long long nameLimit = kTimeCodeNameBytes;
    if (code.isEmpty())
        return FormError{"IDS_S_INPUT_WORK_CODE", {}, kCodeEdit};
    if (const auto character = Unconvertible(code))
        return FormError{"IDS_S_TEXT_NOT_CP949", {}, kCodeEdit, *character};
    if (Bytes(code) > codeLimit)
        return FormError{"IDS_S_DIGIT_WORK_CODE", {codeLimit, Bytes(code)}, kCodeEdit};
    if (name.isEmpty())
        return FormError{"IDS_S_INPUT_WORK_NAME", {}, kNameEdit};
    if (const auto character = Unconvertible(name))
        return FormError{"IDS_S_TEXT_NOT_CP949", {}, kNameEdit, *character};
    if (Bytes(name) > nameLimit)
        return FormError{"IDS_S_DIGIT_WORK_NAME", {nameLimit, Bytes(name)}, kNameEdit};
    return std::nullopt;
}

std::optional<FormError> CheckTimeCodeTimes(const TimeCodeForm& f, TimeCodeKind kind)
{
    const TimeCodeControls& ids = TimeCodeDialogTraitsOf(kind).controls;
    if (TimeCodeGroupStateOf(kind, TimeCodeGroup::WorkDay, f.applyMode).enabled) {
        const std::pair<WindowSlot, WindowSlot> windows[] = {{WindowSlot::WorkStart, WindowSlot::WorkEnd},
                                                             {WindowSlot::InFrom, WindowSlot::InTo},
                                                             {WindowSlot::OutFrom, WindowSlot::OutTo}};
        // Both ends are compared in minutes from the code's own day. Work from 22:00 to 06:00
        // fails without the next-day box (360 < 1320) and passes with it (1800). Equal ends pass,
        // and the error points at the end picker.
        for (const auto& [from, to] : windows)
            if (SlotMinutes(f, to) < SlotMinutes(f, from))
                return FormError{"IDS_S_TIME_WINDOW_ORDER", {}, ids.windowPickers[Index(to)]};
    }
    std::vector<LimitSlot> rows;
    if (TimeCodeGroupStateOf(kind, TimeCodeGroup::WorkDay, f.applyMode).enabled)
        rows = {LimitSlot::EarlyMin, LimitSlot::ExtensionMin};
    const TimeCodeGroupState overtime = TimeCodeGroupStateOf(kind, TimeCodeGroup::Overtime, f.applyMode);
    // The business trip writes its overtime row only under "apply".
    const bool overtimeWritten =
        kind != TimeCodeKind::BusinessTrip || ApplyModeItem(kind, f.applyMode) == TimeCodeApplyMode::Apply1;
    // The work-time dialog's hidden row drops out here; its maximum is kept as a plain number, so
    // comparing the limit slots would mean nothing.
    if (overtime.shown && overtime.enabled && overtimeWritten)
        rows.push_back(LimitSlot::OvertimeMin);
    // Relies on each minimum being followed in LimitSlot by its maximum and then its deduction. A
    // minimum of 01:00 with a maximum of 00:30 is refused (60 > 30); equal values pass.
    for (LimitSlot min : rows) {
        const int i = Index(min);
        const int maximum = MinutesOf(f.limits[i + 1]);
        if (MinutesOf(f.limits[i]) > maximum)
            return FormError{"IDS_S_LIMIT_MIN_ABOVE_MAX", {}, ids.limitControls[i]};
        if (MinutesOf(f.limits[i + 2]) > maximum)
            return FormError{"IDS_S_DEDUCTION_ABOVE_MAX", {}, ids.limitControls[i + 2]};
    }
    return std::nullopt;
}

// Takes no kind, so a code held by a record of any kind in the list blocks the add.
std::optional<FormError> CheckCodeFreeForAdd(std::string_view code, const TimeCodeRecords& records)
{
    if (FindCode(code, records))
        return FormError{"IDS_DUPULICATE_USER_ID", {}, kCodeEdit};
    return std::nullopt;
}

// A code that is not in the list passes; the one case refused is a code that belongs to another
// dialog's kind.
std::optional<FormError> CheckCodeForUpdate(std::string_view code, const TimeCodeRecords& records,
                                            TimeCodeKind kind)
{
    for (const auto& r : records)
        if (r && r->code.view() == code && !IsShownInDialog(*r, kind))
            return FormError{"IDS_S_WORK_CODE_OTHER_KIND", {}, kCodeEdit};
    return std::nullopt;
}

// Only the work-time traits set the flag, so the other kinds pass at once. One default code in the
// selection refuses the whole deletion, and control ID 0 says that no edit is to blame.
std::optional<FormError> CheckCodesDeletable(const std::vector<std::string>& codes, TimeCodeKind kind)
{
    if (!TimeCodeDialogTraitsOf(kind).refusesDefaultCodeDelete)
        return std::nullopt;
    if (std::find(codes.begin(), codes.end(), kDefaultTimeCode) != codes.end())
        return FormError{"IDS_S_CAN_NOT_DELETE_DEFAULT_TIME", {}, 0};
    return std::nullopt;
}
