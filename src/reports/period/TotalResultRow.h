#pragma once

#include <QString>

#include <cstdint>

// One row of the period totals and weekly hours warning reports: a user's
// figures over the period, or the totals row of the totals report. Times
// are texts "%d:%.02d", "--:--" for none.
struct TotalResultRow {
    std::int32_t userId = -1; // -1 when cleared, 0 in the totals row
    QString userName;
    QString deptName;
    std::int32_t workDayCount = 0;   // never computed
    std::int32_t noCheckInCount = 0; // a check-out but no valid check-in
    std::int32_t tripDayCount = 0;
    std::int32_t vacationDayCount = 0;
    std::int32_t lateCount = 0;
    QString lateTime;
    std::int32_t noCheckOutCount = 0; // a check-in but no valid check-out
    std::int32_t earlyLeaveCount = 0;
    QString earlyLeaveTime;
    std::int32_t absenceCount = 0;
    std::int32_t holidayCount = 0; // 0 when both T/A options count missing punches
    std::int32_t workedHolidayCount = 0;
    QString workTime; // basic work of the work days
    QString earlyWorkTime;
    QString extensionTime;      // extra time of the work and business-trip days
    QString holidayExtraTime;   // extra time of the holidays
    QString excessTime;         // weekly warning: the time above the threshold
    QString holidayOrTotalTime; // totals: holiday work; weekly warning: work and extension

    // Every count 0, every text empty and the user -1, as constructed.
    void Clear();

    bool operator==(const TotalResultRow&) const = default;
};
