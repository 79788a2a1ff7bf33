#pragma once

#include "codes/TimeCodeVocabulary.h"
#include "protocol/records/wkTimeCode.h"

#include <QDate>

#include <array>
#include <string>
#include <string_view>

// A schedule stamp pins one day-window time of a time code to a day:
// "YYYYMMDDhhmm00". Both schedule editors and the default schedules of a new
// department make their stamps here.

// The stamp of a day-window slot ("hhmm", "-hhmm" the day before, "+hhmm"
// the day after) placed on `day`. The day moves by the calendar (month and
// year ends, leap days); at most four characters after the sign are the
// time. A slot without a time (empty, or a sign alone) gives an empty stamp,
// as does a day that is not a valid date.
std::string ToScheduleStamp(const QDate& day, const OffsetTime& time);
std::string ToScheduleStamp(const QDate& day, std::string_view slot);

// The six stamps of a day, in the order of the time code's windows: work
// start, work end, check-in window from and to, check-out window from and to.
using ScheduleStamps = std::array<std::string, 6>;

// Whether a code of this kind has schedule stamps: work, holiday and business
// trip codes do; vacation codes and unknown kinds do not.
bool HasScheduleStamps(const kov_protocol::wkTimeCode& code);

// The stamps of a time code's six windows on `day`; six empty stamps for a
// kind without stamps.
ScheduleStamps StampsOfTimeCode(const kov_protocol::wkTimeCode& code, const QDate& day);
