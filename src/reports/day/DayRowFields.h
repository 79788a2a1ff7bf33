#pragma once

#include "reports/day/DayResultRow.h"

#include <QString>

// The fields of a day row in the order the lists of day rows show them; the
// day report puts the user number before them, the per-user report shows
// them as they stand.
enum DayRowField : int {
    kFieldDay,
    kFieldUserName,
    kFieldDeptName,
    kFieldWorkName,
    kFieldAttend,
    kFieldLeave,
    kFieldLate,
    kFieldEarlyLeave,
    kFieldOvertime,
    kFieldEarlyWork,
    kFieldExtension,
    kFieldNight,
    kFieldResult,
    kFieldRealWork,
    kFieldWeightedWork,
    kFieldInTerminal,
    kFieldOutTerminal,
    kDayRowFieldCount
};

// The text of a field; nothing for a number outside the list.
QString DayRowFieldText(const DayResultRow& row, int field);
