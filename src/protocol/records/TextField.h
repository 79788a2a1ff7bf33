#pragma once

#include "protocol/ByteCodec.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace kov_protocol {

// A fixed-width, zero-padded text field of a wire record, holding narrow
// (CP949) bytes exactly as they came or as a writer stored them. The text is
// the bytes up to the first zero byte, or the whole field when it has none.
//
// The field's bytes travel back unchanged: a record decoded and encoded again
// gives the bytes it came with, tail after the terminator included. Short
// fields are held inline; long free texts (names, remarks, terminals) are held
// without their zero tail, so a month of day results stays smaller in memory
// than on the wire.
template <std::size_t N> class TextField {
    static_assert(N > 0);
    static constexpr bool kInline = N <= 32;

public:
    static constexpr std::size_t kWidth = N;

    TextField() = default;

    // The text: the bytes up to the first zero byte, at most N.
    std::string_view view() const
    {
        const char* p = data();
        const std::size_t n = stored();
        const void* zero = std::memchr(p, 0, n);
        return {p, zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - p) : n};
    }
    std::string str() const { return std::string(view()); }
    bool empty() const { return stored() == 0 || data()[0] == 0; }

    // Stores a text of at most N bytes (N: a full field, no terminator).
    // A longer text is refused, never cut: cutting could split a character.
    void assign(std::string_view text)
    {
        if (text.size() > N)
            throw wire::WireFormatError("a text of " + std::to_string(text.size()) +
                                        " bytes does not fit a field of " + std::to_string(N) + " bytes");
        if constexpr (kInline) {
            bytes_.fill(0);
            std::memcpy(bytes_.data(), text.data(), text.size());
        } else {
            bytes_.assign(text.data(), text.size());
        }
    }
    TextField& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    void clear()
    {
        if constexpr (kInline)
            bytes_.fill(0);
        else
            bytes_.clear();
    }

    void Encode(wire::ByteWriter& w) const
    {
        w.Raw(std::string_view(data(), stored()));
        w.Zeros(N - stored());
    }
    void Decode(wire::ByteReader& r)
    {
        const auto raw = r.Raw(N);
        const char* p = reinterpret_cast<const char*>(raw.data());
        if constexpr (kInline) {
            std::memcpy(bytes_.data(), p, N);
        } else {
            std::size_t n = N;
            while (n > 0 && p[n - 1] == 0)
                --n;
            bytes_.assign(p, n);
        }
    }

    friend bool operator==(const TextField& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const TextField& a, const TextField& b) { return a.view() == b.view(); }

private:
    const char* data() const { return bytes_.data(); }
    std::size_t stored() const
    {
        if constexpr (kInline)
            return N;
        else
            return bytes_.size();
    }

    std::conditional_t<kInline, std::array<char, N>, std::string> bytes_{};
};

} // namespace kov_protocol
