/*
 * Codes a time code: identity, six day-window times, then the deduction rules, and last the one
 * integer. Reading and writing must list the fields alike.
 */
#include "protocol/records/wkTimeCode.h"

namespace kov_protocol {

wkTimeCode wkTimeCode::Decode(wire::ByteReader& r)
{
    wkTimeCode c;
    c.code.Decode(r);
    c.name.Decode(r);
    c.kind.Decode(r);
    c.work_start.Decode(r);
    c.work_end.Decode(r);
    c.in_from.Decode(r);
    c.in_to.Decode(r);
    c.out_from.Decode(r);
    c.out_to.Decode(r);
    // From here the durations are 5 bytes wide instead of 6, except overtime_deduction with 7, so
    // they cannot trade places freely.
    c.early_min.Decode(r);
    c.early_max.Decode(r);
    c.early_deduction.Decode(r);
    c.extension_min.Decode(r);
    c.extension_max.Decode(r);
    c.extension_deduction.Decode(r);
    c.overtime_min.Decode(r);
    c.overtime_max.Decode(r);
    c.overtime_deduction.Decode(r);
    c.meal_deductions.Decode(r);
    // The texts end at byte 229; 3 more put apply_mode at 232 and the record's end at 236.
    r.Skip(3);
    c.apply_mode = r.I32BE();
    return c;
}

void wkTimeCode::Encode(wire::ByteWriter& w) const
{
    code.Encode(w);
    name.Encode(w);
    kind.Encode(w);
    work_start.Encode(w);
    work_end.Encode(w);
    in_from.Encode(w);
    in_to.Encode(w);
    out_from.Encode(w);
    out_to.Encode(w);
    early_min.Encode(w);
    early_max.Encode(w);
    early_deduction.Encode(w);
    extension_min.Encode(w);
    extension_max.Encode(w);
    extension_deduction.Encode(w);
    overtime_min.Encode(w);
    overtime_max.Encode(w);
    overtime_deduction.Encode(w);
    meal_deductions.Encode(w);
    w.Zeros(3);
    w.I32BE(apply_mode);
}

} // namespace kov_protocol
