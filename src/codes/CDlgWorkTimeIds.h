#pragma once

#include "codes/CDlgTimeCodeIds.h"

// Control IDs of CDlgWorkTime (template 134) besides the shared ones.
namespace CDlgWorkTimeIds {
using namespace CDlgTimeCodeIds;
// What the dialog posts to its owner when it closes.
inline constexpr int kCloseCode = 4025;
enum : int {
    kWorkTimeLabel = 1061,
    kWorkStartPicker = 1013,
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
    kMealInPicker = 1020,
    kMealOutLabel = 1063,
    kMealOutPicker = 1021,
    kLimitsHeading = 1002,
    kEarlyLabel = 1105,
    kEarlyMinLabel = 1108,
    kEarlyMaxLabel = 1111,
    kEarlyDeductionLabel = 1114,
    kEarlyMinPicker = 1017,
    kEarlyMaxPicker = 1026,
    kEarlyDeductionPicker = 1023,
    kExtensionLabel = 1106,
    kExtensionMinLabel = 1109,
    kExtensionMaxLabel = 1112,
    kExtensionDeductionLabel = 1115,
    kExtensionMinPicker = 1018,
    kExtensionMaxPicker = 1027,
    kExtensionDeductionPicker = 1024,
    // The overtime row: hidden, its values still kept, written and read.
    kOvertimeLabel = 1107,
    kOvertimeMinLabel = 1110,
    kOvertimeMaxLabel = 1113,
    kOvertimeDeductionLabel = 1116,
    kOvertimeMinPicker = 1019,
    kOvertimeMaxEdit = 1022,       // a whole number, 0 to 9999
    kOvertimeDeductionEdit = 1025, // text
};
} // namespace CDlgWorkTimeIds
