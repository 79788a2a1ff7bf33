/*
 * Works out and checks the day range of a re-processing request and formats its days.
 */
#include "schedules/ReprocessPeriod.h"

#include "schedules/CDlgWorkReprocIds.h"

#include <cstdio>

std::pair<QDate, QDate> MonthPeriod(const QDate& day)
{
    const QDate first(day.year(), day.month(), 1);
    // Stepping back from the next month's first day finds the month's length: 1 March 2024 less a
    // day is 29 February.
    return {first, first.addMonths(1).addDays(-1)};
}

std::optional<FormError> CheckReprocessPeriod(const QDate& from, const QDate& to)
{
    if (!from.isValid() || !to.isValid() || from > to)
        return FormError{"IDS_S_WRONG_PERIOD", {}, CDlgWorkReprocIds::kFromPicker};
    return std::nullopt;
}

std::string ReprocessDayText(const QDate& day)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.04d%.02d%.02d", day.year(), day.month(), day.day());
    return text;
}
