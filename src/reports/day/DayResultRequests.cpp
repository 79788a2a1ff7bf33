/*
 * Sends the requests of one call one after another through a single controller, collecting into
 * the caller's list.
 */
#include "reports/day/DayResultRequests.h"

#include "protocol/CBaseController.h"

bool RequestDayResults(const QDate& firstDay, const QDate& lastDay, std::int32_t selector,
                       const std::vector<std::string>& departmentSet, const UserList& users,
                       DayResultList& results)
{
    const std::string from = firstDay.toString(QStringLiteral("yyyyMMdd")).toStdString();
    const std::string to = lastDay.toString(QStringLiteral("yyyyMMdd")).toStdString();
    CBaseController server;
    if (departmentSet.empty())
        return server.GetWorkResults(from, to, selector, results);
    for (const std::string& code : departmentSet) {
        // An empty code would otherwise match the users whose own department code is empty.
        if (code.empty())
            continue;
        for (const auto& user : users) {
            if (!user || user->dept_code.view() != code)
                continue;
            // A refusal ends both loops, but results appended for earlier users stay in the list.
            if (!server.GetUserWorkResults(from, to, user->user_number, results))
                return false;
        }
    }
    return true;
}
