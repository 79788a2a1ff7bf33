#pragma once

#include "protocol/records/RecordFields.h"

#include <cstdint>

namespace kov_protocol {

// One terminal log entry. Bytes 24 to 88 travel on the wire but mean nothing
// to the client: they are neither kept nor sent (sent as zero).
struct workLog {
    static constexpr std::size_t kSize = 116;
    static constexpr std::size_t kUnusedSize = 65;

    TextField<20> time; // YYYYMMDDhhmmss
    std::int32_t user_number = 0;
    TextField<19> terminal_id;
    std::int32_t event_code = 0;
    std::int32_t key_code = 0;

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.Text(r.time);
        f.I32BE(r.user_number);
        f.Padding(kUnusedSize);
        f.Text(r.terminal_id);
        f.I32BE(r.event_code);
        f.I32BE(r.key_code);
    }
    static workLog Decode(wire::ByteReader& r) { return DecodeFields<workLog>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
