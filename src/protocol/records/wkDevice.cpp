/*
 * Codes a terminal as three adjoining texts, 19 + 65 + 2 = 86 bytes, with no padding.
 */
#include "protocol/records/wkDevice.h"

namespace kov_protocol {

wkDevice wkDevice::Decode(wire::ByteReader& r)
{
    wkDevice d;
    d.terminal_id.Decode(r);
    d.terminal_name.Decode(r);
    d.use_flag.Decode(r);
    return d;
}

void wkDevice::Encode(wire::ByteWriter& w) const
{
    terminal_id.Encode(w);
    terminal_name.Encode(w);
    use_flag.Encode(w);
}

} // namespace kov_protocol
