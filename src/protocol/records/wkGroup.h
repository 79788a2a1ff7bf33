#pragma once

#include "protocol/records/TextField.h"

#include <cstdint>

namespace kov_protocol {

// One user group; only received (request 20019).
struct wkGroup {
    static constexpr std::size_t kSize = 56;

    std::int32_t group_id = 0;
    TextField<51> group_name;

    static wkGroup Decode(wire::ByteReader& r);
    void Encode(wire::ByteWriter& w) const;
};

} // namespace kov_protocol
