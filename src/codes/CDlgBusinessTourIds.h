#pragma once

#include "codes/CDlgTimeCodeIds.h"

// Control IDs of CDlgBusinessTour (template 157) besides the shared ones.
namespace CDlgBusinessTourIds {
using namespace CDlgTimeCodeIds;
// What the dialog posts to its owner when it closes.
inline constexpr int kCloseCode = 4028;
enum : int {
    kLimitsHeading = 1002,
    kTripTimeLabel = 1105,
    kTripMinLabel = 1106,
    kTripMaxLabel = 1107,
    kTripDeductionLabel = 1108,
    kTripMinPicker = 1019,       // the record's overtime minimum
    kTripMaxPicker = 1022,       // overtime maximum
    kTripDeductionPicker = 1025, // overtime deduction
};
} // namespace CDlgBusinessTourIds
