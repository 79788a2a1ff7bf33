#pragma once

#include "reports/day/DayRows.h"

#include <QDate>

#include <cstdint>
#include <string>
#include <vector>

// The day results of a period, as the day-result reports request them:
// without a department set one all-users request (20122) with `selector`;
// with one, a per-user request (20123) for each user of each department of
// the set (set order outer, user-list order inner), so a department without
// users sends nothing. Appends in arrival order; false as soon as one is
// refused (its box was shown). Transport failures throw.
bool RequestDayResults(const QDate& firstDay, const QDate& lastDay, std::int32_t selector,
                       const std::vector<std::string>& departmentSet, const UserList& users,
                       DayResultList& results);
