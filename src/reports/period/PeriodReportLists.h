#pragma once

#include "platform/interaction/FormError.h"
#include "platform/ui/QuickListItemData.h"
#include "reports/period/TotalResultRow.h"

#include <QDate>
#include <QString>
#include <Qt>

#include <array>
#include <optional>

// The lists of the period totals report and the weekly hours warning
// report: their columns, the text of each cell and the colours each report
// adds after the frame's shading, and the weekly report's threshold and
// seven-day period. Widget-free; the two dialogs show them.

// A list column: its heading's UI text key (none: the literal "ID"), alignment and width in pixels.
struct PeriodListColumn {
    const char* titleKey;
    Qt::Alignment alignment;
    int width;
};

// The heading text of a column.
QString PeriodListColumnTitle(const PeriodListColumn& column);

namespace PeriodTotalsList {

enum Column : int {
    kUserNumber,
    kName,
    kDepartment,
    kWork,
    kExtension,
    kTrips,
    kVacations,
    kHolidays, // worked / all holidays
    kHolidayWork,
    kHolidayExtension,
    kAbsences,
    kNoCheckIns,
    kNoCheckOuts,
    kEarlyLeaves,
    kLates,
    kColumnCount
};

const std::array<PeriodListColumn, kColumnCount>& Columns();

QString CellText(const TotalResultRow& row, int column);

// White on red for an early-leave count or a late count above 0; the totals row alike.
void CellColours(const TotalResultRow& row, QuickListItemData& cell);

} // namespace PeriodTotalsList

namespace WeeklyWarningList {

enum Column : int { kUserNumber, kName, kDepartment, kWork, kExtension, kTotal, kExcess, kColumnCount };

const std::array<PeriodListColumn, kColumnCount>& Columns();

QString CellText(const TotalResultRow& row, int column);

// Black on green in every cell of a row with time above the threshold.
void CellColours(const TotalResultRow& row, QuickListItemData& cell);

} // namespace WeeklyWarningList

// The weekly threshold in hours: 45 when the dialog opens, kept within 1 to 168.
inline constexpr int kDefaultThresholdHours = 45;
inline constexpr int kMinThresholdHours = 1;
inline constexpr int kMaxThresholdHours = 168;

int ClampThresholdHours(long long hours);

// The threshold edit's text as whole hours, clamped into 1 to 168. A text
// that is not an integer is refused ("IDS_S_ENTER_INTEGER", the focus on
// `editId`) and `hours` keeps its value.
std::optional<FormError> ReadThresholdHours(const QString& text, int editId, int& hours);

// The weekly report's pickers run seven days together: a first day picked
// sets the last day six days on, a last day picked the first six days back.
QDate CoupledLastDay(const QDate& firstDay);
QDate CoupledFirstDay(const QDate& lastDay);
