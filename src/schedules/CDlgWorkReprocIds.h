#pragma once

// Control IDs of CDlgWorkReproc (template 197), for the dialog, its form checks and its tests.
namespace CDlgWorkReprocIds {
enum : int {
    kWarningText = 1058,
    kDateLabel = 1059,
    kFromPicker = 1013,
    kToPicker = 1014,
    kUserLabel = 1061,
    kUserEdit = 1051,
    kChooseUserButton = 1052,
};
} // namespace CDlgWorkReprocIds
