#pragma once

#include "protocol/records/TextField.h"

#include <cstdint>

namespace kov_protocol {

// One administrator account.
struct wkManager {
    static constexpr std::size_t kSize = 28;

    TextField<21> admin_id;
    std::int32_t authority = 1; // 0 may only read, 1 may change data

    static wkManager Decode(wire::ByteReader& r);
    void Encode(wire::ByteWriter& w) const;
};

} // namespace kov_protocol
