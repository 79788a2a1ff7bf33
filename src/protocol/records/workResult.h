#pragma once

#include "protocol/records/DayRecordHead.h"

namespace kov_protocol {

// The check-in/check-out correction of one user's day (request 20125). Each
// stamp is a new YYYYMMDDhhmmss, "9999" to keep the stored one, or empty to
// delete it.
struct workResult : DayRecordHead {
    static constexpr std::size_t kSize = 412;

    TextField<5> extra; // the client neither fills nor reads it

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        HeadLayout(f, r);
        f.Text(r.extra);
        f.Padding(3);
    }
    static workResult Decode(wire::ByteReader& r) { return DecodeFields<workResult>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
