#pragma once

#include "reports/common/ReportFrameIds.h"

// Control IDs of CDlgReportOut (template 185) beside the frame's.
namespace CDlgReportOutIds {
using namespace ReportFrameIds;
enum : int {
    kPeriodLabel = 1099,
    kUserLabel = 1100,
};
} // namespace CDlgReportOutIds
