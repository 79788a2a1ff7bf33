#include "reports/common/ReportPickers.h"

std::optional<PickedUser> PickReportUser()
{
    return std::nullopt;
}

std::optional<PickedDepartment> PickReportDepartment()
{
    return std::nullopt;
}
