/*
 * Names the control IDs of the holiday dialog and pulls in the shared ones, so that one
 * using-directive gives the dialog both sets.
 */
#pragma once

#include "codes/CDlgTimeCodeIds.h"

// Control IDs of CDlgHoliday (template 155) besides the shared ones.
namespace CDlgHolidayIds {
using namespace CDlgTimeCodeIds;
// What the dialog posts to its owner when it closes.
inline constexpr int kCloseCode = 4026;
// The numbers of a group are not consecutive, for example 1018, 1026 and 1023 for the early
// pickers, so a control has to be named and cannot be reached by counting on from another.
enum : int {
    kWorkTimeLabel = 1061,
    kWorkStartPicker = 1013,
    // A picker holds a clock time without a day: a shift from 20:00 to 02:00 needs this box to
    // place its end on the next day.
    kWorkEndNextDayBox = 1048,
    kWorkEndNextDayLabel = 1102,
    kWorkEndPicker = 1014,
    kInTimeLabel = 1060,
    kInFromDayBeforeBox = 1052,
    kInFromDayBeforeLabel = 1100,
    kInFromPicker = 1034,
    kInToNextDayBox = 1049,
    kInToNextDayLabel = 1103,
    kInToPicker = 1035,
    kOutTimeLabel = 1099,
    kOutFromNextDayBox = 1051,
    kOutFromNextDayLabel = 1101,
    kOutFromPicker = 1036,
    kOutToNextDayBox = 1050,
    kOutToNextDayLabel = 1104,
    kOutToPicker = 1037,
    kMealInLabel = 1062,
    kMealInPicker = 1140,
    kMealOutLabel = 1063,
    kMealOutPicker = 1021,
    kLimitsHeading = 1002,
    kEarlyLabel = 1109,
    kEarlyMinLabel = 1111,
    kEarlyMaxLabel = 1113,
    kEarlyDeductionLabel = 1114,
    kEarlyMinPicker = 1018,
    kEarlyMaxPicker = 1026,
    kEarlyDeductionPicker = 1023,
    kExtensionLabel = 1110,
    kExtensionMinLabel = 1112,
    kExtensionMaxLabel = 1116,
    kExtensionDeductionLabel = 1115,
    kExtensionMinPicker = 1020,
    kExtensionMaxPicker = 1027,
    kExtensionDeductionPicker = 1024,
    // The holiday work-time row: the record's overtime fields.
    kHolidayTimeHeading = 1003,
    // The business-trip dialog uses 1105 to 1108, 1019, 1022 and 1025 for its own time row, so an
    // ID has a meaning only within its dialog.
    kHolidayTimeLabel = 1105,
    kHolidayMinLabel = 1106,
    kHolidayMaxLabel = 1107,
    kHolidayDeductionLabel = 1108,
    kHolidayMinPicker = 1019,
    kHolidayMaxPicker = 1022,
    kHolidayDeductionPicker = 1025,
};
} // namespace CDlgHolidayIds
