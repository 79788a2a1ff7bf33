#pragma once

#include "reports/period/PeriodTotals.h"

#include <QDate>
#include <QString>

#include <string>
#include <vector>

// What the two totals searches need: the period, the department set (empty:
// all users), the filters and the reference lists as the dialog last loaded
// them.
struct TotalsSearchInput {
    QDate firstDay;
    QDate lastDay;
    // The chosen department and its descendants, in the set's order (narrow codes).
    std::vector<std::string> departmentSet;
    ColumnFilters filters;
    DayRowOptions options;
    const UserList& users;
    const DepartmentList& departments;
    const TimeCodeList& codes;
};

struct TotalsSearchOutcome {
    bool succeeded = false;
    // The user rows, and after them in the totals report the totals row;
    // nothing after a failure.
    std::vector<TotalResultRow> rows;
    int userRowCount = 0; // for the total-row label; the totals row is not counted
    // The searched period as "yyyy-MM-dd", for the table's start_day and end_day.
    QString startDay;
    QString endDay;
};

// The period totals report's search: the day results of the period (one
// all-users request with selector 2, or one per-user request for each user
// of each department of the set, set order outer, user-list order inner),
// one row per user and the totals row. A refused request has shown its box
// and stops the search; a transport or protocol failure is shown in the
// error box and stops it too. Either way no rows are returned, not even
// the totals row: nothing partial looks complete.
TotalsSearchOutcome SearchPeriodTotals(const TotalsSearchInput& input);

// The weekly hours warning report's search: as SearchPeriodTotals, with the
// work and extension of each user against `thresholdHours` and no totals row.
TotalsSearchOutcome SearchWeeklyTotals(const TotalsSearchInput& input, int thresholdHours);
