#pragma once

#include "reports/common/ReportFrameIds.h"

// Control IDs of CDlgReportDay (template 163) beside the frame's.
namespace CDlgReportDayIds {
using namespace ReportFrameIds;
enum : int {
    kKindCombo = 1066,
    kPeriodLabel = 1099,
    kDeptLabel = 1100,
    kKindLabel = 1101,
    kIncludeSubLabel = 1102,
    kColourLabel = 1103,
    kFilter1Label = 1104,
    kFilter2Label = 1105,
    kFilter3Label = 1106,
};
} // namespace CDlgReportDayIds
