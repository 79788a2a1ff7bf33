#include "reports/common/CellColours.h"

#include "schedules/ScheduleGridRules.h"

#include <QDate>
#include <QString>

void PaintWeekday(QuickListItemData& cell, const QString& dayText)
{
    if (dayText.size() != 10)
        return;
    const QDate date(dayText.left(4).toInt(), dayText.mid(5, 2).toInt(), dayText.mid(8, 2).toInt());
    if (!date.isValid())
        return;
    switch (WeekendMarkOf(date, CurrentWeekSet())) {
    case WeekendMark::Red:
        PaintCell(cell, cell_colours::kWhite, cell_colours::kRed);
        break;
    case WeekendMark::Blue:
        PaintCell(cell, cell_colours::kWhite, cell_colours::kBlue);
        break;
    case WeekendMark::None:
        break;
    }
}
