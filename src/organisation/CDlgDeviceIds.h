#pragma once

// Control IDs of CDlgDevice (template 176), for the dialog, its form checks and its tests.
namespace CDlgDeviceIds {
enum : int {
    kCaptionLine = 1000,
    kDeviceList = 1042,
    kIdLabel = 1058,
    kIdEdit = 1021,
    kNameLabel = 1059,
    kNameEdit = 1012,
    kUseLabel = 1061,
    kUseCheck = 1067,
    kUseCheckText = 1060, // the check box's own text, a label beside it
    kRefreshButton = 1016,
    kUpdateButton = 1011,
};
} // namespace CDlgDeviceIds
