/*
 * Codes a department's schedule for one day as nine texts back to back. With no integer to align
 * there is no padding: 3 * 9 + 6 * 15 = 117 bytes.
 */
#include "protocol/records/wkDeptSchedule.h"

namespace kov_protocol {

wkDeptSchedule wkDeptSchedule::Decode(wire::ByteReader& r)
{
    wkDeptSchedule s;
    s.dept_code.Decode(r);
    s.date.Decode(r);
    s.work_code.Decode(r);
    s.work_start.Decode(r);
    s.work_end.Decode(r);
    s.in_from.Decode(r);
    s.in_to.Decode(r);
    s.out_from.Decode(r);
    s.out_to.Decode(r);
    return s;
}

void wkDeptSchedule::Encode(wire::ByteWriter& w) const
{
    dept_code.Encode(w);
    date.Encode(w);
    work_code.Encode(w);
    work_start.Encode(w);
    work_end.Encode(w);
    in_from.Encode(w);
    in_to.Encode(w);
    out_from.Encode(w);
    out_to.Encode(w);
}

} // namespace kov_protocol
