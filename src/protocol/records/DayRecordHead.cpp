/*
 * Reads and writes the shared start of the day records field by field; both directions must keep
 * the same order and widths, because the bytes carry no field names.
 */
#include "protocol/records/DayRecordHead.h"

namespace kov_protocol {

void DayRecordHead::DecodeHead(wire::ByteReader& r)
{
    day.Decode(r);
    // The day takes 9 bytes, so 3 more put the user number at offset 12.
    r.Skip(3);
    user_number = r.I32BE();
    check_in.Decode(r);
    check_out.Decode(r);
    work_code.Decode(r);
    work_start.Decode(r);
    work_end.Decode(r);
    in_from.Decode(r);
    in_to.Decode(r);
    out_from.Decode(r);
    out_to.Decode(r);
    remark.Decode(r);
    in_terminal.Decode(r);
    out_terminal.Decode(r);
}

void DayRecordHead::EncodeHead(wire::ByteWriter& w) const
{
    day.Encode(w);
    w.Zeros(3);
    w.I32BE(user_number);
    check_in.Encode(w);
    check_out.Encode(w);
    work_code.Encode(w);
    work_start.Encode(w);
    work_end.Encode(w);
    in_from.Encode(w);
    in_to.Encode(w);
    out_from.Encode(w);
    out_to.Encode(w);
    remark.Encode(w);
    in_terminal.Encode(w);
    out_terminal.Encode(w);
}

} // namespace kov_protocol
