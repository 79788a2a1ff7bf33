#pragma once

// Control IDs the report dialog frame finds in every report template (the
// ones a report's spec leaves out need not be there). A report's own
// <Dialog>Ids.h adds its controls beside these.
namespace ReportFrameIds {
enum : int {
    kFirstDayPicker = 1013,
    kLastDayPicker = 1014,
    // The preset radios and their labels (last week, this week, last month, this month).
    kLastWeekRadio = 1070,
    kThisWeekRadio = 1071,
    kLastMonthRadio = 1072,
    kThisMonthRadio = 1080,
    kLastWeekRadioAlt = 1073, // where 1070-1072 are the report's own radios
    kThisWeekRadioAlt = 1078,
    kLastMonthRadioAlt = 1079,
    kThisMonthRadioAlt = 1081,
    kLastWeekLabel = 1058,
    kThisWeekLabel = 1059,
    kLastMonthLabel = 1061,
    kThisMonthLabel = 1060,
    // Department reports.
    kDeptNameEdit = 1019,
    kDeptPickerButton = 1028,
    kIncludeSubCheck = 1043,
    kFilter1Combo = 1067,
    kFilter2Combo = 1068,
    kFilter3Combo = 1069,
    // User reports.
    kUserNameEdit = 1051,
    kUserPickerButton = 1052,
    // Every report.
    kColourCheck = 1044,
    kSearchButton = 1026,
    kSaveButton = 1055,
    kPrintButton = 1056,
    kList = 1042,
    kTotalLabel = 1031,
};
} // namespace ReportFrameIds
