#pragma once

// Control IDs of CDlgLoginAdmin (template 177), for the dialog, its form checks and its tests.
namespace CDlgLoginAdminIds {
enum : int {
    kIdLabel = 1058,
    kIdEdit = 1021,
    kPasswordLabel = 1059,
    kPasswordEdit = 1022,
    kServerSetupButton = 1023,
};
} // namespace CDlgLoginAdminIds
