#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Field-by-field encoding of what travels on the wire: big-endian and
// little-endian integers, little-endian doubles, fixed-width zero-padded
// text and raw bytes. Records are always written and read through these,
// never as memory images, so byte order and padding are what the server
// speaks on every platform.
namespace wire {

// A read past the end of a buffer, or a value that does not fit its field.
class WireFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ByteWriter {
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void U32BE(std::uint32_t v)
    {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                                   static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
        Append(b, 4);
    }
    void I32BE(std::int32_t v) { U32BE(static_cast<std::uint32_t>(v)); }
    void U32LE(std::uint32_t v)
    {
        const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                   static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
        Append(b, 4);
    }
    void I32LE(std::int32_t v) { U32LE(static_cast<std::uint32_t>(v)); }
    void F64LE(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        std::uint8_t b[8];
        for (int i = 0; i < 8; ++i)
            b[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        Append(b, 8);
    }
    // Text bytes followed by zero bytes up to `width`. A text that fills the
    // field exactly has no terminator; a longer one is refused, never cut.
    void Text(std::string_view text, std::size_t width)
    {
        if (text.size() > width)
            throw WireFormatError("text of " + std::to_string(text.size()) +
                                  " bytes does not fit a field of " + std::to_string(width));
        Append(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        Zeros(width - text.size());
    }
    void Raw(std::span<const std::uint8_t> bytes) { Append(bytes.data(), bytes.size()); }
    void Raw(std::string_view bytes)
    {
        Append(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    void Zeros(std::size_t count) { out_.resize(out_.size() + count, 0); }

    std::size_t Size() const { return out_.size(); }

private:
    void Append(const std::uint8_t* p, std::size_t n)
    {
        if (n == 0)
            return;
        const std::size_t at = out_.size();
        out_.resize(at + n);
        std::memcpy(out_.data() + at, p, n);
    }

    std::vector<std::uint8_t>& out_;
};

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> in) : in_(in) {}

    std::uint32_t U32BE()
    {
        const std::uint8_t* p = Take(4);
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
    std::int32_t I32BE() { return static_cast<std::int32_t>(U32BE()); }
    std::uint32_t U32LE()
    {
        const std::uint8_t* p = Take(4);
        return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    std::int32_t I32LE() { return static_cast<std::int32_t>(U32LE()); }
    double F64LE()
    {
        const std::uint8_t* p = Take(8);
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | p[i];
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // The field's bytes up to its first zero byte, or the whole field when it has none.
    std::string Text(std::size_t width)
    {
        const auto* p = reinterpret_cast<const char*>(Take(width));
        const void* zero = std::memchr(p, 0, width);
        return std::string(p, zero ? static_cast<const char*>(zero) - p : width);
    }
    // The field's bytes exactly as they are (zero bytes included).
    std::string RawText(std::size_t width)
    {
        const auto* p = reinterpret_cast<const char*>(Take(width));
        return std::string(p, width);
    }
    std::span<const std::uint8_t> Raw(std::size_t count) { return {Take(count), count}; }
    void Skip(std::size_t count) { Take(count); }

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return in_.size() - pos_; }

private:
    const std::uint8_t* Take(std::size_t count)
    {
        if (count > in_.size() - pos_)
            throw WireFormatError("read of " + std::to_string(count) + " bytes at offset " +
                                  std::to_string(pos_) + " passes the end of " + std::to_string(in_.size()) +
                                  " bytes");
        const std::uint8_t* p = in_.data() + pos_;
        pos_ += count;
        return p;
    }

    std::span<const std::uint8_t> in_;
    std::size_t pos_ = 0;
};

} // namespace wire
