/*
 * Gives the control numbers as plain int constants in a namespace of their own, because dialogs
 * reuse numbers: 1015 is an edit here and the department tree in CDlgUserIds.
 */
#pragma once

// Control IDs of CDlgUserUpdate (template 145), for the dialog, its form
// checks and its tests.
namespace CDlgUserUpdateIds {
enum : int {
    kDeleteButton = 1010,
    kUpdateButton = 1011,
    kNameEdit = 1012,
    kPinEdit = 1013,
    kPhoneEdit = 1014,
    kColumn1Edit = 1015,
    kColumn2Edit = 1016,
    kColumn3Edit = 1017,
    kRemarkEdit = 1018,
    kDeptNameEdit = 1019,
    kRefreshButton = 1020,
    kIdEdit = 1021,
    kSearchTextEdit = 1025,
    kSearchButton = 1026,
    kErasePhotoButton = 1027,
    kPickDeptButton = 1028,
    kUploadPhotoButton = 1029,
    kCountLabel = 1031,
    kSearchFieldCombo = 1033,
    kUserList = 1042,
    kPhotoFrame = 1053,
    kIncludeRetiredCheck = 1054,
    kRetiredCheck = 1055,
    kShowPhotoCheck = 1056,
    kIdLabel = 1058,
    kNameLabel = 1059,
    // Phone comes before PIN here, but PIN (1013) before phone (1014) among the edits, so a
    // label's number cannot be worked out from its edit's.
    kPhoneLabel = 1060,
    kPinLabel = 1061,
    kColumn1Label = 1099,
    kColumn2Label = 1100,
    kColumn3Label = 1101,
    kRemarkLabel = 1102,
    kDeptLabel = 1103,
    kRetiredLabel = 1104,
    kShowPhotoLabel = 1105,
    kIncludeRetiredLabel = 1106,
};
} // namespace CDlgUserUpdateIds
