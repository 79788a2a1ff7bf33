#pragma once

// The steps of a day row's derivation and the helpers they share, for the
// builder of reports/day/DayRows.cpp and for nothing else: every step works
// on the texts of a draft row, the numbers it reads once kept beside it.
#include "reports/day/DayRows.h"

#include <QString>

#include <optional>

namespace day_rows {

// A row while its fields are derived: every field as a text. The builder
// writes the finished draft into a compact DayResultRow.
struct DayRowDraft {
    QString day;                  // YYYY-MM-DD; empty in a summary row
    std::int32_t userNumber = -1; // 0 in a summary row, -1 when cleared
    QString userName;
    QString deptCode;
    QString deptName;
    QString workCode;
    QString workName;
    QString kind;     // "10" work, "20" holiday, "30" vacation, "40" business trip
    QString checkIn;  // stamp YYYYMMDDhhmmss, empty when missing
    QString checkOut; // stamp, likewise
    QString attend;
    QString leave;
    QString late;
    QString earlyLeave;
    QString earlyWork;
    QString extension;
    QString overtime;
    QString idNumber; // only the six-column export fills it
    QString night;
    QString workStart; // scheduled start, stamp
    QString workEnd;   // scheduled end, stamp
    QString inFrom;    // check-in window
    QString inTo;
    QString outFrom; // check-out window
    QString outTo;
    QString result;
    QString realWork;
    QString weightedWork;
    QString overtimeCopy; // written only by ComputeOvertimes on its working copy
    QString remark;
    QString inTerminal;
    QString outTerminal;
    QString allowance; // MMmm: check-in and check-out allowance in minutes
};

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
QString ResultText(DayResult r, const DayRowTexts& t);

const QString& NoTime();
bool Absent(const QString& t);
TimeCodeKind KindOfText(const QString& kind);

// The day result in hand while its row is derived, step by step.
struct DayInHand {
    DayRowDraft& row;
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

// The steps of the day report, in their order (step 1, the identity of the
// row, is the builder's).
void ApplyCheckInAllowance(DayInHand& d);             // 2
void ApplyCheckOutAllowance(DayInHand& d);            // 3
void DeriveLate(DayInHand& d);                        // 4
void DeriveAttend(DayInHand& d);                      // 5
void DeriveEarlyLeave(DayInHand& d);                  // 6
void DeriveLeave(DayInHand& d);                       // 7
void DeriveEarlyWork(DayInHand& d);                   // 8
void DeriveExtensionAndNight(DayInHand& d);           // 9
void DeriveOvertime(DayInHand& d);                    // 10
DayResult ApplyKindStep(DayInHand& d);                // 11: gives the day's result
void DeriveWorkTimes(DayInHand& d, DayResult result); // 12

// ComputeOvertimes on a draft.
void ComputeOvertimes(DayRowDraft& row, const UnitsOfWorkingTime& rules, const DayRowOptions& options);

} // namespace day_rows
