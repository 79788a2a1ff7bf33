#pragma once

#include "protocol/ByteCodec.h"
#include "protocol/records/RecordCodec.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <list>
#include <stdexcept>
#include <string_view>
#include <vector>

// Builders of the request payloads that are not a single record.
namespace requests {

// A narrow text as a C string holds it: the bytes before the first zero.
std::string_view UpToZero(std::string_view text);

// The text (up to its first zero) in a zero-padded field of `width` bytes; a
// text that fills the field has no terminator. A longer text is refused with
// std::runtime_error ("IDS_S_TEXT_TOO_LONG") before anything is sent: cut,
// it would reach the server as another key, or split a character.
void PutText(wire::ByteWriter& w, std::string_view text, std::size_t width);

// One int32, big-endian.
std::vector<std::uint8_t> Int32Payload(std::int32_t value);

// The 64-byte period query: two texts of at most 14 bytes and an int32.
std::vector<std::uint8_t> QueryPayload(std::string_view from, std::string_view to, std::int32_t selector);

// Records back to back in list order; an empty list gives an empty payload.
template <class T> std::vector<std::uint8_t> RecordsPayload(const std::list<boost::shared_ptr<T>>& list)
{
    std::vector<std::uint8_t> out;
    out.reserve(list.size() * T::kSize);
    for (const auto& record : list) {
        if (!record)
            throw std::invalid_argument("a list of records to send holds an empty pointer");
        kov_protocol::AppendRecord(out, *record);
    }
    return out;
}

template <class T> std::vector<std::uint8_t> RecordsPayload(const std::list<T>& list)
{
    std::vector<std::uint8_t> out;
    out.reserve(list.size() * T::kSize);
    for (const auto& record : list)
        kov_protocol::AppendRecord(out, record);
    return out;
}

} // namespace requests
