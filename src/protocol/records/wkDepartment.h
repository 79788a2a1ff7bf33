#pragma once

#include "protocol/records/TextField.h"

#include <cstdint>

namespace kov_protocol {

// One department of the tree; dept_code is its key.
struct wkDepartment {
    static constexpr std::size_t kSize = 92;

    TextField<9> dept_code;
    std::int32_t level = 0; // 0 directly below the company, at most 3
    TextField<9> parent_code;
    TextField<65> dept_name;

    static wkDepartment Decode(wire::ByteReader& r);
    void Encode(wire::ByteWriter& w) const;
};

} // namespace kov_protocol
