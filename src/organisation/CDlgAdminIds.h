#pragma once

// Control IDs of CDlgAdmin (template 178), for the dialog, its form checks and its tests.
namespace CDlgAdminIds {
enum : int {
    kAdminList = 1042,
    kIdLabel = 1058,
    kIdEdit = 1021,
    kPasswordLabel = 1059,
    kPasswordEdit = 1022,
    kConfirmationLabel = 1061,
    kConfirmationEdit = 1013,
    kAuthorityLabel = 1060,
    kAuthorityCombo = 1068,
    kRefreshButton = 1016,
    kAddButton = 1009,
    kUpdateButton = 1011,
    kDeleteButton = 1010,
};
} // namespace CDlgAdminIds
