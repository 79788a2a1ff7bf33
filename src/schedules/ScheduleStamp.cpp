/*
 * Makes each stamp by moving the day by the slot's shift and appending the time with zero seconds.
 * The slot overload parses its text first, and StampsOfTimeCode applies it to six windows of a
 * code whose kind has stamps.
 */
#include "schedules/ScheduleStamp.h"

#include <cstdio>

std::string ToScheduleStamp(const QDate& day, const OffsetTime& time)
{
    if (time.hhmm.empty() || !day.isValid())
        return {};
    // A shift of -1 on 1 March 2024 with "2330" gives "20240229233000".
    const QDate moved = day.addDays(time.dayShift);
    // Years outside 1 to 9999 are refused so that the date part stays eight digits long.
    if (!moved.isValid() || moved.year() < 1 || moved.year() > 9999)
        return {};
    char date[16];
    std::snprintf(date, sizeof date, "%.04d%.02d%.02d", moved.year(), moved.month(), moved.day());
    return std::string(date) + time.hhmm.substr(0, 4) + "00";
}

std::string ToScheduleStamp(const QDate& day, std::string_view slot)
{
    return ToScheduleStamp(day, OffsetTime::Parse(slot));
}

bool HasScheduleStamps(const kov_protocol::wkTimeCode& code)
{
    switch (TimeCodeKindOf(code.kind.view())) {
    case TimeCodeKind::Work:
    case TimeCodeKind::Holiday:
    case TimeCodeKind::BusinessTrip:
        return true;
    case TimeCodeKind::Vacation:
    case TimeCodeKind::Other:
        break;
    }
    return false;
}

ScheduleStamps StampsOfTimeCode(const kov_protocol::wkTimeCode& code, const QDate& day)
{
    if (!HasScheduleStamps(code))
        return {};
    return {ToScheduleStamp(day, code.work_start.view()), ToScheduleStamp(day, code.work_end.view()),
            ToScheduleStamp(day, code.in_from.view()),    ToScheduleStamp(day, code.in_to.view()),
            ToScheduleStamp(day, code.out_from.view()),   ToScheduleStamp(day, code.out_to.view())};
}
