/*
 * Holds the grid's layout tables and the decisions on weekday marks, committed codes and the
 * missing-code box. ScheduleGridColumns and ScheduleGridCellsOf describe the same columns, so a
 * column added or moved in one has to change in the other. The week setting is passed into
 * WeekendMarkOf as a number, and CurrentWeekSet is the one function here that reads the session.
 */
#include "schedules/ScheduleGridRules.h"

#include "protocol/ClientSession.h"

#include <algorithm>

std::vector<ScheduleGridColumn> ScheduleGridColumns(ScheduleGridKind kind)
{
    using namespace ScheduleColour;
    if (kind == ScheduleGridKind::Rotation)
        return {{"IDS_S_ORDER", 5, false, kBlue},
                {"IDS_S_DATE", 15, true, kBlue},
                {"IDS_S_DAY_OF_WEEK", 6, false, kBlue},
                {"IDS_S_WORK_NAME_SELECT", 25, false, kBlue},
                {"IDS_S_WORK_CODE_INPUT", 0, false, kRed}};
    return {{"IDS_S_DATE", 15, false, kBlack},
            {"IDS_S_DAY_OF_WEEK", 6, true, kBlack},
            {"IDS_S_WORK_NAME_SELECT", 30, false, kBlue},
            {"IDS_S_WORK_CODE_INPUT", 0, false, kRed}};
}

ScheduleGridCells ScheduleGridCellsOf(ScheduleGridKind kind)
{
    if (kind == ScheduleGridKind::Rotation)
        return {0, 1, 2, 3, 4};
    return {-1, 0, 1, 2, 3};
}

std::vector<int> ScheduleGridColumnWidths(ScheduleGridKind kind, int gridWidth, int scrollBarWidth)
{
    const std::vector<ScheduleGridColumn> columns = ScheduleGridColumns(kind);
    // For the editor grid, 660 pixels and a bar of 18 leave 640: the first columns get 150, 60 and
    // 300, the last 640 - 510 - 2 = 128.
    const int usable = std::max(0, gridWidth - 2 - scrollBarWidth);
    std::vector<int> widths;
    int used = 0;
    for (std::size_t i = 0; i + 1 < columns.size(); ++i) {
        widths.push_back(columns[i].share * usable / 64);
        used += widths.back();
    }
    widths.push_back(std::max(0, usable - used - 2));
    return widths;
}

WeekendMark WeekendMarkOf(const QDate& day, int weekSet)
{
    if (!day.isValid())
        return WeekendMark::None;
    const int weekday = day.dayOfWeek(); // 1 Monday .. 7 Sunday
    const int red = weekSet == 0 ? 7 : 6;
    const int blue = weekSet == 0 ? 6 : 5;
    if (weekday == red)
        return WeekendMark::Red;
    if (weekday == blue)
        return WeekendMark::Blue;
    return WeekendMark::None;
}

const char* WeekdayTextKey(const QDate& day)
{
    static const char* const kKeys[] = {"IDS_S_MON", "IDS_S_TUE", "IDS_S_WED", "IDS_S_THU",
                                        "IDS_S_FRI", "IDS_S_SAT", "IDS_S_SUN"};
    // dayOfWeek counts from 1 for Monday, hence the order of the keys and the -1; an invalid date
    // gives 0 and would index before the table.
    return day.isValid() ? kKeys[day.dayOfWeek() - 1] : "";
}

int CurrentWeekSet()
{
    const ClientSession* session = GetClientSession();
    return session ? session->week_set.load() : 0;
}

CodeCommit CommitCodeCell(const QString& typed, const QString& rowName, const WorkCodeCatalogue& catalogue)
{
    if (!typed.isEmpty() && catalogue.HasCode(typed)) {
        const int position = catalogue.ComboPosition(catalogue.TimeCodeNameByCode(typed));
        return {typed, position < 0 ? 0 : position, false};
    }
    // Only a non-empty text counts as missing; clearing the cell just restores the code.
    return {catalogue.WorkCodeByName(rowName), std::nullopt, !typed.isEmpty()};
}

bool MissingCodeCounter::Count()
{
    // The count runs 1 to 5 and then 0, so the sixth call returns false and the seventh true
    // again.
    if (++count_ > 5)
        count_ = 0;
    return count_ == 1;
}
