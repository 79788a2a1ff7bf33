#pragma once

// Control IDs of CDlgModifyWorkOut (template 187), for the dialog, its form checks and its tests.
namespace CDlgModifyWorkOutIds {
enum : int {
    kShownSection = 1000,
    kDayLabel = 1058,
    kDayPicker = 1084,
    kUserLabel = 1059,
    kUserEdit = 1051,
    kDeptLabel = 1061,
    kDeptEdit = 1021,
    kInputSection = 1002,
    kOutLabel = 1060,
    kOutPicker = 1082,
    kReturnLabel = 1099,
    kReturnPicker = 1083,
    kSetReturnCheck = 1093, // shown for an outing without a return
    kSetReturnLabel = 1103,
    kRemarkLabel = 1100,
    kRemarkEdit = 1018,
    kModifyButton = 1077,
    kDeleteButton = 1010,
};
} // namespace CDlgModifyWorkOutIds
