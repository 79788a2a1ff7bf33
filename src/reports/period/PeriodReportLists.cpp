/*
 * Describes two lists over the same TotalResultRow, one for the period totals and one for the
 * weekly warning, without touching a widget. Each list has a column table, a cell text function
 * and a colour function that share the column numbers of its enum. The rest reads and clamps the
 * weekly threshold and keeps the two date pickers seven days apart, counting both ends.
 */
#include "reports/period/PeriodReportLists.h"

#include "reports/common/CellColours.h"
#include "reports/day/TimeArithmetic.h"
#include "text/UiText.h"

#include <algorithm>

namespace {

using namespace cell_colours;

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// The three columns both lists open with.
QString UserCell(const TotalResultRow& row, int column)
{
    // The literals 0 to 2 hold for both lists because both enums open with user number, name and
    // department. Moving one of these in either enum means changing this switch.
    switch (column) {
    case 0:
        return QString::number(row.userId);
    case 1:
        return row.userName;
    case 2:
        return row.deptName;
    default:
        return {};
    }
}

} // namespace

QString PeriodListColumnTitle(const PeriodListColumn& column)
{
    // A null key marks the ID column, whose heading is not a UI text.
    return column.titleKey ? LoadUiText(column.titleKey) : QStringLiteral("ID");
}

namespace PeriodTotalsList {

const std::array<PeriodListColumn, kColumnCount>& Columns()
{
    // Built on the first call and then shared by reference. The entries must follow the Column
    // enum. An entry left out would still compile: the array's tail would get a null key and width
    // 0, and the last column would be headed "ID".
    static const std::array<PeriodListColumn, kColumnCount> columns{{
        {nullptr, kLeft, 50},
        {"IDS_S_NAME", kRight, 70},
        {"IDS_S_DEPT", kRight, 100},
        {"IDS_S_WORK_TIME1", kRight, 70},
        {"IDS_S_WORK_EXTENSION_TIME1", kRight, 70},
        {"IDS_S_BUSINESS_TRIP", kCentre, 60},
        {"IDS_S_VACATION", kCentre, 60},
        {"IDS_S_WORK_HOL_TIME", kRight, 60},
        {"IDS_S_WORK_HOL_TIME1", kRight, 70},
        {"IDS_S_WORK_EXTENSION_HOL_TIME", kRight, 70},
        {"IDS_S_ABSENCE", kCentre, 50},
        {"IDS_S_NO_RECOED_CHECK_IN", kCentre, 50},
        {"IDS_S_NO_RECOED_CHECK_OUT", kCentre, 50},
        {"IDS_S_EARLY", kCentre, 50},
        {"IDS_S_LATE", kCentre, 50},
    }};
    return columns;
}

QString CellText(const TotalResultRow& row, int column)
{
    switch (column) {
    case kUserNumber:
    case kName:
    case kDepartment:
        return UserCell(row, column);
    case kWork:
        return row.workTime;
    case kExtension:
        return row.extensionTime;
    case kTrips:
        return QString::number(row.tripDayCount);
    case kVacations:
        return QString::number(row.vacationDayCount);
    case kHolidays:
        // Two worked holidays out of three show as "2/3".
        return QStringLiteral("%1/%2").arg(row.workedHolidayCount).arg(row.holidayCount);
    case kHolidayWork:
        // This field has two uses: in the period totals it holds the holiday work time, in the
        // weekly warning the work plus extension time.
        return row.holidayOrTotalTime;
    case kHolidayExtension:
        return row.holidayExtraTime;
    case kAbsences:
        return QString::number(row.absenceCount);
    case kNoCheckIns:
        return QString::number(row.noCheckInCount);
    case kNoCheckOuts:
        return QString::number(row.noCheckOutCount);
    case kEarlyLeaves:
        return QString::number(row.earlyLeaveCount);
    case kLates:
        return QString::number(row.lateCount);
    default:
        return {};
    }
}

void CellColours(const TotalResultRow& row, QuickListItemData& cell)
{
    // Each count marks its own column only, so a row with 2 lates and no early leave has one red
    // cell.
    const bool marked = (cell.subItem == kEarlyLeaves && row.earlyLeaveCount > 0) ||
                        (cell.subItem == kLates && row.lateCount > 0);
    if (marked)
        PaintCell(cell, kWhite, kRed);
}

} // namespace PeriodTotalsList

namespace WeeklyWarningList {

const std::array<PeriodListColumn, kColumnCount>& Columns()
{
    static const std::array<PeriodListColumn, kColumnCount> columns{{
        {nullptr, kLeft, 50},
        {"IDS_S_NAME", kRight, 70},
        {"IDS_S_DEPT", kRight, 100},
        {"IDS_S_WORK_TIME1", kRight, 135},
        {"IDS_S_WORK_EXTENSION_TIME1", kRight, 135},
        {"IDS_S_TOTAL_WORK_TIME", kRight, 135},
        {"IDS_S_STANDTIME", kRight, 135},
    }};
    return columns;
}

QString CellText(const TotalResultRow& row, int column)
{
    switch (column) {
    case kUserNumber:
    case kName:
    case kDepartment:
        return UserCell(row, column);
    case kWork:
        return row.workTime;
    case kExtension:
        return row.extensionTime;
    case kTotal:
        return row.holidayOrTotalTime;
    case kExcess:
        // With a threshold of 45 hours, 40:00 of work and 7:30 of extension make a total of 47:30
        // and an excess of 2:30.
        return row.excessTime;
    default:
        return {};
    }
}

void CellColours(const TotalResultRow& row, QuickListItemData& cell)
{
    // The row carries the excess only as text, so it is read back into minutes: 2:30 gives 150 and
    // paints. The column is not tested, which is what colours the whole row.
    if (TimeTextToMinutes(row.excessTime) > 0)
        PaintCell(cell, kBlack, kGreen);
}

} // namespace WeeklyWarningList

int ClampThresholdHours(long long hours)
{
    // Clamping happens before the narrowing to int, so 5000000000 becomes 168 and does not wrap; 0
    // becomes 1.
    return static_cast<int>(std::clamp<long long>(hours, kMinThresholdHours, kMaxThresholdHours));
}

std::optional<FormError> ReadThresholdHours(const QString& text, int editId, int& hours)
{
    bool ok = false;
    // Surrounding blanks are accepted. An empty text, "45.5" or a number too large for long long
    // fails and is refused, while 200 is read and then clamped to 168.
    const long long read = text.trimmed().toLongLong(&ok);
    if (!ok)
        return FormError{"IDS_S_ENTER_INTEGER", {}, editId};
    hours = ClampThresholdHours(read);
    return std::nullopt;
}

QDate CoupledLastDay(const QDate& firstDay)
{
    // Six days on, because the first day counts too: the 1st leads to the 7th.
    return firstDay.addDays(6);
}

QDate CoupledFirstDay(const QDate& lastDay)
{
    // The exact reverse of CoupledLastDay, so applying one after the other returns the same date.
    // QDate handles month ends: 3 March in a common year leads back to 25 February.
    return lastDay.addDays(-6);
}
