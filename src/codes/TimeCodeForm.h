#pragma once

#include "codes/TimeCodeVocabulary.h"
#include "organisation/ListRowText.h"
#include "platform/interaction/FormError.h"
#include "protocol/records/wkTimeCode.h"

#include <boost/shared_ptr.hpp>

#include <QString>

#include <array>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The form that the four time-code dialogs share, without its widgets: the
// texts a record's fields are written in, the list cells they are shown in,
// reading a row back into the form, and the checks before a record is sent.

// The server's default time code; the work-time dialog never deletes it.
inline constexpr const char* kDefaultTimeCode = "00000000";
inline constexpr std::size_t kTimeCodeBytes = 8;
inline constexpr std::size_t kTimeCodeNameBytes = 128;

using TimeCodeRecords = std::list<boost::shared_ptr<kov_protocol::wkTimeCode>>;

// The hour and minute of a time picker; its date is never read.
struct ClockTime {
    int hour = 0;
    int minute = 0;

    bool operator==(const ClockTime&) const = default;
};

// The six day-window slots, in the order of the record and of the list.
enum class WindowSlot : int { WorkStart, WorkEnd, InFrom, InTo, OutFrom, OutTo };
inline constexpr int kWindowSlotCount = 6;

// The nine limits, in the order of the record and of the list.
enum class LimitSlot : int {
    EarlyMin,
    EarlyMax,
    EarlyDeduction,
    ExtensionMin,
    ExtensionMax,
    ExtensionDeduction,
    OvertimeMin,
    OvertimeMax,
    OvertimeDeduction,
};
inline constexpr int kLimitSlotCount = 9;

// What a dialog's controls hold. The work-time dialog keeps its hidden
// overtime maximum and deduction in the number and text below; every other
// dialog reads all nine limits from pickers.
struct TimeCodeForm {
    QString code;
    QString name;
    std::array<ClockTime, kWindowSlotCount> windows{};
    // The day-offset box beside each slot (the work start has none).
    std::array<bool, kWindowSlotCount> dayOffsets{};
    std::array<ClockTime, kLimitSlotCount> limits{};
    int mealAtCheckIn = 0; // minutes
    int mealAtCheckOut = 0;
    int overtimeMaximumNumber = 9999;                    // work-time: edit 1022
    QString overtimeDeductionText = QStringLiteral("0"); // work-time: edit 1025
    int applyMode = 0;                                   // the apply-mode combo's item

    bool operator==(const TimeCodeForm&) const = default;
};

ClockTime& Window(TimeCodeForm& form, WindowSlot slot);
ClockTime& Limit(TimeCodeForm& form, LimitSlot slot);

// The form as a dialog opens it and as clearing leaves it: every time 00:00,
// the maxima 23:59, the work-time overtime maximum 9999 and deduction "0",
// no day offset, empty code and name. Clearing keeps the combo's item:
// callers copy applyMode over.
TimeCodeForm InitialTimeCodeForm();

// Form to record texts.

// "HHMM", or with the slot's sign in front when its day-offset box is
// checked: '-' for the check-in window from, '+' for the later slots. The
// work start never has one.
std::string OffsetTimeText(WindowSlot slot, ClockTime time, bool dayOffset);
// "HHMM" of a duration.
std::string DurationText(ClockTime time);
// "MMmm": the minutes deducted at check-in, then at check-out.
std::string MealText(int minutesAtCheckIn, int minutesAtCheckOut);
// The work-time overtime maximum: four digits of a number from 0 to 9999.
std::string WorkOvertimeMaximumText(int number);
int ClampWorkOvertimeMaximum(long long number);
// The work-time overtime deduction: the text's leading digits as "%.03d-00",
// cut at six characters (5 gives "005-00", 1234 gives "1234-0").
std::string WorkOvertimeDeductionText(const QString& text);

// Record texts to list cells.

// "HHMM" shows as "HH:MM", a sign and "HHMM" as the sign then "HH:MM";
// anything else is an empty cell.
QString OffsetTimeCell(std::string_view text);
// Exactly four characters "HHMM" show as "HH:MM", else an empty cell.
QString DurationCell(std::string_view text);
// Exactly four characters "MMmm" fill two cells "MM" and "mm", else both empty.
std::array<QString, 2> MealCells(std::string_view text);

// Whether a record belongs to the dialog of `kind` (its kind text exactly).
bool IsShownInDialog(const kov_protocol::wkTimeCode& record, TimeCodeKind kind);

// The cells of a record's row in the dialog of `kind`, one per column of the
// dialog (TimeCodeDialogTraits). The holiday and business-trip rows carry
// one more cell after the columns: the record's apply mode as a number, so a
// row taken into the form never reads the mode back from a display text.
ListRowText TimeCodeRowCells(const kov_protocol::wkTimeCode& record, TimeCodeKind kind);

// List cells to the form.

struct OffsetCell {
    ClockTime time;
    bool dayOffset = false;

    bool operator==(const OffsetCell&) const = default;
};

// A time cell: "HH:MM" gives that time with the box cleared, a sign and
// "HH:MM" that time with the box checked. Any other cell (also an empty one
// or one out of range) gives `carried`, the time the previous picker of the
// row received, with the box cleared.
OffsetCell ParseOffsetTime(const QString& cell, ClockTime carried);
// A meal cell: the number in its first two characters (0 when none), at most 59.
int ParseMealCell(const QString& cell);

// The form after a row is taken into it: the row's code and name, and the
// times of the kind's columns; everything the row does not show stays as in
// `current`. `carried` is the time a malformed first time cell gives (the
// dialogs pass the time of day).
TimeCodeForm TimeCodeFormFromRow(const ListRowText& cells, TimeCodeKind kind, const TimeCodeForm& current,
                                 ClockTime carried);

// The record that Add and Update send: zero-filled, the dialog's kind, the
// form's times (vacation and business trip write their filler), the apply
// mode (0 where the dialog has no combo). Run ValidateCodeInput first: a
// code or name longer than its field throws wire::WireFormatError, a text
// outside the code page TextConversionError.
kov_protocol::wkTimeCode BuildTimeCodeRecord(const TimeCodeForm& form, TimeCodeKind kind);

// Checks before Add and Update, each the first failure of its steps.

// Code (edit 1015) and name (edit 1012): empty, not CP949 text (the first
// character without a CP949 form), or longer than 8 and 128 bytes in CP949.
std::optional<FormError> ValidateCodeInput(const QString& code, const QString& name);

// The times of the groups the dialog shows enabled (TimeCodeGroupState): a
// window that ends before it starts (its to-picker gets the focus), a
// minimum above its maximum (the minimum), a deduction above its maximum
// (the deduction). Equal times pass, so the untouched form passes.
std::optional<FormError> CheckTimeCodeTimes(const TimeCodeForm& form, TimeCodeKind kind);

// Add: a code that the last load already holds, of any kind (one table on
// the server).
std::optional<FormError> CheckCodeFreeForAdd(std::string_view code, const TimeCodeRecords& records);
// Update: a code that the last load holds with another kind; the update
// would turn it into this dialog's kind and overwrite its times.
std::optional<FormError> CheckCodeForUpdate(std::string_view code, const TimeCodeRecords& records,
                                            TimeCodeKind kind);
// Delete: the work-time dialog refuses a selection holding the default code.
std::optional<FormError> CheckCodesDeletable(const std::vector<std::string>& codes, TimeCodeKind kind);
