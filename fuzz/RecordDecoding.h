#pragma once

// Every record decoder of the catalogue, for the answer fuzzer: the bytes are
// read as a list of each record type (as many whole records as they hold),
// each record encoded again and decoded once more. A decode may only succeed
// or throw wire::WireFormatError; encoding what was decoded must give kSize
// bytes that decode and encode to the same bytes.
#include "protocol/RequestRoad.h"
#include "protocol/records/Records.h"

#include <span>

namespace fuzzing {

template <class T> void DecodeAs(std::span<const std::uint8_t> bytes)
{
    for (std::size_t at = 0; at + T::kSize <= bytes.size(); at += T::kSize) {
        wire::ByteReader r(bytes.subspan(at, T::kSize));
        const auto once = kov_protocol::EncodeRecord(T::Decode(r));
        if (r.Remaining() != 0 || once.size() != T::kSize)
            __builtin_trap();
        if (kov_protocol::EncodeRecord(kov_protocol::DecodeRecord<T>(once)) != once)
            __builtin_trap();
    }
}

inline void DecodeEveryRecord(std::span<const std::uint8_t> bytes)
{
    using namespace kov_protocol;
    DecodeAs<wkEnvironment>(bytes);
    DecodeAs<wkDevice>(bytes);
    DecodeAs<wkDepartment>(bytes);
    DecodeAs<wkGroup>(bytes);
    DecodeAs<wkManager>(bytes);
    DecodeAs<wkUser>(bytes);
    DecodeAs<workLog>(bytes);
    DecodeAs<workOutIn>(bytes);
    DecodeAs<workResult>(bytes);
    DecodeAs<workResultUowt>(bytes);
    DecodeAs<wkTimeCode>(bytes);
    DecodeAs<wkUserSchedule>(bytes);
    DecodeAs<wkDeptSchedule>(bytes);
    DecodeAs<WorkQuery>(bytes);
    // The 50-byte column value slots of request 1073.
    for (std::size_t at = 0; at + 50 <= bytes.size(); at += 50) {
        wire::ByteReader r(bytes.subspan(at, 50));
        if (r.Text(50).size() > 50)
            __builtin_trap();
    }
}

} // namespace fuzzing
