/*
 * Defines the user group record, read and written through one shared layout.
 */
#pragma once

#include "protocol/records/RecordFields.h"

#include <cstdint>

namespace kov_protocol {

// One user group; only received (request 20019).
struct wkGroup {
    static constexpr std::size_t kSize = 56;

    std::int32_t group_id = 0;
    TextField<51> group_name;

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.I32BE(r.group_id);
        f.Text(r.group_name);
        // Must be consumed too, or the next group in a list would start one byte early.
        f.Padding(1);
    }
    static wkGroup Decode(wire::ByteReader& r) { return DecodeFields<wkGroup>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
