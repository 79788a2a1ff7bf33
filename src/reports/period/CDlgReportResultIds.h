#pragma once

#include "reports/common/ReportFrameIds.h"

// Control IDs of CDlgReportResult (template 180) beside the frame's.
namespace CDlgReportResultIds {
using namespace ReportFrameIds;
enum : int {
    kPeriodLabel = 1099,
    kDeptLabel = 1100,
    kFilter1Label = 1063,
    kFilter2Label = 1064,
    kFilter3Label = 1065,
};
} // namespace CDlgReportResultIds
