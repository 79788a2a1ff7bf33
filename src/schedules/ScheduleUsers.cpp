/*
 * Turns user and department records into the texts of a schedule editor's user list: the row
 * cells, the count label and the test for who appears. ScheduleUserRow does not apply that test
 * itself; it resolves the department name through DeptNameByCode on each call. Both lookups run to
 * the end of the vector without a break, so a later duplicate replaces an earlier one.
 */
#include "schedules/ScheduleUsers.h"

#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

bool IsListedUser(const kov_protocol::wkUser& user)
{
    return !ToWide(user.dept_code.view()).isEmpty() && ToWide(user.retired.view()) != QLatin1String("Y");
}

QString DeptNameByCode(const std::vector<kov_protocol::wkDepartment>& departments, std::string_view code)
{
    QString name;
    for (const kov_protocol::wkDepartment& department : departments)
        if (department.dept_code.view() == code)
            name = ToWide(department.dept_name.view());
    return name;
}

ListRowText ScheduleUserRow(const kov_protocol::wkUser& user,
                            const std::vector<kov_protocol::wkDepartment>& departments)
{
    // The order must match ScheduleUserCell, whose values number the cells.
    return {QString::number(user.user_number),
            ToWide(user.name.view()),
            DeptNameByCode(departments, user.dept_code.view()),
            ToWide(user.column_1.view()),
            ToWide(user.column_2.view()),
            ToWide(user.column_3.view()),
            ToWide(user.remark.view()),
            ToWide(user.phone.view()),
            ToWide(user.pin.view()),
            ToWide(user.dept_code.view())};
}

std::string UserDeptCode(const std::vector<kov_protocol::wkUser>& users, int userNumber)
{
    std::string code;
    for (const kov_protocol::wkUser& user : users)
        if (user.user_number == userNumber)
            code = user.dept_code.str();
    return code;
}

QString UserCountText(std::optional<int> rows)
{
    // No value and 0 differ: 0 rows still gives the count text.
    if (!rows)
        return LoadUiText("IDS_S_USER_BRACE");
    return FormatUiText(LoadUiText("IDS_S_USER_BRACE_COUNT"), {*rows});
}
