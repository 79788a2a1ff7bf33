#pragma once

#include "reports/day/DayRows.h"

#include <QDate>

#include <string>
#include <vector>

// What the day report's search needs: the period, the report kind, the
// department set (empty: all users), the filters and the reference lists
// as the dialog last loaded them.
struct DaySearchInput {
    QDate firstDay;
    QDate lastDay;
    DayReportKind kind = DayReportKind::EachDay;
    // The chosen department and its descendants, in the set's order (narrow codes).
    std::vector<std::string> departmentSet;
    ColumnFilters filters;
    DayRowOptions options;
    const UserList& users;
    const DepartmentList& departments;
    const TimeCodeList& codes;
};

struct DaySearchOutcome {
    bool succeeded = false;
    DayResultRecords results; // as received, in arrival order, where they lie in the answers
    DayRows rows;             // no rows after a failure
};

// The grouping selector the all-users request carries for a report kind:
// the kind itself, except that each user with distribution sends 2.
std::int32_t GroupingSelector(DayReportKind kind);

// Requests the period's day results (one all-users request with the kind's
// selector, or one per-user request for each user of each department of
// the set, set order outer, user-list order inner) and derives the rows. A
// refused request has shown its box and stops the search; a transport or
// protocol failure is shown in the error box and stops it too. Either way
// nothing partial is returned.
DaySearchOutcome SearchDayResults(const DaySearchInput& input);
