#pragma once

#include "protocol/ByteCodec.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kov_protocol {

// A record type of the wire: a fixed size and field-by-field coding.
template <class T>
concept CodedRecord = requires(const T& rec, wire::ByteReader& r, wire::ByteWriter& w)
{
    {
        T::kSize
        } -> std::convertible_to<std::size_t>;
    {
        T::Decode(r)
        } -> std::same_as<T>;
    rec.Encode(w);
};

// Appends the record's kSize bytes.
template <CodedRecord T> void AppendRecord(std::vector<std::uint8_t>& out, const T& rec)
{
    wire::ByteWriter w(out);
    const std::size_t before = w.Size();
    rec.Encode(w);
    if (w.Size() - before != T::kSize)
        throw wire::WireFormatError("a record encoded to " + std::to_string(w.Size() - before) +
                                    " bytes instead of " + std::to_string(T::kSize));
}

template <CodedRecord T> std::vector<std::uint8_t> EncodeRecord(const T& rec)
{
    std::vector<std::uint8_t> out;
    out.reserve(T::kSize);
    AppendRecord(out, rec);
    return out;
}

// Decodes a record from exactly kSize bytes; any other length is refused.
template <CodedRecord T> T DecodeRecord(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() != T::kSize)
        throw wire::WireFormatError(std::to_string(bytes.size()) + " bytes are no record of " +
                                    std::to_string(T::kSize));
    wire::ByteReader r(bytes);
    return T::Decode(r);
}

} // namespace kov_protocol
