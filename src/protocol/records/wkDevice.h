#pragma once

#include "protocol/records/RecordFields.h"

namespace kov_protocol {

// One terminal. Texts only; its read-only name goes back as the bytes it came with.
struct wkDevice {
    static constexpr std::size_t kSize = 86;

    TextField<19> terminal_id;
    TextField<65> terminal_name;
    TextField<2> use_flag; // "Y" or "N"

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.Text(r.terminal_id);
        f.Text(r.terminal_name);
        f.Text(r.use_flag);
    }
    static wkDevice Decode(wire::ByteReader& r) { return DecodeFields<wkDevice>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
