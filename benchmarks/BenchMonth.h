#pragma once

// The month the day-report benchmarks build: March 2024 for a number of
// users in 50 departments, five time codes (work, the two holiday modes,
// vacation, trip) and one day result per user and day, with late, early and
// missing punches and the rules of a day shift.
#include "reports/day/DayRows.h"

#include <cstdint>
#include <vector>

namespace bench {

constexpr int kMonthDays = 31;

// The texts of the terminals, the rule name and the remarks: Korean ones
// (as CP949 on the wire, a remark every tenth day) or plain Latin ones.
enum class MonthTexts { Korean, Latin };

struct MonthOfDayResults {
    UserList users;
    DepartmentList departments;
    TimeCodeList codes;
    // The day results as the server sends them, user by user and day by day.
    std::vector<std::uint8_t> payload;

    MonthOfDayResults(int userCount, MonthTexts texts);

    std::size_t RecordCount() const;
    // The payload's records, decoded.
    DayResultList Results() const;
};

// The month with its records decoded, as the derivations take them.
struct DecodedMonth : MonthOfDayResults {
    DayResultList results;

    DecodedMonth(int userCount, MonthTexts texts) : MonthOfDayResults(userCount, texts), results(Results()) {}
};

} // namespace bench
