#pragma once

#include "protocol/records/RecordFields.h"

#include <cstdint>

namespace kov_protocol {

// The 64-byte period query of requests 20112, 20121, 20122, 20123 and 20126:
// two days YYYYMMDD or stamps YYYYMMDDhhmmss (a full 14-byte stamp has no
// terminator) and a user number or selector.
struct WorkQuery {
    static constexpr std::size_t kSize = 64;

    TextField<14> from;
    TextField<14> to;
    std::int32_t selector = 0;

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.Text(r.from);
        f.Text(r.to);
        f.I32BE(r.selector);
        f.Padding(32);
    }
    static WorkQuery Decode(wire::ByteReader& r) { return DecodeFields<WorkQuery>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
