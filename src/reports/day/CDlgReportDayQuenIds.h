#pragma once

#include "reports/common/ReportFrameIds.h"

// Control IDs of CDlgReportDayQuen (template 203) beside the frame's.
namespace CDlgReportDayQuenIds {
using namespace ReportFrameIds;
enum : int {
    kHoursSearchButton = 1143,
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
} // namespace CDlgReportDayQuenIds
