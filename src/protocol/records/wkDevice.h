#pragma once

#include "protocol/records/TextField.h"

namespace kov_protocol {

// One terminal. Texts only; its read-only name goes back as the bytes it came with.
struct wkDevice {
    static constexpr std::size_t kSize = 86;

    TextField<19> terminal_id;
    TextField<65> terminal_name;
    TextField<2> use_flag; // "Y" or "N"

    static wkDevice Decode(wire::ByteReader& r);
    void Encode(wire::ByteWriter& w) const;
};

} // namespace kov_protocol
