#pragma once

// Control IDs of CDlgUser (template 144), for the dialog and its tests.
namespace CDlgUserIds {
enum : int {
    kInvertButton = 3,
    kReadExcelButton = 4,
    kDepartmentTree = 1015,
    kGroupCombo = 1024,
    kSearchButton = 1026,
    kRegisterButton = 1028,
    kRefreshButton = 1030,
    kCountLabel = 1031,
    kUserList = 1042,
    kTickAllButton = 1049,
    kUntickAllButton = 1050,
};
} // namespace CDlgUserIds
