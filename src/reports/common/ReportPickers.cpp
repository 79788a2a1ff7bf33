/*
 * Runs each picker modally and takes its choice while the dialog still exists; closing with IDOK
 * but nothing chosen counts as no choice.
 */
#include "reports/common/ReportPickers.h"

#include "organisation/CDlgSearchDcCode.h"
#include "organisation/CDlgSearchUser.h"

std::optional<PickedUser> PickReportUser(QWidget* parent)
{
    CDlgSearchUser picker(parent);
    // Number 0 passes as a user; only negative numbers mean none.
    if (picker.DoModal() != IDOK || picker.UserNumber < 0)
        return std::nullopt;
    return PickedUser{picker.UserNumber, picker.GetUserName()};
}

std::optional<PickedDepartment> PickReportDepartment(QWidget* parent)
{
    CDlgSearchDcCode picker(parent);
    if (picker.DoModal() != IDOK || picker.GetDeptCode().isEmpty())
        return std::nullopt;
    return PickedDepartment{picker.GetDeptCode(), picker.GetDeptName()};
}
