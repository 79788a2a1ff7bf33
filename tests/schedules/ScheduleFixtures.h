#pragma once

#include "protocol/records/wkTimeCode.h"
#include "schedules/WorkCodeCatalogue.h"

#include <string>

// A time code with the given windows (work start, work end, check-in
// from/to, check-out from/to).
inline kov_protocol::wkTimeCode TimeCode(const std::string& code, const std::string& name,
                                         const std::string& kind, const std::string& start = "0900",
                                         const std::string& end = "1800", const std::string& inFrom = "-2300",
                                         const std::string& inTo = "1000",
                                         const std::string& outFrom = "1700",
                                         const std::string& outTo = "+0600")
{
    kov_protocol::wkTimeCode c;
    c.code = code;
    c.name = name;
    c.kind = kind;
    c.work_start = start;
    c.work_end = end;
    c.in_from = inFrom;
    c.in_to = inTo;
    c.out_from = outFrom;
    c.out_to = outTo;
    return c;
}

// Day work "10000001", night work "10000002" (across midnight), a holiday,
// a vacation and a business trip, in this answer order.
inline WorkCodeCatalogue SampleCatalogue()
{
    return WorkCodeCatalogue(
        {TimeCode("10000001", "Day", "10"),
         TimeCode("10000002", "Night", "10", "2200", "+0600", "-2100", "2300", "+0500", "+0900"),
         TimeCode("20000001", "Holiday", "20", "0000", "0000", "0000", "0000", "0000", "0000"),
         TimeCode("30000001", "Vacation", "30"), TimeCode("40000001", "Trip", "40")});
}
