#pragma once

#include "reports/day/DayResultRequests.h"
#include "reports/day/DayRows.h"

#include <QDate>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// The late/early/absence report without its window: the states of a day's
// check-in and check-out, which days each condition lists with which
// result, the rows, the marks of their cells and the search.

enum class ConditionMode : int { Late = 0, EarlyLeave = 1, Absence = 2, MissingPunch = 3 };

// The condition of the first ticked radio in the order late, early leave,
// absence, missing punch; `previous` when none is ticked.
ConditionMode ConditionModeOf(bool late, bool earlyLeave, bool absence, bool missingPunch,
                              ConditionMode previous = ConditionMode::Late);

// A punch's state. A punch is missing when its stamp is empty, its time is
// "0000", or it lies outside its window (text order; both ends inside).
enum class CheckInState : int { Missing = 0, Late = 1, OnTime = 2 };
enum class CheckOutState : int { Missing = 0, EarlyLeave = 1, Normal = 2 };
// Late when the scheduled start compares below the check-in.
CheckInState CheckInStateOf(const kov_protocol::workResultUowt& result);
// Normal when the scheduled end compares below or equal to the check-out.
CheckOutState CheckOutStateOf(const kov_protocol::workResultUowt& result);

// The texts of the report's results and marks, looked up once per search.
struct ConditionTexts {
    QString late, early, absence, noRecord, attend, commaLeave, commaEarly, commaNoRecord;
    static ConditionTexts Load();
};

// The result under a condition, or nothing when the condition does not list the day.
std::optional<QString> ConditionResult(ConditionMode mode, CheckInState in, CheckOutState out,
                                       const ConditionTexts& texts);

// The row of a day result under a condition, or nothing for a day that is
// not on a work code ("10") or that the condition does not list. The row
// holds the day (YYYY-MM-DD), the user, department and work code with their
// names, the kind, the punches as hh:mm or "--:--", the scheduled start and
// end as hh:mm, the window stamps, the result and the remark.
std::optional<DayResultRow> ConditionRow(const kov_protocol::workResultUowt& result,
                                         const DayRowReferences& references, const ConditionTexts& texts,
                                         ConditionMode mode);
// The rows of the day results that pass the filters, in their order.
std::vector<DayResultRow> DeriveConditionRows(const DayResultList& results,
                                              const DayRowReferences& references, const ConditionTexts& texts,
                                              ConditionMode mode, const ColumnFilters& filters = {});

// The report's list columns.
enum ConditionColumn : int {
    kConditionDay = 0,
    kConditionUserNumber = 1,
    kConditionName = 2,
    kConditionDept = 3,
    kConditionWorkName = 4,
    kConditionWorkTime = 5,
    kConditionCheckIn = 6,
    kConditionCheckOut = 7,
    kConditionResult = 8,
    kConditionRemark = 9,
    kConditionColumnCount = 10,
};
// The text of a cell.
QString ConditionCellText(const DayResultRow& row, int column);

// How a cell of columns 6 to 8 is marked while colours are shown: a
// check-in after the scheduled start, a check-out before the scheduled end
// and a late, early or absent result in white on red, another result with
// a missing punch in white on blue. Results match by what they contain,
// in any letter case (", no record" marks as "No record" does).
enum class ConditionMark { None, WhiteOnRed, WhiteOnBlue };
ConditionMark ConditionCellMark(const DayResultRow& row, int column, const ConditionTexts& texts);

struct ConditionSearchInput {
    QDate firstDay;
    QDate lastDay;
    ConditionMode mode = ConditionMode::Late;
    // The chosen department and its descendants (narrow codes); empty: all users.
    std::vector<std::string> departmentSet;
    ColumnFilters filters;
    const UserList& users;
    const DepartmentList& departments;
    const TimeCodeList& codes;
};

struct ConditionSearchOutcome {
    bool succeeded = false;
    DayResultList results; // as received
    std::vector<DayResultRow> rows;
};

// Requests the period's day results (all users with selector 0, or per
// user over the department set) and derives the rows. A refused request has
// shown its box, a transport or protocol failure is shown in the error box;
// either way nothing partial is returned.
ConditionSearchOutcome SearchConditions(const ConditionSearchInput& input);
