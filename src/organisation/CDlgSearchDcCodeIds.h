#pragma once

// Control IDs of CDlgSearchDcCode (template 146), for the dialog and its tests.
namespace CDlgSearchDcCodeIds {
enum : int {
    kDepartmentTree = 1015,
};
} // namespace CDlgSearchDcCodeIds
