/*
 * Codes a user record, with an integer at each end and the texts between them.
 */
#include "protocol/records/wkUser.h"

namespace kov_protocol {

wkUser wkUser::Decode(wire::ByteReader& r)
{
    wkUser u;
    u.user_number = r.I32BE();
    u.name.Decode(r);
    u.pin.Decode(r);
    u.phone.Decode(r);
    u.column_1.Decode(r);
    u.column_2.Decode(r);
    u.column_3.Decode(r);
    u.remark.Decode(r);
    u.dept_code.Decode(r);
    u.retired.Decode(r);
    // The fields so far take 414 bytes, so 2 more put mark_number at offset 416.
    r.Skip(2);
    u.mark_number = r.I32BE();
    return u;
}

void wkUser::Encode(wire::ByteWriter& w) const
{
    w.I32BE(user_number);
    name.Encode(w);
    pin.Encode(w);
    phone.Encode(w);
    column_1.Encode(w);
    column_2.Encode(w);
    column_3.Encode(w);
    remark.Encode(w);
    dept_code.Encode(w);
    retired.Encode(w);
    // Sent as zeros, whatever a decoded record held here.
    w.Zeros(2);
    w.I32BE(mark_number);
}

} // namespace kov_protocol
