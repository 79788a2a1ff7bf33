/*
 * Codes the processing options as six big-endian integers. All have the same width, so two swapped
 * lines would still decode, only into the wrong options.
 */
#include "protocol/records/wkEnvironment.h"

namespace kov_protocol {

wkEnvironment wkEnvironment::Decode(wire::ByteReader& r)
{
    wkEnvironment e;
    e.reserved = r.I32BE();
    e.work_mode = r.I32BE();
    e.late_granted = r.I32BE();
    e.away_granted = r.I32BE();
    e.option1 = r.I32BE();
    e.option2 = r.I32BE();
    return e;
}

void wkEnvironment::Encode(wire::ByteWriter& w) const
{
    w.I32BE(reserved);
    w.I32BE(work_mode);
    w.I32BE(late_granted);
    w.I32BE(away_granted);
    w.I32BE(option1);
    w.I32BE(option2);
}

} // namespace kov_protocol
