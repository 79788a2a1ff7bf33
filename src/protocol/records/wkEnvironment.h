#pragma once

#include "protocol/ByteCodec.h"

#include <cstdint>

namespace kov_protocol {

// The T/A processing options (request 20011 answers a list, 20012 stores one).
struct wkEnvironment {
    static constexpr std::size_t kSize = 24;

    std::int32_t reserved = 0;
    std::int32_t work_mode = 0;
    std::int32_t late_granted = 0;
    std::int32_t away_granted = 0;
    std::int32_t option1 = 0;
    std::int32_t option2 = 0;

    static wkEnvironment Decode(wire::ByteReader& r);
    void Encode(wire::ByteWriter& w) const;
};

} // namespace kov_protocol
