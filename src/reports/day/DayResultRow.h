#pragma once

#include <QString>

#include <cstdint>

// One row of the day-result reports (day report, six-column export,
// late/early/absence, per-user, holiday/vacation/trip) and of the
// check-in/out correction. Each report fills the fields it needs and leaves
// the others cleared. Times are texts: "hh:mm", "--:--" for no value.
struct DayResultRow {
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

    // Every text empty and the user number -1, as constructed.
    void Clear();

    bool operator==(const DayResultRow&) const = default;
};
