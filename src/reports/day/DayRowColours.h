#pragma once

#include "platform/ui/QuickListItemData.h"
#include "reports/day/DayResultRow.h"

#include <QString>

// The result texts the day-row colours look for, in the session's language.
struct DayRowColourTexts {
    QString absence, late, early, noRecord;
    static DayRowColourTexts Load();
};

// Where the coloured fields stand in a list of day rows.
struct DayRowColourColumns {
    int day = -1;
    int work = -1;
    int result = -1;
    // The day report greys the result of a holiday that matched nothing.
    bool silverPlainHolidayResult = false;
};

// The colours of a day row's cell, over the even-row shading the list
// already set: the weekday of the day, the work code by its kind, the result
// by what it says, and a holiday with a missing punch red throughout. A text
// counts when it occurs anywhere in the result, whatever its case (the
// suffix texts carry the same words in lower case).
void PaintDayRowCell(const DayResultRow& row, QuickListItemData& cell, const DayRowColourTexts& texts,
                     const DayRowColourColumns& columns);
