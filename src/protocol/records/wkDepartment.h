#pragma once

#include "protocol/records/RecordFields.h"

#include <cstdint>

namespace kov_protocol {

// One department of the tree; dept_code is its key.
struct wkDepartment {
    static constexpr std::size_t kSize = 92;

    TextField<9> dept_code;
    std::int32_t level = 0; // 0 directly below the company, at most 3
    TextField<9> parent_code;
    TextField<65> dept_name;

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.Text(r.dept_code);
        f.Padding(3);
        f.I32BE(r.level);
        f.Text(r.parent_code);
        f.Text(r.dept_name);
        f.Padding(2);
    }
    static wkDepartment Decode(wire::ByteReader& r) { return DecodeFields<wkDepartment>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
