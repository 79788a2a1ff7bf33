#pragma once

#include "protocol/records/TextField.h"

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

    static wkUser Decode(wire::ByteReader& r);
    void Encode(wire::ByteWriter& w) const;
};

} // namespace kov_protocol
