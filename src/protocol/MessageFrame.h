#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace platform {
class TcpClientStream;
}

// The one wire unit: [u32 code][u32 body length][body], both integers
// big-endian. In a request the code is the command number, in an answer the
// result code.
class MessageFrame {
public:
    // Answers announcing more than this are refused (zanfel::InvalidBody).
    static constexpr std::uint32_t kMaxBodyLength = 1u << 30;

    MessageFrame() = default;
    MessageFrame(std::uint32_t code, std::span<const std::uint8_t> body);

    std::uint32_t GetCode() const { return code_; }
    void SetCode(std::uint32_t code) { code_ = code; }

    std::uint32_t GetLength() const { return static_cast<std::uint32_t>(body_.size()); }
    // Replaces the body by `length` zero bytes.
    void SetLength(std::uint32_t length);

    std::uint8_t* Body() { return body_.empty() ? nullptr : body_.data(); }
    const std::uint8_t* Body() const { return body_.empty() ? nullptr : body_.data(); }
    std::span<const std::uint8_t> BodyBytes() const { return body_; }
    // Hands the body over without a copy; the frame is left empty.
    std::vector<std::uint8_t> TakeBody() { return std::exchange(body_, {}); }

    // Header and body as they travel.
    std::vector<std::uint8_t> Serialize() const;

private:
    friend std::unique_ptr<MessageFrame>
    ReadMessageFrame(const std::function<std::size_t(std::uint8_t*, std::size_t)>&);

    std::uint32_t code_ = 0;
    std::vector<std::uint8_t> body_;
};

using MessageFramePtr = std::unique_ptr<MessageFrame>;

// Reads one frame: the 8 header bytes, then exactly the announced body, kept
// as it arrives (nothing is allocated up front from the header). A body
// announced longer than kMaxBodyLength throws zanfel::InvalidBody; a
// connection that ends early throws the stream's "connection lost".
MessageFramePtr ReadMessageFrame(platform::TcpClientStream& stream);

// Where a frame's bytes come from: fills at least one and at most `length`
// bytes and returns how many, or throws when no more will come.
using FrameByteSource = std::function<std::size_t(std::uint8_t* data, std::size_t length)>;

// The same reading over any source of bytes.
MessageFramePtr ReadMessageFrame(const FrameByteSource& source);

// Writes the frame's header and body and flushes.
void WriteMessageFrame(platform::TcpClientStream& stream, const MessageFrame& frame);
