#pragma once

// Control IDs of CDlgDepart (template 141), for the dialog, its form checks and its tests.
namespace CDlgDepartIds {
enum : int {
    kSetupLine = 1000,
    kDepartmentTree = 1015,
    kCodeLabel = 1058,
    kCodeEdit = 1020,
    kNameLabel = 1059,
    kNameEdit = 1021,
    kRefreshButton = 1016,
    kAddButton = 1009,
    kChangeButton = 1011,
    kDeleteButton = 1010,
};
} // namespace CDlgDepartIds
