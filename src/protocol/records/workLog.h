#pragma once

#include "protocol/records/TextField.h"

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

    static workLog Decode(wire::ByteReader& r);
    void Encode(wire::ByteWriter& w) const;
};

} // namespace kov_protocol
