/*
 * Codes a user group; the last byte fills 4 + 51 up to 56.
 */
#include "protocol/records/wkGroup.h"

namespace kov_protocol {

wkGroup wkGroup::Decode(wire::ByteReader& r)
{
    wkGroup g;
    g.group_id = r.I32BE();
    g.group_name.Decode(r);
    r.Skip(1);
    return g;
}

void wkGroup::Encode(wire::ByteWriter& w) const
{
    w.I32BE(group_id);
    group_name.Encode(w);
    w.Zeros(1);
}

} // namespace kov_protocol
