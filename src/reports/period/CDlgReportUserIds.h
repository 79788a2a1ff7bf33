#pragma once

#include "reports/common/ReportFrameIds.h"

// Control IDs of CDlgReportUser (template 170) beside the frame's.
namespace CDlgReportUserIds {
using namespace ReportFrameIds;
enum : int {
    kPeriodLabel = 1099,
    kUserLabel = 1100,
    kColourLabel = 1101,
};
} // namespace CDlgReportUserIds
