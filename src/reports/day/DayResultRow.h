#pragma once

#include "reports/day/DayText.h"

#include <cstdint>

// One row of the day-result reports (day report, six-column export,
// late/early/absence, per-user, holiday/vacation/trip) and of the
// check-in/out correction. Each report fills the fields it needs and leaves
// the others cleared. Times are texts: "hh:mm", "--:--" for no value.
//
// Each field is a DayText: one word that holds a time as its minutes, a
// stamp as its number and a repeated text shared, and makes the text when
// it is read. Read a cell as a text (`QString s = row.attend;`,
// `row.attend.text()`, `row.attend == "08:50"`, `row.day.isEmpty()`): that is
// exactly the text the row has always had. Write a field with a QString as
// before (`row.remark = text;`).
struct DayResultRow {
    DayText day;                  // YYYY-MM-DD; empty in a summary row
    std::int32_t userNumber = -1; // 0 in a summary row, -1 when cleared
    DayText userName;
    DayText deptCode;
    DayText deptName;
    DayText workCode;
    DayText workName;
    DayText kind;     // "10" work, "20" holiday, "30" vacation, "40" business trip
    DayText checkIn;  // stamp YYYYMMDDhhmmss, empty when missing
    DayText checkOut; // stamp, likewise
    DayText attend;
    DayText leave;
    DayText late;
    DayText earlyLeave;
    DayText earlyWork;
    DayText extension;
    DayText overtime;
    DayText idNumber; // only the six-column export fills it
    DayText night;
    DayText workStart; // scheduled start, stamp
    DayText workEnd;   // scheduled end, stamp
    DayText inFrom;    // check-in window
    DayText inTo;
    DayText outFrom; // check-out window
    DayText outTo;
    DayText result;
    DayText realWork;
    DayText weightedWork;
    DayText overtimeCopy; // written only by ComputeOvertimes on its working copy
    DayText remark;
    DayText inTerminal;
    DayText outTerminal;
    DayText allowance; // MMmm: check-in and check-out allowance in minutes

    // Every text empty and the user number -1, as constructed.
    void Clear();

    bool operator==(const DayResultRow&) const = default;
};
