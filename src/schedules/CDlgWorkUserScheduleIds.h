#pragma once

// Control IDs of CDlgWorkUserSchedule (template 160), for the dialog and its tests.
namespace CDlgWorkUserScheduleIds {
enum : int {
    kSearchFieldCombo = 1033,
    kSearchTextEdit = 1025,
    kSearchUsersButton = 1052,
    kUserCountLabel = 1031,
    kUserList = 1044,
    kLastDateLabel = 1087,
    kBasicCodeLabel = 1058,
    kBasicCodeCombo = 1047,
    kPeriodLabel = 1059,
    kFirstDayPicker = 1013,
    kLastDayPicker = 1014,
    kSearchButton = 1029,
    kDayGrid = 1045,
    kRotationButton = 1048,
    kSaveButton = 1046,
    kProgressBar = 1089,
    kProgressCounter = 1090,
    kProgressInfo = 1098,
};
} // namespace CDlgWorkUserScheduleIds
