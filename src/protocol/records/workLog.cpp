/*
 * Codes a terminal log entry, passing over the unused block in its middle.
 */
#include "protocol/records/workLog.h"

namespace kov_protocol {

workLog workLog::Decode(wire::ByteReader& r)
{
    workLog l;
    l.time.Decode(r);
    l.user_number = r.I32BE();
    // Runs from byte 24 to 88, so terminal_id starts at 89 and event_code at 108.
    r.Skip(kUnusedSize);
    l.terminal_id.Decode(r);
    l.event_code = r.I32BE();
    l.key_code = r.I32BE();
    return l;
}

void workLog::Encode(wire::ByteWriter& w) const
{
    time.Encode(w);
    w.I32BE(user_number);
    w.Zeros(kUnusedSize);
    terminal_id.Encode(w);
    w.I32BE(event_code);
    w.I32BE(key_code);
}

} // namespace kov_protocol
