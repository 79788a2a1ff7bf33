/*
 * Defines the processing options record and its one field order, which Decode and Encode both
 * walk.
 */
#pragma once

#include "protocol/records/RecordFields.h"

#include <cstdint>

namespace kov_protocol {

// The T/A processing options (request 20011 answers a list, 20012 stores one).
struct wkEnvironment {
    // Six integers of 4 bytes, without padding.
    static constexpr std::size_t kSize = 24;

    std::int32_t reserved = 0;
    std::int32_t work_mode = 0;
    std::int32_t late_granted = 0;
    std::int32_t away_granted = 0;
    std::int32_t option1 = 0;
    std::int32_t option2 = 0;

    // Self is const when writing and mutable when reading, so one body serves both directions.
    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.I32BE(r.reserved);
        f.I32BE(r.work_mode);
        f.I32BE(r.late_granted);
        f.I32BE(r.away_granted);
        f.I32BE(r.option1);
        f.I32BE(r.option2);
    }
    static wkEnvironment Decode(wire::ByteReader& r) { return DecodeFields<wkEnvironment>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
