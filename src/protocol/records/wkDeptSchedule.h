#pragma once

#include "protocol/records/RecordFields.h"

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

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.Text(r.dept_code);
        f.Text(r.date);
        f.Text(r.work_code);
        f.Text(r.work_start);
        f.Text(r.work_end);
        f.Text(r.in_from);
        f.Text(r.in_to);
        f.Text(r.out_from);
        f.Text(r.out_to);
    }
    static wkDeptSchedule Decode(wire::ByteReader& r) { return DecodeFields<wkDeptSchedule>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
