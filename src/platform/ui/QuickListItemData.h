#pragma once

#include <QString>

#include <cstdint>

// A colour as the report dialogs state it: 0x00BBGGRR.
using ColorRef = std::uint32_t;

constexpr ColorRef MakeColorRef(int red, int green, int blue)
{
    return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}

// The marker of "the list's own colour" in a cell request.
constexpr ColorRef kQuickListDefaultColor = 0xFF000000u;
// The back colour of the rows with an even index (0, 2, 4, ...).
constexpr ColorRef kQuickListEvenRowShade = 0xF1F1F1u;

// One cell request of the virtual list (CQuickList): the list fills in the
// row, the column and the row's state; the owner fills in the text, its
// tooltip and any colour other than the list's own.
struct QuickListItemData {
    int item = -1;    // row
    int subItem = -1; // column
    bool selected = false;
    bool hot = false; // the row under the mouse
    QString text;
    QString tooltip;
    ColorRef textColor = kQuickListDefaultColor;
    ColorRef backColor = kQuickListDefaultColor;
};

// The shading every report list gives its even rows.
inline void ShadeEvenRow(QuickListItemData& cell)
{
    if (cell.item % 2 == 0)
        cell.backColor = kQuickListEvenRowShade;
}
