#pragma once

// Control IDs of CDlgEnvironment (template 133), for the dialog and its tests.
namespace CDlgEnvironmentIds {
enum : int {
    kCaptionLine = 1000,
    kModeLabel = 1058,
    kModeCombo = 1004,
    kOption1Check = 1007,
    kOption1Label = 1061,
    kOption2Check = 1008,
    kOption2Label = 1060,
    kLateGrantedLabel = 1059,
    kLateGrantedEdit = 1005,
    kAwayGrantedLabel = 1099,
    kAwayGrantedEdit = 1006,
};
} // namespace CDlgEnvironmentIds
