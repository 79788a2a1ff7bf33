#pragma once

#include "reports/day/DayResultRow.h"
#include "reports/day/DayRows.h"

#include <QString>

#include <cstdint>
#include <vector>

// The holiday, vacation and business-trip report's rows: the user-days whose
// work code is of the chosen kind.

// The kind a search lists: its time-code kind text ("20", "30", "40").
enum class AbsenceKind { Holiday, Vacation, BusinessTrip };
QString AbsenceKindText(AbsenceKind kind);

// One row per record of a user who passes the filters and whose work code
// is of the kind, in the records' order: day (YYYY-MM-DD), user number,
// names, work code and name, kind and remark; every other field stays clear.
// A work code that is not in the list has no kind and is never listed.
std::vector<DayResultRow> BuildVacationRows(const DayResultList& records, const DayRowReferences& references,
                                            const ColumnFilters& filters, AbsenceKind kind);

// The weekday colour of a day cell "YYYY-MM-DD": with week setting 0 Sunday
// red and Saturday blue, with any other Saturday red and Friday blue, on
// a white text. False for another day or a text that is not a date.
struct WeekdayColours {
    std::uint32_t back = 0; // 0x00BBGGRR
    std::uint32_t text = 0;
};
bool WeekendDayColours(const QString& day, int weekSetting, WeekdayColours& colours);
