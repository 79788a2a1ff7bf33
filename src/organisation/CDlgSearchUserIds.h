#pragma once

// Control IDs of CDlgSearchUser (template 147), for the dialog and its tests.
namespace CDlgSearchUserIds {
enum : int {
    kIncludeLeftCheck = 1054,
    kIncludeLeftLabel = 1058,
    kFieldCombo = 1033,
    kSearchEdit = 1025,
    kSearchButton = 1026,
    kListLabel = 1031,
    kUserList = 1042,
    kRefreshButton = 1016,
};
} // namespace CDlgSearchUserIds
