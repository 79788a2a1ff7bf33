#pragma once

// Control IDs that the four time-code dialogs share (CDlgTimeCode), for the
// dialogs, their form checks and their tests.
namespace CDlgTimeCodeIds {
enum : int {
    kHeadingLine = 1000,
    kCodeLabel = 1058,
    kCodeEdit = 1015,
    kNameLabel = 1059,
    kNameEdit = 1012,
    kCodeList = 1042,
    kAddButton = 1009,
    kUpdateButton = 1011,
    kDeleteButton = 1010,
    kRefreshButton = 1016,
    // The holiday and business-trip dialogs' apply-mode combo.
    kApplyModeCombo = 1041,
};
} // namespace CDlgTimeCodeIds
