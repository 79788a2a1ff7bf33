#pragma once

#include "organisation/ListRowText.h"
#include "protocol/CBaseController.h"
#include "protocol/records/wkDepartment.h"
#include "protocol/records/wkGroup.h"
#include "protocol/records/wkUser.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The user records as the registration and maintenance dialogs show and
// send them, without a widget.

// The narrow text of `wide`, cut to at most `maxBytes` bytes between two
// characters (never inside one). Throws TextConversionError for a
// character that has no narrow form.
std::string CutNarrow(const QString& wide, std::size_t maxBytes);

// Appends the users of an answer that `users` does not hold yet (by user
// number), in answer order: a user in two answers is kept once.
void AppendNewUsers(std::vector<kov_protocol::wkUser>& users,
                    const CBaseController::RecordList<kov_protocol::wkUser>& answer);

// The id of the last group named exactly `name`; -1 when none is.
int GroupIdByName(const std::vector<kov_protocol::wkGroup>& groups, const QString& name);

// DeptNameByCode (the name of a department code): schedules/ScheduleUsers.h.

// Registration list: number, name, columns 1 to 3, PIN, phone.
ListRowText RegistrationRow(const kov_protocol::wkUser& user);
// The record that registers a row's user into a department: the row's
// texts cut to their fields, no remark, not retired.
kov_protocol::wkUser RegistrationRecord(const ListRowText& row, const std::string& deptCode);
// The text of a user's tree item: "name [number]".
QString UserItemText(const kov_protocol::wkUser& user);

// Maintenance list: number, name, department name, columns 1 to 3, remark,
// phone, PIN, retired flag, department code.
ListRowText MaintenanceRow(const kov_protocol::wkUser& user, const QString& deptName);
// Whether the user is listed in the maintenance dialog: always with the
// users who have left, otherwise unless the retired flag is exactly "Y".
bool IsMaintenanceListed(const kov_protocol::wkUser& user, bool includeRetired);

// The cells of a maintenance row.
enum MaintenanceCell {
    kNumberCell = 0,
    kNameCell,
    kDeptNameCell,
    kColumn1Cell,
    kColumn2Cell,
    kColumn3Cell,
    kRemarkCell,
    kPhoneCell,
    kPinCell,
    kRetiredCell,
    kDeptCodeCell,
};
