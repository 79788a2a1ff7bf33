/*
 * Reads and writes the record in one order: head, 5-byte extra text, 3 bytes of padding.
 */
#include "protocol/records/workResult.h"

namespace kov_protocol {

workResult workResult::Decode(wire::ByteReader& r)
{
    workResult x;
    x.DecodeHead(r);
    x.extra.Decode(r);
    r.Skip(3);
    return x;
}

void workResult::Encode(wire::ByteWriter& w) const
{
    EncodeHead(w);
    extra.Encode(w);
    w.Zeros(3);
}

} // namespace kov_protocol
