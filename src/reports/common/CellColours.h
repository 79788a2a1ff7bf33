#pragma once

#include "platform/ui/QuickListItemData.h"

class QString;

// The colours the report lists paint cells with.
namespace cell_colours {
inline constexpr ColorRef kWhite = MakeColorRef(255, 255, 255);
inline constexpr ColorRef kBlack = MakeColorRef(0, 0, 0);
inline constexpr ColorRef kRed = MakeColorRef(255, 0, 0);
inline constexpr ColorRef kBlue = MakeColorRef(0, 0, 255);
inline constexpr ColorRef kGreen = MakeColorRef(0, 255, 0);
inline constexpr ColorRef kLightYellow = MakeColorRef(255, 255, 128);
inline constexpr ColorRef kSilver = MakeColorRef(192, 192, 192);
} // namespace cell_colours

inline void PaintCell(QuickListItemData& cell, ColorRef text, ColorRef back)
{
    cell.textColor = text;
    cell.backColor = back;
}

// The weekday colour of a day cell "YYYY-MM-DD": with week setting 0 Sunday
// red and Saturday blue, with any other Saturday red and Friday blue, on
// a white text. False for another day or a text that is not a date.
struct WeekdayColours {
    ColorRef back = 0;
    ColorRef text = 0;
};
bool WeekendDayColours(const QString& day, int weekSetting, WeekdayColours& colours);

// That rule on a cell, by the session's week setting; any other text leaves
// the cell as it is.
void PaintWeekday(QuickListItemData& cell, const QString& dayText);
