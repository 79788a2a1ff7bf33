/*
 * Cuts a day text into a date by position, lets WeekendMarkOf choose the mark for the week
 * setting, and paints a cell only when a mark was found.
 */
#include "reports/common/CellColours.h"

#include "schedules/ScheduleGridRules.h"

#include <QDate>
#include <QString>

bool WeekendDayColours(const QString& day, int weekSetting, WeekdayColours& colours)
{
    if (day.size() != 10)
        return false;
    // A part that is not a number reads as 0, which makes no valid date.
    const QDate date(day.left(4).toInt(), day.mid(5, 2).toInt(), day.mid(8, 2).toInt());
    if (!date.isValid())
        return false;
    switch (WeekendMarkOf(date, weekSetting)) {
    case WeekendMark::Red:
        colours = {.back = cell_colours::kRed, .text = cell_colours::kWhite};
        return true;
    case WeekendMark::Blue:
        colours = {.back = cell_colours::kBlue, .text = cell_colours::kWhite};
        return true;
    case WeekendMark::None:
        break;
    }
    return false;
}

void PaintWeekday(QuickListItemData& cell, const QString& dayText)
{
    WeekdayColours colours;
    if (WeekendDayColours(dayText, CurrentWeekSet(), colours))
        PaintCell(cell, colours.text, colours.back);
}
