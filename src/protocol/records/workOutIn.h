#pragma once

#include "protocol/records/TextField.h"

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

    static workOutIn Decode(wire::ByteReader& r);
    void Encode(wire::ByteWriter& w) const;
};

} // namespace kov_protocol
