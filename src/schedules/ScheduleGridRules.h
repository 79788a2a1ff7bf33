#pragma once

#include "schedules/WorkCodeCatalogue.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The rules of the schedule day grid that need no widget: its columns, how a
// weekday is marked, and what a committed code or a chosen name does.

// The two grids: the editors' (date, weekday, name, code) and the
// rotation's (an order column in front).
enum class ScheduleGridKind { Editor, Rotation };

// Colours as 0xRRGGBB.
namespace ScheduleColour {
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 0xFF0000;
inline constexpr std::uint32_t kBlue = 0x0000FF;
} // namespace ScheduleColour

struct ScheduleGridColumn {
    const char* titleKey;
    int share;            // of 64; the last column takes the rest
    bool leftAligned;     // else centred
    std::uint32_t header; // title colour
};

// The columns in order.
std::vector<ScheduleGridColumn> ScheduleGridColumns(ScheduleGridKind kind);

// Where each cell of a day row lies; -1 for none.
struct ScheduleGridCells {
    int order, date, weekday, name, code;
};
ScheduleGridCells ScheduleGridCellsOf(ScheduleGridKind kind);

// The column widths for a grid window `gridWidth` pixels wide and a vertical
// scroll bar `scrollBarWidth` wide: W = gridWidth - 2 - scrollBarWidth, each
// column share * W / 64, the last W less the others less 2 (never below 0).
std::vector<int> ScheduleGridColumnWidths(ScheduleGridKind kind, int gridWidth, int scrollBarWidth);

// How the weekday cell of a day is painted: white on red or on blue, or in
// the grid's own colours. With week setting 0 Sunday is red and Saturday
// blue; with any other setting Saturday is red and Friday blue. Every grid
// and every fill follows the week setting.
enum class WeekendMark { None, Red, Blue };
WeekendMark WeekendMarkOf(const QDate& day, int weekSet);

// The UI text key of a day's weekday ("IDS_S_SUN" .. "IDS_S_SAT").
const char* WeekdayTextKey(const QDate& day);

// The session's week setting now (0 without a session).
int CurrentWeekSet();

// What a committed code cell becomes. A known code stays and selects its
// name; an empty or unknown code gives the cell back the code of the row's
// current name, so no name ever stands over an empty or wrong code.
struct CodeCommit {
    QString code;                    // the cell's text after the commit
    std::optional<int> namePosition; // the name cell's new selection, when it changes
    bool missing = false;            // an unknown code: counts for the missing-code box
};
CodeCommit CommitCodeCell(const QString& typed, const QString& rowName, const WorkCodeCatalogue& catalogue);

// The box about a missing code is shown for the first missing code of a
// dialog's life and for every sixth after it (1st, 7th, 13th, ...).
class MissingCodeCounter {
public:
    // Counts one missing code; true when its box is to be shown.
    bool Count();

private:
    int count_ = 0;
};
