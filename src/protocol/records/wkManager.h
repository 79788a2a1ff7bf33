/*
 * Defines the administrator record, whose single layout drives both reading and writing.
 */
#pragma once

#include "protocol/records/RecordFields.h"

#include <cstdint>

namespace kov_protocol {

// One administrator account.
struct wkManager {
    static constexpr std::size_t kSize = 28;

    TextField<21> admin_id;
    // The default applies to a newly built record; decoding overwrites it with the received value.
    std::int32_t authority = 1; // 0 may only read, 1 may change data

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.Text(r.admin_id);
        f.Padding(3);
        f.I32BE(r.authority);
    }
    static wkManager Decode(wire::ByteReader& r) { return DecodeFields<wkManager>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
