#pragma once

#include "protocol/ByteCodec.h"
#include "protocol/records/TextField.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

// A record names its wire layout once, in wire order, as
//
//     template <class Fields, class Self> static void Layout(Fields& f, Self& r)
//     {
//         f.Text(r.admin_id);
//         f.Padding(3);
//         f.I32BE(r.authority);
//     }
//
// FieldWriter walks it over a const record to encode, FieldReader over a
// fresh one to decode, so a field cannot be added to one direction only.
namespace kov_protocol {

class FieldWriter {
public:
    explicit FieldWriter(wire::ByteWriter& w) : w_(w) {}

    void I32BE(std::int32_t v) { w_.I32BE(v); }
    void I32LE(std::int32_t v) { w_.I32LE(v); }
    void F64LE(double v) { w_.F64LE(v); }
    template <std::size_t N> void Text(const TextField<N>& field) { field.Encode(w_); }
    // A text held as std::string in a field of `width` bytes; a longer one is refused.
    void Text(const std::string& text, std::size_t width) { w_.Text(text, width); }
    template <std::size_t N> void Bytes(const std::array<std::uint8_t, N>& bytes) { w_.Raw(bytes); }
    // Bytes that carry nothing: sent as zeros.
    void Padding(std::size_t count) { w_.Zeros(count); }

private:
    wire::ByteWriter& w_;
};

class FieldReader {
public:
    explicit FieldReader(wire::ByteReader& r) : r_(r) {}

    void I32BE(std::int32_t& v) { v = r_.I32BE(); }
    void I32LE(std::int32_t& v) { v = r_.I32LE(); }
    void F64LE(double& v) { v = r_.F64LE(); }
    template <std::size_t N> void Text(TextField<N>& field) { field.Decode(r_); }
    void Text(std::string& text, std::size_t width) { text = r_.Text(width); }
    template <std::size_t N> void Bytes(std::array<std::uint8_t, N>& bytes)
    {
        const auto raw = r_.Raw(N);
        std::copy(raw.begin(), raw.end(), bytes.begin());
    }
    // Skipped, whatever they hold.
    void Padding(std::size_t count) { r_.Skip(count); }

private:
    wire::ByteReader& r_;
};

template <class Record> void EncodeFields(const Record& record, wire::ByteWriter& w)
{
    FieldWriter fields(w);
    Record::Layout(fields, record);
}

// Decodes into a default-constructed record.
template <class Record> Record DecodeFields(wire::ByteReader& r)
{
    Record record;
    FieldReader fields(r);
    Record::Layout(fields, record);
    return record;
}

} // namespace kov_protocol
