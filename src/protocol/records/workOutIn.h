#pragma once

#include "protocol/records/RecordFields.h"

#include <cstdint>

namespace kov_protocol {

// One out/return (outing) record of a user. record_stamp, the out stamp as
// stored, is its key; "0000" as both out and return stamp deletes it.
struct workOutIn {
    static constexpr std::size_t kSize = 236;

    TextField<15> record_stamp;
    std::int32_t user_number = 0;
    TextField<15> out_stamp;
    TextField<15> return_stamp;
    TextField<19> out_terminal;
    TextField<19> return_terminal;
    std::int32_t out_event = 0;
    std::int32_t return_event = 0;
    std::int32_t out_key = 0;
    std::int32_t return_key = 0;
    TextField<129> remark;

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.Text(r.record_stamp);
        f.Padding(1);
        f.I32BE(r.user_number);
        f.Text(r.out_stamp);
        f.Text(r.return_stamp);
        f.Text(r.out_terminal);
        f.Text(r.return_terminal);
        f.I32BE(r.out_event);
        f.I32BE(r.return_event);
        f.I32BE(r.out_key);
        f.I32BE(r.return_key);
        f.Text(r.remark);
        f.Padding(3);
    }
    static workOutIn Decode(wire::ByteReader& r) { return DecodeFields<workOutIn>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
