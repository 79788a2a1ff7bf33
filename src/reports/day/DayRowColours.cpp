/*
 * Picks a cell's colours from the row's kind and result text, one branch per coloured column, then
 * lets a rule for holidays override them in whichever column the cell stands.
 */
#include "reports/day/DayRowColours.h"

#include "reports/common/CellColours.h"
#include "text/UiText.h"

using namespace cell_colours;

DayRowColourTexts DayRowColourTexts::Load()
{
    return {.absence = LoadUiText("IDS_S_ABSENCE"),
            .late = LoadUiText("IDS_S_LATE"),
            .early = LoadUiText("IDS_S_EARLY"),
            .noRecord = LoadUiText("IDS_S_NO_RECODE")};
}

void PaintDayRowCell(const DayResultRow& row, QuickListItemData& cell, const DayRowColourTexts& texts,
                     const DayRowColourColumns& columns)
{
    const QString kind = row.kind.text();
    const QString result = row.result.text();
    const auto says = [&result](const QString& text) {
        // Every string contains the empty one, so without the first test an empty text would match
        // each result.
        return !text.isEmpty() && result.contains(text, Qt::CaseInsensitive);
    };
    const bool working = kind == u"10" || kind == u"20";
    if (cell.subItem == columns.day) {
        PaintWeekday(cell, row.day.text());
    } else if (cell.subItem == columns.work) {
        if (kind == u"20")
            PaintCell(cell, kWhite, kRed);
        else if (kind == u"30")
            PaintCell(cell, kWhite, kBlue);
        else if (kind == u"40")
            PaintCell(cell, kBlack, kLightYellow);
    } else if (cell.subItem == columns.result) {
        // The first match wins, so a result holding both the late and the no-record text turns
        // yellow, not blue. Kinds other than "10" and "20" are silver whatever the result says.
        if (!working)
            PaintCell(cell, kBlack, kSilver);
        else if (says(texts.absence))
            PaintCell(cell, kWhite, kRed);
        else if (says(texts.late) || says(texts.early))
            PaintCell(cell, kBlack, kLightYellow);
        else if (says(texts.noRecord))
            PaintCell(cell, kWhite, kBlue);
        else if (kind == u"20" && columns.silverPlainHolidayResult)
            PaintCell(cell, kBlack, kSilver);
    }
    // Stands last so that its red replaces the weekday colour or the blue set above.
    if (kind == u"20" && says(texts.noRecord))
        PaintCell(cell, kWhite, kRed);
}
