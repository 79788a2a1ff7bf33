#pragma once

#include "reports/day/DayRows.h"
#include "reports/period/TotalResultRow.h"

#include <QDate>

#include <cstdint>
#include <vector>

// The per-user totals of a period from its day results, for the period
// totals report and the weekly hours warning report. Widget-free; the two
// report dialogs show the rows.

enum class TotalsReport {
    PeriodTotals,  // user rows, then a totals row; holidayOrTotalTime is the holiday work
    WeeklyWarning, // user rows; holidayOrTotalTime is work + extension, excessTime above the threshold
};

// Everything the rows are computed with.
struct TotalsContext {
    const DayRowReferences& references;
    DayRowOptions options;
    // A user's row is completed after his day result of this day (and on a
    // change of user, and at the end of the list).
    QDate lastDay;
    ColumnFilters filters = {};
    TotalsReport report = TotalsReport::PeriodTotals;
    int thresholdHours = 0; // weekly warning only
};

// What one day result adds to its user's row, in minutes.
struct DayTotals {
    int late = 0;       // rounded, inside the check-in window only
    int earlyLeave = 0; // rounded, inside the check-out window only
    int earlyWork = 0;  // rounded
    int extension = 0;  // rounded, less the night part
    int night = 0;
    int extra = 0;        // early work, extension and night when the code counts overtime; a trip's or a
                          // holiday's overtime
    int holidayLunch = 0; // subtracted from a holiday's extra (holiday apply mode 2)
    int basic = 0;        // rounded basic work, only where it counts; never below 0
    int total = 0;        // basic + extra, never below 0
    bool absence = false;
    bool noCheckIn = false;
    bool noCheckOut = false;
};

// The day values of one day result under its code's values and the options.
DayTotals TotalsOfDay(const kov_protocol::workResultUowt& result, const WorkCodeValues& code,
                      const DayRowOptions& options);

// The sums over the completed user rows of a search, for the totals row.
struct PeriodSums {
    int userRows = 0;
    long long noCheckIn = 0;
    long long tripDays = 0;
    long long vacationDays = 0;
    long long late = 0;
    long long lateMinutes = 0;
    long long noCheckOut = 0;
    long long earlyLeave = 0;
    long long earlyLeaveMinutes = 0;
    long long absence = 0;
    long long holidays = 0; // as counted, before the rule of both options
    long long workedHolidays = 0;
    long long workMinutes = 0;
    long long earlyWorkMinutes = 0;
    long long extensionMinutes = 0;
    long long holidayExtraMinutes = 0;
    long long holidayWorkMinutes = 0;
};

// The totals row of the totals report: user 0, the department cell "IDS_S_TOTAL", the sums.
TotalResultRow TotalsRow(const PeriodSums& sums, const DayRowOptions& options);

struct TotalRows {
    // User rows in the order of the day results; in the totals report the
    // totals row last.
    std::vector<TotalResultRow> rows;
    int userRowCount = 0; // the totals row is not counted
    PeriodSums sums;
};

// The rows of a list of day results (by user, then by day): one pass, no
// request. Each user's row is completed after his day of the period's last
// day, when the user number changes, and at the end, so that no user's
// figures run into another's row.
TotalRows ComputePeriodTotals(const DayResultList& results, const TotalsContext& context);
