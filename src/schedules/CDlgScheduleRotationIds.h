#pragma once

// Control IDs of CDlgScheduleRotation (template 159), for the dialog and its tests.
namespace CDlgScheduleRotationIds {
enum : int {
    kLengthLabel = 1058,
    kLengthCombo = 1049,
    kBuildButton = 3,
    kBasicCodeLabel = 1059,
    kBasicCodeCombo = 1047,
    kDayGrid = 1045,
    kApplyButton = 1050,
};
} // namespace CDlgScheduleRotationIds
