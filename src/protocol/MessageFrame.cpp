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
    std::uint8_t header[8];
    stream.ReadBlock(header, sizeof header);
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
        body.resize(at + want);
        const std::size_t got = stream.ReadSome(body.data() + at, want);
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
