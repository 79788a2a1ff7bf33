#pragma once

#include "codes/TimeCodeForm.h"
#include "codes/TimeCodeVocabulary.h"
#include "organisation/ListRowText.h"

#include <QtCore/qnamespace.h>

#include <array>
#include <cstdint>
#include <vector>

// What sets the four time-code dialogs apart, as data their shared base reads.

struct TimeCodeColumn {
    const char* titleKey;
    int width; // 0: the column exists and sorts, but is not seen
    Qt::Alignment alignment;
};

// The control IDs of the form's slots in one dialog (0: the dialog has none).
struct TimeCodeControls {
    std::array<int, kWindowSlotCount> windowPickers{};
    std::array<int, kWindowSlotCount> dayOffsetBoxes{};
    std::array<int, kLimitSlotCount> limitControls{};
    std::array<int, 2> mealPickers{};
};

struct TimeCodeDialogTraits {
    TimeCodeKind kind;
    int closeCode;
    const char* titleKey;
    const char* deleteButtonKey;
    std::vector<TimeCodeColumn> columns;
    RowSortRule sortRule; // the columns after lastKey sort by the code
    // The apply-mode combo's items, mode 0 first; empty: no combo, mode 0.
    std::vector<const char*> applyModeKeys;
    bool busyAroundListLoad;
    bool busyAroundAdd;
    bool confirmsUpdate;
    bool opensRulesAfterAdd;
    bool refusesDefaultCodeDelete;
    TimeCodeControls controls;
};

// The traits of the dialog of a kind; Other has no dialog and gives the
// work-time dialog's.
const TimeCodeDialogTraits& TimeCodeDialogTraitsOf(TimeCodeKind kind);

// The two groups of time controls: the work day (day windows with their
// boxes, meal deductions, early-work and extension limits) and the overtime
// limits (the holiday's and the business trip's own time row).
enum class TimeCodeGroup { WorkDay, Overtime };

struct TimeCodeGroupState {
    bool shown;
    bool enabled;

    bool operator==(const TimeCodeGroupState&) const = default;
};

// Whether a group is on the form and editable under the combo's item. The
// work-time dialog keeps its overtime row hidden; the holiday dialog enables
// the work day under item 1, the overtime row under item 2, nothing under 0.
TimeCodeGroupState TimeCodeGroupStateOf(TimeCodeKind kind, TimeCodeGroup group, int applyMode);

// The combo item that shows a record's apply mode: the holiday's 1 and 2 as
// they are, any other 0; the business trip's 0 as 0, any other 1.
int ApplyModeItem(TimeCodeKind kind, std::int32_t mode);
// The key of a mode's list cell; a mode outside the dialog's items gives
// "IDS_S_UNKNOWN".
const char* ApplyModeCellKey(TimeCodeKind kind, std::int32_t mode);
