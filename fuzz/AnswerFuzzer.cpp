// libFuzzer target: an answer as a server could send it, read and checked
// as the request road does. Every input must end in a frame, a protocol
// error, a transport error or the timestamp's lexical_cast error; anything
// else (a crash, an over-read, another exception) is a finding.
//
// Input: [1: rule][1: flags][frame bytes...]
//   rule  selects the payload rule (unchecked, any, exactly N, multiple of N)
//   flags bit 0: sign the body's MAC field with the key, so the fuzzer also
//         reaches the timestamp and size checks.
#include "RecordDecoding.h"
#include "platform/net/TcpClientStream.h"
#include "platform/os/Clock.h"
#include "protocol/AuthenticatedBody.h"
#include "protocol/CBaseController.h"
#include "protocol/MessageFrame.h"
#include "protocol/ProtocolErrors.h"

#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr std::uint8_t kKey[] = {0x25, 0x1c, 0xfd, 0x2c, 0x64, 0x73, 0xb2, 0x54, 0xb5, 0x62, 0xff,
                                 0xba, 0x9e, 0x35, 0xe4, 0xa4, 0x8f, 0x59, 0x03, 0xf4, 0x24, 0x01,
                                 0xfb, 0x06, 0xa5, 0x12, 0x5c, 0x85, 0x6a, 0x07, 0xe9, 0x22};

CBaseController::PayloadRule RuleOf(std::uint8_t b)
{
    using Rule = CBaseController::PayloadRule;
    // Every record and slot size of the catalogue.
    const std::size_t sizes[] = {24, 28, 50, 86, 92, 56, 64, 116, 117, 236, 404, 412, 420, 672};
    switch (b % 4) {
    case 0:
        return {Rule::Unchecked, 0};
    case 1:
        return {Rule::Any, 0};
    case 2:
        return {Rule::Exactly, sizes[(b / 4) % std::size(sizes)]};
    default:
        return {Rule::Multiple, sizes[(b / 4) % std::size(sizes)]};
    }
}

// Writes the MAC that the key gives over ID, timestamp and payload into the body.
void Sign(MessageFrame& frame)
{
    std::uint8_t* body = frame.Body();
    const std::size_t length = frame.GetLength();
    if (!body || length < 54)
        return;
    const std::span<const std::uint8_t> signedPart(body + 24, length - 24);
    const auto mac = ComputeHmacSha1(kKey, {signedPart});
    std::memcpy(body + 4, mac.data(), std::min<std::size_t>(mac.size(), 20));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static platform::ScopedFixedClock clock{
        std::chrono::system_clock::time_point(std::chrono::seconds(1700000000))};
    if (size < 2)
        return 0;
    const CBaseController::PayloadRule rule = RuleOf(data[0]);
    const bool sign = data[1] & 1;
    const std::uint8_t* in = data + 2;
    std::size_t left = size - 2;
    // Delivers the bytes in small, varying pieces, as a socket does.
    std::size_t step = 1 + (data[1] >> 1) % 17;
    const FrameByteSource source = [&](std::uint8_t* out, std::size_t length) -> std::size_t {
        if (left == 0)
            throw platform::StreamError(platform::StreamError::Kind::Lost, "fuzz", 0, {});
        const std::size_t n = std::min({length, left, step});
        std::memcpy(out, in, n);
        in += n;
        left -= n;
        step = step % 17 + 1;
        return n;
    };

    try {
        // The decoders straight on the input, too: what they meet behind the checks.
        fuzzing::DecodeEveryRecord({in, left});
        MessageFramePtr frame = ReadMessageFrame(source);
        if (sign)
            Sign(*frame);
        if (frame->GetCode() == 0) {
            MessageFrame copy = *frame;
            const auto payload = CBaseController::CheckAnswer(copy, kKey, kTimestampWindow, rule);
            if (payload.size() > frame->GetLength())
                __builtin_trap();
            fuzzing::DecodeEveryRecord(payload);
        }
        if (frame->GetLength() > 0) {
            // The answer view's accessors on whatever passed its constructor.
            const AnswerView view(frame->Body(), frame->GetLength());
            if (view.GetPayloadLength() > frame->GetLength() || view.GetTimestamp().size() > 10 ||
                view.GetLoginId().size() > 20)
                __builtin_trap();
        }
    } catch (const platform::StreamError&) {
    } catch (const zanfel::kov_exception&) {
    } catch (const boost::bad_lexical_cast&) {
    } catch (const std::logic_error& e) {
        if (std::strcmp(e.what(), "Body is empty.") != 0)
            throw;
    }
    return 0;
}
