#pragma once

#include "reports/common/ReportFrameIds.h"

// Control IDs of CDlgReportOvertime (template 204) beside the frame's.
namespace CDlgReportOvertimeIds {
using namespace ReportFrameIds;
enum : int {
    kPeriodLabel = 1099,
    kDeptLabel = 1100,
    kFilter1Label = 1063,
    kFilter2Label = 1064,
    kFilter3Label = 1065,
    kThresholdEdit = 1144,
    kThresholdLabel = 1145,
};
} // namespace CDlgReportOvertimeIds
