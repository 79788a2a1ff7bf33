#pragma once

#include "reports/common/ReportFrameIds.h"

// Control IDs of CDlgReportWorkLog (template 186) beside the frame's.
namespace CDlgReportWorkLogIds {
using namespace ReportFrameIds;
enum : int {
    kPeriodLabel = 1099,
    kUserLabel = 1100,
};
} // namespace CDlgReportWorkLogIds
