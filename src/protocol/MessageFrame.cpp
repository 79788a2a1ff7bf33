#include "protocol/MessageFrame.h"

#include "platform/net/TcpClientStream.h"
#include "protocol/ByteCodec.h"
#include "protocol/ProtocolErrors.h"

#include <algorithm>

namespace {

// Bytes read per step of a body; the buffer grows only as bytes arrive.
constexpr std::size_t kBodyStep = 64 * 1024;

} // namespace

MessageFrame::MessageFrame(std::uint32_t code, std::span<const std::uint8_t> body)
    : code_(code), body_(body.begin(), body.end())
{
}

void MessageFrame::SetLength(std::uint32_t length)
{
    body_.assign(length, 0);
}

std::vector<std::uint8_t> MessageFrame::Serialize() const
{
    std::vector<std::uint8_t> out;
    out.reserve(8 + body_.size());
    wire::ByteWriter w(out);
    w.U32BE(code_);
    w.U32BE(GetLength());
    w.Raw(std::span<const std::uint8_t>(body_));
    return out;
}

MessageFramePtr ReadMessageFrame(platform::TcpClientStream& stream)
{
    return ReadMessageFrame(
        [&stream](std::uint8_t* data, std::size_t length) { return stream.ReadSome(data, length); });
}

MessageFramePtr ReadMessageFrame(const FrameByteSource& source)
{
    // A source that delivers nothing would never end the read.
    auto take = [&source](std::uint8_t* data, std::size_t length) {
        const std::size_t n = source(data, length);
        if (n == 0 || n > length)
            throw platform::StreamError(platform::StreamError::Kind::Lost, {}, 0, "the source gave no bytes");
        return n;
    };
    std::uint8_t header[8];
    for (std::size_t got = 0; got < sizeof header;)
        got += take(header + got, sizeof header - got);
    wire::ByteReader r(header);
    auto frame = std::make_unique<MessageFrame>();
    frame->code_ = r.U32BE();
    const std::uint32_t length = r.U32BE();
    if (length > MessageFrame::kMaxBodyLength)
        throw zanfel::InvalidBody();

    std::vector<std::uint8_t>& body = frame->body_;
    while (body.size() < length) {
        const std::size_t at = body.size();
        const std::size_t want = std::min<std::size_t>(kBodyStep, length - at);
        // Grow with what arrives, never past the announced length, so a large
        // answer ends in a buffer of exactly its size.
        if (at + want > body.capacity())
            body.reserve(std::min<std::size_t>(length, std::max(2 * body.capacity(), at + want)));
        body.resize(at + want);
        const std::size_t got = take(body.data() + at, want);
        body.resize(at + got);
    }
    return frame;
}

void WriteMessageFrame(platform::TcpClientStream& stream, const MessageFrame& frame)
{
    const std::vector<std::uint8_t> bytes = frame.Serialize();
    stream.Write(bytes.data(), bytes.size());
    stream.Flush();
}
