#pragma once

#include "protocol/records/TextField.h"

namespace kov_protocol {

// The work code of one department on one day, its windows as stamps
// YYYYMMDDhhmmss (empty for kinds without windows). Texts only.
struct wkDeptSchedule {
    static constexpr std::size_t kSize = 117;

    TextField<9> dept_code;
    TextField<9> date; // YYYYMMDD
    TextField<9> work_code;
    TextField<15> work_start;
    TextField<15> work_end;
    TextField<15> in_from;
    TextField<15> in_to;
    TextField<15> out_from;
    TextField<15> out_to;

    static wkDeptSchedule Decode(wire::ByteReader& r);
    void Encode(wire::ByteWriter& w) const;
};

} // namespace kov_protocol
