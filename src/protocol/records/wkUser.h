#pragma once

#include "protocol/records/RecordFields.h"

#include <cstdint>

namespace kov_protocol {

// One user (employee); user_number is the key.
struct wkUser {
    static constexpr std::size_t kSize = 420;

    std::int32_t user_number = -1;
    TextField<65> name;
    TextField<31> pin;
    TextField<21> phone;
    TextField<51> column_1;
    TextField<51> column_2;
    TextField<51> column_3;
    TextField<129> remark;
    TextField<9> dept_code;
    TextField<2> retired;         // "Y" for a user who has left, "N" otherwise
    std::int32_t mark_number = 0; // filled by the server

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.I32BE(r.user_number);
        f.Text(r.name);
        f.Text(r.pin);
        f.Text(r.phone);
        f.Text(r.column_1);
        f.Text(r.column_2);
        f.Text(r.column_3);
        f.Text(r.remark);
        f.Text(r.dept_code);
        f.Text(r.retired);
        f.Padding(2);
        f.I32BE(r.mark_number);
    }
    static wkUser Decode(wire::ByteReader& r) { return DecodeFields<wkUser>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
