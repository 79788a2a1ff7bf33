/*
 * Keeps what differs between the four time-code dialogs in constant tables and answers questions
 * about a kind. Each Make function fills one table, and TimeCodeDialogTraitsOf hands out
 * references to them. The remaining functions settle what the apply mode means for a kind: which
 * control group is shown or editable, which combo item stands for a stored mode, and which text
 * key its list cell gets.
 */
#include "codes/TimeCodeDialogTraits.h"

#include "codes/CDlgBusinessTourIds.h"
#include "codes/CDlgHolidayIds.h"
#include "codes/CDlgVacationIds.h"
#include "codes/CDlgWorkTimeIds.h"

namespace {

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// The order is a contract with TimeCodeRowCells and TimeCodeFormFromRow, which address cells by
// number: 2 to 7 are the windows, 8 to 16 the limits, 17 and 18 the meal minutes. The three
// columns of width 0 keep cells 14 to 16 in place, so removing them would shift the meals.
std::vector<TimeCodeColumn> DayColumns()
{
    return {
        {"IDS_S_WORK_CODE", 80, kLeft},
        {"IDS_S_WORK_NAME", 100, kLeft},
        {"IDS_S_WORK_START", 70, kCentre},
        {"IDS_S_WORK_END", 70, kCentre},
        {"IDS_S_ATTEND_START", 70, kCentre},
        {"IDS_S_ATTEND_END", 70, kCentre},
        {"IDS_S_LEAVE_START", 70, kCentre},
        {"IDS_S_LEAVE_END", 70, kCentre},
        {"IDS_S_WORK_EARLY_MIN", 70, kCentre},
        {"IDS_S_WORK_EARLY_MAX", 70, kCentre},
        {"IDS_S_WORK_EARLY_DEDUCTION", 70, kCentre},
        {"IDS_S_WORK_EXTENSION_MIN", 70, kCentre},
        {"IDS_S_WORK_EXTENSION_MAX", 70, kCentre},
        {"IDS_S_WORK_EXTENSION_DEDUCTION", 70, kCentre},
        {"IDS_S_WORK_OVER_MIN", 0, kCentre},
        {"IDS_S_WORK_OVER_MAX", 0, kCentre},
        {"IDS_S_WORK_OVER_DEDUCTION", 0, kCentre},
        {"IDS_S_ATTEND_CT", 70, kCentre},
        {"IDS_S_LEAVE_CT", 70, kCentre},
    };
}

TimeCodeDialogTraits MakeWork()
{
    using namespace CDlgWorkTimeIds;
    // Values are matched to the struct by position, so moving a field there shifts them. The five
    // flags are, in order, busyAroundListLoad, busyAroundAdd, confirmsUpdate, opensRulesAfterAdd
    // and refusesDefaultCodeDelete. The 0 among the boxes is the work start, which has no day
    // offset.
    return {
        TimeCodeKind::Work,
        CDlgWorkTimeIds::kCloseCode,
        "IDS_S_TIME_ENROLLMENT",
        "IDS_S_SELECTION_DELETE",
        DayColumns(),
        RowSortRule{17, false},
        {},
        false,
        true,
        true,
        true,
        true,
        {{kWorkStartPicker, kWorkEndPicker, kInFromPicker, kInToPicker, kOutFromPicker, kOutToPicker},
         {0, kWorkEndNextDayBox, kInFromDayBeforeBox, kInToNextDayBox, kOutFromNextDayBox, kOutToNextDayBox},
         {kEarlyMinPicker, kEarlyMaxPicker, kEarlyDeductionPicker, kExtensionMinPicker, kExtensionMaxPicker,
          kExtensionDeductionPicker, kOvertimeMinPicker, kOvertimeMaxEdit, kOvertimeDeductionEdit},
         {kMealInPicker, kMealOutPicker}},
    };
}

TimeCodeDialogTraits MakeHoliday()
{
    using namespace CDlgHolidayIds;
    auto columns = DayColumns();
    // Becomes column 19, the mode as text; the bare number follows in cell 20 of the row, which
    // has no column.
    columns.push_back({"IDS_S_HOLIDAY_WORK_PROCESS", 120, kCentre});
    return {
        TimeCodeKind::Holiday,
        CDlgHolidayIds::kCloseCode,
        "IDS_S_HOLIDAY_SETUP",
        "IDS_S_SELECTION_DELETE",
        std::move(columns),
        RowSortRule{18, false},
        {"IDS_S_HOLIDAY_WORK_IGNORE", "IDS_S_HOLIDAY_WORK_APPLY1", "IDS_S_HOLIDAY_WORK_APPLY2"},
        false,
        true,
        true,
        true,
        false,
        {{kWorkStartPicker, kWorkEndPicker, kInFromPicker, kInToPicker, kOutFromPicker, kOutToPicker},
         {0, kWorkEndNextDayBox, kInFromDayBeforeBox, kInToNextDayBox, kOutFromNextDayBox, kOutToNextDayBox},
         {kEarlyMinPicker, kEarlyMaxPicker, kEarlyDeductionPicker, kExtensionMinPicker, kExtensionMaxPicker,
          kExtensionDeductionPicker, kHolidayMinPicker, kHolidayMaxPicker, kHolidayDeductionPicker},
         {kMealInPicker, kMealOutPicker}},
    };
}

TimeCodeDialogTraits MakeVacation()
{
    return {
        TimeCodeKind::Vacation,
        CDlgVacationIds::kCloseCode,
        "IDS_S_MENU_14",
        "IDS_S_DELETE",
        {{"IDS_S_WORK_CODE", 150, kLeft}, {"IDS_S_WORK_NAME", 150, kLeft}},
        RowSortRule{2, false},
        {},
        true,
        false,
        false,
        false,
        false,
        {},
    };
}

TimeCodeDialogTraits MakeBusinessTrip()
{
    // The six zeros stand for the early-work and extension limits a trip does not have; they keep
    // its three pickers at indexes 6 to 8, where CheckTimeCodeTimes looks them up by LimitSlot.
    return {
        TimeCodeKind::BusinessTrip,
        CDlgBusinessTourIds::kCloseCode,
        "IDS_S_BUSINEESS_ADD",
        "IDS_S_DELETE",
        {{"IDS_S_WORK_CODE", 80, kLeft},
         {"IDS_S_WORK_NAME", 100, kLeft},
         {"IDS_S_WORK_OVER_MIN", 70, kCentre},
         {"IDS_S_WORK_OVER_MAX", 70, kCentre},
         {"IDS_S_WORK_OVER_DEDUCTION", 70, kCentre},
         {"IDS_S_BUSINESS_WORK_PROCESS", 120, kCentre}},
        RowSortRule{6, false},
        {"IDS_S_BUSINESS_WORK_IGNORE", "IDS_S_BUSINESS_WORK_APPLY"},
        true,
        false,
        false,
        false,
        false,
        {{},
         {},
         {0, 0, 0, 0, 0, 0, CDlgBusinessTourIds::kTripMinPicker, CDlgBusinessTourIds::kTripMaxPicker,
          CDlgBusinessTourIds::kTripDeductionPicker},
         {}},
    };
}

} // namespace

const TimeCodeDialogTraits& TimeCodeDialogTraitsOf(TimeCodeKind kind)
{
    // All four tables are built on the first call, whatever the kind, and live until the program
    // ends, so callers may keep the reference.
    static const TimeCodeDialogTraits work = MakeWork();
    static const TimeCodeDialogTraits holiday = MakeHoliday();
    static const TimeCodeDialogTraits vacation = MakeVacation();
    static const TimeCodeDialogTraits businessTrip = MakeBusinessTrip();
    switch (kind) {
    case TimeCodeKind::Holiday:
        return holiday;
    case TimeCodeKind::Vacation:
        return vacation;
    case TimeCodeKind::BusinessTrip:
        return businessTrip;
    case TimeCodeKind::Work:
    case TimeCodeKind::Other:
        break;
    }
    return work;
}

TimeCodeGroupState TimeCodeGroupStateOf(TimeCodeKind kind, TimeCodeGroup group, int applyMode)
{
    const bool workDay = group == TimeCodeGroup::WorkDay;
    switch (kind) {
    case TimeCodeKind::Work:
        return workDay ? TimeCodeGroupState{true, true} : TimeCodeGroupState{false, false};
    case TimeCodeKind::Holiday:
        // One comparison serves both groups: under mode 2 the work day gives {true, false} and the
        // overtime row {true, true}.
        return {true, applyMode == (workDay ? TimeCodeApplyMode::Apply1 : TimeCodeApplyMode::Apply2)};
    case TimeCodeKind::BusinessTrip:
        return workDay ? TimeCodeGroupState{false, false} : TimeCodeGroupState{true, true};
    case TimeCodeKind::Vacation:
    case TimeCodeKind::Other:
        break;
    }
    return {false, false};
}

// A stored 5 becomes item 0 for a holiday but item 1 for a trip. BuildTimeCodeRecord passes the
// form's mode through here again, so a built holiday or trip record carries only a mode its combo
// offers.
int ApplyModeItem(TimeCodeKind kind, std::int32_t mode)
{
    switch (kind) {
    case TimeCodeKind::Holiday:
        return mode == TimeCodeApplyMode::Apply1 || mode == TimeCodeApplyMode::Apply2 ? mode : 0;
    case TimeCodeKind::BusinessTrip:
        return mode == TimeCodeApplyMode::Ignore ? 0 : 1;
    default:
        return 0;
    }
}

// Unlike ApplyModeItem, this does not fold odd values: a trip stored with mode 5 reads as unknown
// in the list, although the combo selects item 1 for it.
const char* ApplyModeCellKey(TimeCodeKind kind, std::int32_t mode)
{
    const auto& keys = TimeCodeDialogTraitsOf(kind).applyModeKeys;
    if (kind != TimeCodeKind::Holiday && kind != TimeCodeKind::BusinessTrip)
        return "IDS_S_UNKNOWN";
    if (mode < 0 || static_cast<std::size_t>(mode) >= keys.size())
        return "IDS_S_UNKNOWN";
    return keys[static_cast<std::size_t>(mode)];
}
