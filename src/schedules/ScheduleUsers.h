#pragma once

#include "organisation/ListRowText.h"
#include "protocol/records/wkDepartment.h"
#include "protocol/records/wkUser.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The users a schedule applies to, as both schedule editors list them.

// Cells of a row.
namespace ScheduleUserCell {
enum {
    kNumber = 0,
    kName,
    kDeptName,
    kColumn1,
    kColumn2,
    kColumn3,
    kRemark,
    kPhone,
    kPin,
    kDeptCode,
    kCount
};
} // namespace ScheduleUserCell

// Sorted by any of the ten columns; user numbers sort as numbers.
inline constexpr RowSortRule kScheduleUserSortRule{ScheduleUserCell::kCount, true};

// Whether a user is listed at all: it has a department code and its retired
// flag is not "Y".
bool IsListedUser(const kov_protocol::wkUser& user);

// The name of the last department with this code; empty when there is none.
QString DeptNameByCode(const std::vector<kov_protocol::wkDepartment>& departments, std::string_view code);

// The ten cells of a user's row.
ListRowText ScheduleUserRow(const kov_protocol::wkUser& user,
                            const std::vector<kov_protocol::wkDepartment>& departments);

// The department code of the last user record with this number, as the
// department save sends it; empty when there is none.
std::string UserDeptCode(const std::vector<kov_protocol::wkUser>& users, int userNumber);

// The label above the list: "IDS_S_USER_BRACE" before the first fill, then
// "IDS_S_USER_BRACE_COUNT" with the number of rows.
QString UserCountText(std::optional<int> rows);
