#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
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
    MessageFrame(const MessageFrame& other);
    MessageFrame& operator=(const MessageFrame& other);
    MessageFrame(MessageFrame&&) noexcept = default;
    MessageFrame& operator=(MessageFrame&&) noexcept = default;

    std::uint32_t GetCode() const { return code_; }
    void SetCode(std::uint32_t code) { code_ = code; }

    std::uint32_t GetLength() const { return length_; }
    // Replaces the body by `length` zero bytes.
    void SetLength(std::uint32_t length);

    std::uint8_t* Body() { return body_.get(); }
    const std::uint8_t* Body() const { return body_.get(); }
    std::span<const std::uint8_t> BodyBytes() const { return {body_.get(), length_}; }

    // Header and body as they travel.
    std::vector<std::uint8_t> Serialize() const;

private:
    friend class FrameReader;

    std::uint32_t code_ = 0;
    std::uint32_t length_ = 0;
    // Not zero-filled when a frame is read: each byte is written as it arrives.
    std::unique_ptr<std::uint8_t[]> body_;
};

using MessageFramePtr = std::unique_ptr<MessageFrame>;

// Watches a frame's body while it is read (the answer's MAC is computed as
// its bytes arrive).
class FrameBodyObserver {
public:
    virtual ~FrameBodyObserver() = default;
    // The header, before any body byte is read.
    virtual void Header(std::uint32_t code, std::uint32_t length) = 0;
    // Bytes [from, to) of the body have arrived; earlier bytes stay in place.
    virtual void Arrived(const std::uint8_t* body, std::size_t from, std::size_t to) = 0;
};

// Reads one frame: the 8 header bytes, then exactly the announced body,
// read straight into one buffer of that length (its memory is touched only
// as bytes arrive). A body announced longer than kMaxBodyLength throws
// zanfel::InvalidBody before anything is allocated; a connection that ends
// early throws the stream's "connection lost".
MessageFramePtr ReadMessageFrame(platform::TcpClientStream& stream, FrameBodyObserver* observer = nullptr);

// Where a frame's bytes come from: fills at least one and at most `length`
// bytes and returns how many, or throws when no more will come.
using FrameByteSource = std::function<std::size_t(std::uint8_t* data, std::size_t length)>;

// The same reading over any source of bytes.
MessageFramePtr ReadMessageFrame(const FrameByteSource& source, FrameBodyObserver* observer = nullptr);

// Writes the frame's header and body and flushes.
void WriteMessageFrame(platform::TcpClientStream& stream, const MessageFrame& frame);
