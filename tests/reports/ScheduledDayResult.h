#pragma once

#include "protocol/records/workResultUowt.h"

#include <cstdint>
#include <string>

// A day result YYYYMMDD of `code`, scheduled 09:00-18:00 with check-in
// from 05:00 to 12:00 and check-out from 12:00 to 23:59, no allowance; the
// punches hhmmss, empty for none.
inline kov_protocol::workResultUowt ScheduledDayResult(std::int32_t user, const std::string& day,
                                                       const char* code, const char* in, const char* out)
{
    kov_protocol::workResultUowt r;
    r.day = day;
    r.user_number = user;
    r.check_in = *in ? day + in : std::string();
    r.check_out = *out ? day + out : std::string();
    r.work_code = code;
    r.work_start = day + "090000";
    r.work_end = day + "180000";
    r.in_from = day + "050000";
    r.in_to = day + "120000";
    r.out_from = day + "120000";
    r.out_to = day + "235900";
    r.extra = "0000";
    return r;
}
