/*
 * Codes a department in matching read and write order.
 */
#include "protocol/records/wkDepartment.h"

namespace kov_protocol {

wkDepartment wkDepartment::Decode(wire::ByteReader& r)
{
    wkDepartment d;
    d.dept_code.Decode(r);
    // The code's 9 bytes plus 3 put level at offset 12; the final 2 fill the record to 92.
    r.Skip(3);
    d.level = r.I32BE();
    d.parent_code.Decode(r);
    d.dept_name.Decode(r);
    r.Skip(2);
    return d;
}

void wkDepartment::Encode(wire::ByteWriter& w) const
{
    dept_code.Encode(w);
    w.Zeros(3);
    w.I32BE(level);
    parent_code.Encode(w);
    dept_name.Encode(w);
    w.Zeros(2);
}

} // namespace kov_protocol
