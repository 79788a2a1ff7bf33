#pragma once

#include "reports/common/ReportFrameIds.h"

// Control IDs of CDlgReportVacation (template 194) beside the frame's; its
// presets are the frame's alternative radios 1073, 1078, 1079 and 1081.
namespace CDlgReportVacationIds {
using namespace ReportFrameIds;
enum : int {
    kHolidayRadio = 1070,
    kVacationRadio = 1071,
    kBusinessTripRadio = 1072,
    kReportKindCombo = 1066,
    kPeriodLabel = 1099,
    kDeptLabel = 1100,
    kIncludeSubLabel = 1101,
    kHolidayLabel = 1102,
    kVacationLabel = 1103,
    kBusinessTripLabel = 1104,
    kColourLabel = 1105,
    kFilter1Label = 1106,
    kFilter2Label = 1107,
    kFilter3Label = 1108,
    kReportKindLabel = 1109,
};
} // namespace CDlgReportVacationIds
