/*
 * Codes an administrator account; 3 filler bytes after the 21-byte id put authority at offset 24.
 */
#include "protocol/records/wkManager.h"

namespace kov_protocol {

wkManager wkManager::Decode(wire::ByteReader& r)
{
    wkManager m;
    m.admin_id.Decode(r);
    r.Skip(3);
    m.authority = r.I32BE();
    return m;
}

void wkManager::Encode(wire::ByteWriter& w) const
{
    admin_id.Encode(w);
    w.Zeros(3);
    w.I32BE(authority);
}

} // namespace kov_protocol
