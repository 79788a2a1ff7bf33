#include "protocol/MessageFrame.h"

#include "platform/net/TcpClientStream.h"
#include "protocol/ByteCodec.h"
#include "protocol/ProtocolErrors.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <sys/mman.h>

namespace {

std::unique_ptr<std::uint8_t[]> CopyOf(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return nullptr;
    auto copy = std::make_unique_for_overwrite<std::uint8_t[]>(bytes.size());
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    return copy;
}

// A large body is filled a socket read at a time: its memory in huge pages
// costs one fault per 2 MiB instead of one per 4 KiB, and is still touched
// only where bytes arrive.
void PreferHugePages(std::uint8_t* data, std::size_t length)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHuge = 2u << 20;
    if (length < 4 * kHuge)
        return;
    const auto from = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(data) + length) & ~(kHuge - 1);
    if (to > from)
        (void)madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // a hint: failure is harmless
#else
    (void)data;
    (void)length;
#endif
}

} // namespace

MessageFrame::MessageFrame(std::uint32_t code, std::span<const std::uint8_t> body)
    : code_(code), length_(static_cast<std::uint32_t>(body.size())), body_(CopyOf(body))
{
}

MessageFrame::MessageFrame(const MessageFrame& other)
    : code_(other.code_), length_(other.length_), body_(CopyOf(other.BodyBytes()))
{
}

MessageFrame& MessageFrame::operator=(const MessageFrame& other)
{
    if (this != &other) {
        body_ = CopyOf(other.BodyBytes());
        code_ = other.code_;
        length_ = other.length_;
    }
    return *this;
}

void MessageFrame::SetLength(std::uint32_t length)
{
    body_ = length ? std::make_unique<std::uint8_t[]>(length) : nullptr;
    length_ = length;
}

std::vector<std::uint8_t> MessageFrame::Serialize() const
{
    std::vector<std::uint8_t> out;
    out.reserve(8 + length_);
    wire::ByteWriter w(out);
    w.U32BE(code_);
    w.U32BE(length_);
    w.Raw(BodyBytes());
    return out;
}

// Fills a frame from a source of bytes.
class FrameReader {
public:
    static MessageFramePtr Read(const FrameByteSource& source, FrameBodyObserver* observer)
    {
        // A source that delivers nothing would never end the read.
        auto take = [&source](std::uint8_t* data, std::size_t length) {
            const std::size_t n = source(data, length);
            if (n == 0 || n > length)
                throw platform::StreamError(platform::StreamError::Kind::Lost, {}, 0,
                                            "the source gave no bytes");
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
        if (observer)
            observer->Header(frame->code_, length);
        if (length == 0)
            return frame;

        // One buffer of the announced length, not zero-filled: a large one is
        // only address space until its bytes arrive, so a header that lies
        // costs no memory.
        auto body = std::make_unique_for_overwrite<std::uint8_t[]>(length);
        PreferHugePages(body.get(), length);
        for (std::size_t at = 0; at < length;) {
            const std::size_t got = take(body.get() + at, length - at);
            if (observer)
                observer->Arrived(body.get(), at, at + got);
            at += got;
        }
        frame->body_ = std::move(body);
        frame->length_ = length;
        return frame;
    }
};

MessageFramePtr ReadMessageFrame(platform::TcpClientStream& stream, FrameBodyObserver* observer)
{
    return ReadMessageFrame(
        [&stream](std::uint8_t* data, std::size_t length) { return stream.ReadSome(data, length); },
        observer);
}

MessageFramePtr ReadMessageFrame(const FrameByteSource& source, FrameBodyObserver* observer)
{
    return FrameReader::Read(source, observer);
}

void WriteMessageFrame(platform::TcpClientStream& stream, const MessageFrame& frame)
{
    const std::vector<std::uint8_t> bytes = frame.Serialize();
    stream.Write(bytes.data(), bytes.size());
    stream.Flush();
}
