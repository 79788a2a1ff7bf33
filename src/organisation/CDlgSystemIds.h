#pragma once

// Control IDs of CDlgSystem (template 9), for the dialog, its checks and its tests.
namespace CDlgSystemIds {
enum : int {
    kServerGroup = 1058,
    kServerAddressLabel = 1059,
    kServerAddress = 1007, // CIPAddressCtrl; shown unless the host name is used
    kHostNameEdit = 1138,  // in the same place as the address
    kUseHostNameCheck = 1137,
    kPortLabel = 1061,
    kPortEdit = 1009,
    kUserIdLabel = 1060,
    kUserIdEdit = 1008,
    kWeekLabel = 1099,
    kWeekCombo = 1092,
    kLanguageLabel = 1100,
    kLanguageCombo = 1093,
};
} // namespace CDlgSystemIds
