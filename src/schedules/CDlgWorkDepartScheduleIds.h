/*
 * Supplies the numbers by which the dialog and its base editor find their widgets, so each value
 * must equal the control's number in the template.
 */
#pragma once

// Control IDs of CDlgWorkDepartSchedule (template 158), for the dialog and its tests.
namespace CDlgWorkDepartScheduleIds {
// Numbers are unique within one dialog only: 1049 is a button here but the length combo in
// CDlgScheduleRotationIds, so a source file should import just one such namespace.
enum : int {
    kDeptLabel = 1058,
    kDeptNameEdit = 1019,
    kChooseDeptButton = 1028,
    kIncludeSubCheck = 1043,
    kIncludeSubLabel = 1059,
    kUserCountLabel = 1031,
    kUserList = 1044,
    kCheckAllButton = 1049,
    kUncheckAllButton = 1050,
    kInvertChecksButton = 3,
    kBasicCodeLabel = 1061,
    kBasicCodeCombo = 1047,
    kPeriodLabel = 1060,
    kFirstDayPicker = 1013,
    kLastDayPicker = 1014,
    kSearchButton = 1029,
    kDayGrid = 1045,
    kRotationButton = 1048,
    kSaveButton = 1046,
    kProgressBar = 1086,
    kProgressInfo = 1087,
    kProgressCounter = 1088,
};
} // namespace CDlgWorkDepartScheduleIds
