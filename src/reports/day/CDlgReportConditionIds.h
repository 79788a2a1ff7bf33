/*
 * Names the template's radios and labels for the dialog; the values must equal the template's own
 * and do not run in order, kFilter3Label being 1106 beside 1109 and 1110.
 */
#pragma once

#include "reports/common/ReportFrameIds.h"

// Control IDs of CDlgReportCondition (template 182) beside the frame's.
namespace CDlgReportConditionIds {
using namespace ReportFrameIds;
enum : int {
    kLateRadio = 1070,
    kEarlyLeaveRadio = 1071,
    kAbsenceRadio = 1072,
    kMissingPunchRadio = 1074,
    kLateLabel = 1102,
    kEarlyLeaveLabel = 1103,
    kAbsenceLabel = 1104,
    kMissingPunchLabel = 1107,
    kPeriodLabel = 1099,
    kDeptLabel = 1100,
    kIncludeSubLabel = 1101,
    kColourLabel = 1105,
    kFilter1Label = 1109,
    kFilter2Label = 1110,
    kFilter3Label = 1106,
};
} // namespace CDlgReportConditionIds
