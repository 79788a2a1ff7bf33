#pragma once

#include "protocol/records/DayRecordHead.h"

namespace kov_protocol {

// The work code of one user on one day: exactly the day-record head. The
// editor fills day, user number, work code and the six schedule stamps.
struct wkUserSchedule : DayRecordHead {
    static constexpr std::size_t kSize = kHeadSize;

    wkUserSchedule() { user_number = -1; }

    static wkUserSchedule Decode(wire::ByteReader& r);
    void Encode(wire::ByteWriter& w) const;
};

} // namespace kov_protocol
