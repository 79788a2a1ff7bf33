/*
 * Codes the period query; 14 + 14 + 4 bytes of fields and 32 of filler make its 64.
 */
#include "protocol/records/WorkQuery.h"

namespace kov_protocol {

WorkQuery WorkQuery::Decode(wire::ByteReader& r)
{
    WorkQuery q;
    q.from.Decode(r);
    q.to.Decode(r);
    q.selector = r.I32BE();
    r.Skip(32);
    return q;
}

void WorkQuery::Encode(wire::ByteWriter& w) const
{
    from.Encode(w);
    to.Encode(w);
    w.I32BE(selector);
    w.Zeros(32);
}

} // namespace kov_protocol
