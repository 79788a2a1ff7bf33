/*
 * Codes a user's schedule, which is the shared day head and nothing after it.
 */
#include "protocol/records/wkUserSchedule.h"

namespace kov_protocol {

wkUserSchedule wkUserSchedule::Decode(wire::ByteReader& r)
{
    wkUserSchedule s;
    s.DecodeHead(r);
    return s;
}

void wkUserSchedule::Encode(wire::ByteWriter& w) const
{
    EncodeHead(w);
}

} // namespace kov_protocol
