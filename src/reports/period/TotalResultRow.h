#pragma once

#include <QString>

#include <cstdint>

// One row of the period totals and weekly hours warning reports: one user's
// figures over the period (or the totals row, user number 0). Times are
// texts "h:mm", "--:--" for none.
struct TotalResultRow {
    std::int32_t userId = -1;
    QString userName;
    QString deptName;
    std::int32_t workDayCount = 0;
    std::int32_t noCheckInCount = 0;
    std::int32_t tripDayCount = 0;
    std::int32_t vacationDayCount = 0;
    std::int32_t lateCount = 0;
    QString lateTime;
    std::int32_t noCheckOutCount = 0;
    std::int32_t earlyLeaveCount = 0;
    QString earlyLeaveTime;
    std::int32_t absenceCount = 0;
    std::int32_t holidayCount = 0;
    std::int32_t workedHolidayCount = 0;
    QString workTime;
    QString earlyWorkTime;
    QString extensionTime;
    QString holidayExtraTime;
    QString excessTime;         // warning report only
    QString holidayOrTotalTime; // totals: holiday work; warning: weekly work

    // Every text empty, the user number -1 and every count 0, as constructed.
    void Clear() { *this = TotalResultRow(); }

    bool operator==(const TotalResultRow&) const = default;
};
