#pragma once

#include "protocol/records/DayRecordHead.h"

namespace kov_protocol {

// The work code of one user on one day: exactly the day-record head. The
// editor fills day, user number, work code and the six schedule stamps.
struct wkUserSchedule : DayRecordHead {
    static constexpr std::size_t kSize = kHeadSize;

    wkUserSchedule() { user_number = -1; }

    template <class Fields, class Self> static void Layout(Fields& f, Self& r) { HeadLayout(f, r); }
    static wkUserSchedule Decode(wire::ByteReader& r) { return DecodeFields<wkUserSchedule>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
