#include "reports/common/ReportPickers.h"

// The user and department pickers (CDlgSearchUser, CDlgSearchDcCode) are
// not part of this program yet. Until they are, no picker runs and a
// choice reads as cancelled: all users, all departments.

std::optional<PickedUser> PickReportUser()
{
    return std::nullopt;
}

std::optional<PickedDepartment> PickReportDepartment()
{
    return std::nullopt;
}
