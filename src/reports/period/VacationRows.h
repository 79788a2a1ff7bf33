#pragma once

#include "reports/common/CellColours.h"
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
