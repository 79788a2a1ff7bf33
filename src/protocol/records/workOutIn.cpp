/*
 * Codes an outing with its departure and return, each pair of fields holding the departure first.
 */
#include "protocol/records/workOutIn.h"

namespace kov_protocol {

workOutIn workOutIn::Decode(wire::ByteReader& r)
{
    workOutIn o;
    o.record_stamp.Decode(r);
    r.Skip(1);
    o.user_number = r.I32BE();
    o.out_stamp.Decode(r);
    o.return_stamp.Decode(r);
    o.out_terminal.Decode(r);
    o.return_terminal.Decode(r);
    // Both events come before both keys; all four are equally wide, so a wrong order would go
    // unnoticed.
    o.out_event = r.I32BE();
    o.return_event = r.I32BE();
    o.out_key = r.I32BE();
    o.return_key = r.I32BE();
    o.remark.Decode(r);
    r.Skip(3);
    return o;
}

void workOutIn::Encode(wire::ByteWriter& w) const
{
    record_stamp.Encode(w);
    w.Zeros(1);
    w.I32BE(user_number);
    out_stamp.Encode(w);
    return_stamp.Encode(w);
    out_terminal.Encode(w);
    return_terminal.Encode(w);
    w.I32BE(out_event);
    w.I32BE(return_event);
    w.I32BE(out_key);
    w.I32BE(return_key);
    remark.Encode(w);
    // Closes the record; the reader skips the same 3 bytes.
    w.Zeros(3);
}

} // namespace kov_protocol
