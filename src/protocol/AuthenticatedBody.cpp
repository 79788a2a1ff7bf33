/*
 * Builds authenticated request bodies and checks the answers' bodies, with one HMAC helper serving
 * both directions. A sender sets the payload, computes the MAC, which also fills the ID and
 * timestamp fields, and then serializes. An answer is wrapped in a view that checks its layout
 * once, after which its MAC and timestamp can be tested separately. The MAC can also be gathered
 * while the body is still arriving and then handed to the view for comparison.
 */
#include "protocol/AuthenticatedBody.h"

#include "protocol/ByteCodec.h"
#include "protocol/ClientSession.h"
#include "protocol/ProtocolErrors.h"

#include <boost/lexical_cast.hpp>
#include <botan/mac.h>
#include <botan/mem_ops.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// Copies text up to its first zero byte, cut at the field, zero-filling the rest.
template <std::size_t N> void FillField(std::uint8_t (&field)[N], std::string_view text)
{
    const std::size_t zero = text.find('\0');
    if (zero != std::string_view::npos)
        text = text.substr(0, zero);
    // A 25-byte text keeps its first 20 bytes in a 20-byte field and leaves no terminator, which
    // is why FieldText bounds its search by the width.
    const std::size_t n = std::min(text.size(), N);
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), n);
}

std::string FieldText(const std::uint8_t* p, std::size_t width)
{
    const void* zero = std::memchr(p, 0, width);
    const std::size_t n = zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - p) : width;
    return std::string(reinterpret_cast<const char*>(p), n);
}

} // namespace

std::vector<std::uint8_t> ComputeHmacSha1(std::span<const std::uint8_t> key,
                                          std::initializer_list<std::span<const std::uint8_t>> parts)
{
    auto mac = Botan::MessageAuthenticationCode::create_or_throw("HMAC(SHA-1)");
    mac->set_key(key.data(), key.size());
    for (const auto& part : parts)
        if (!part.empty())
            mac->update(part.data(), part.size());
    const Botan::secure_vector<std::uint8_t> out = mac->final();
    return std::vector<std::uint8_t>(out.begin(), out.end());
}

void AuthenticatedBody::SetPayload(const std::uint8_t* payload, std::size_t length)
{
    // A zero length also drops the pointer, so pointer and length agree that there is no payload.
    payload_ = length ? payload : nullptr;
    payloadLength_ = payload_ ? length : 0;
}

void AuthenticatedBody::ComputeBodyMac(std::string_view loginId, std::string_view timestamp,
                                       const std::uint8_t* key, std::size_t keyLength)
{
    FillField(loginId_, loginId);
    FillField(timestamp_, timestamp);
    // The MAC covers the padded fields as they are sent, not the texts passed in, so the receiver
    // can recompute it from the body alone.
    mac_ = ComputeHmacSha1({key, keyLength}, {loginId_, timestamp_, {payload_, payloadLength_}});
}

void AuthenticatedBody::BuildAuthenticatedBody()
{
    // Both fields start zeroed, so building before ComputeBodyMac ends here too.
    if (loginId_[0] == 0 || timestamp_[0] == 0)
        throw zanfel::InvalidHeader();
    serialized_.clear();
    serialized_.reserve(mac_.size() + payloadLength_ + kFixedLength);
    wire::ByteWriter w(serialized_);
    w.U32BE(static_cast<std::uint32_t>(mac_.size()));
    w.Raw(std::span<const std::uint8_t>(mac_));
    w.Raw(std::span<const std::uint8_t>(loginId_));
    w.Raw(std::span<const std::uint8_t>(timestamp_));
    w.Raw(std::span<const std::uint8_t>(payload_, payloadLength_));
}

AnswerView::AnswerView(const std::uint8_t* body, std::size_t length) : body_(body), length_(length)
{
    if (!body || length == 0)
        throw std::logic_error("Body is empty.");
    // The getters use fixed offsets without further checks and rely on this one. At exactly 54
    // bytes the payload is empty; below that, the payload length would wrap around.
    if (length < kPayloadOffset)
        throw zanfel::InvalidHMAC();
    wire::ByteReader r({body, length});
    if (r.U32BE() != AuthenticatedBody::kMacLength)
        throw zanfel::InvalidHMAC();
}

std::string AnswerView::GetTimestamp() const
{
    return FieldText(body_ + 4 + AuthenticatedBody::kMacLength + AuthenticatedBody::kLoginIdLength,
                     AuthenticatedBody::kTimestampLength);
}

std::string AnswerView::GetLoginId() const
{
    return FieldText(body_ + 4 + AuthenticatedBody::kMacLength, AuthenticatedBody::kLoginIdLength);
}

bool AnswerView::VerifyBodyMac(const std::uint8_t* key, std::size_t keyLength) const
{
    const std::uint8_t* signedPart = body_ + 4 + AuthenticatedBody::kMacLength;
    // ID and timestamp lie side by side in the body, so one 30-byte span gives the same MAC as the
    // two separate fields.
    return MatchesMac(ComputeHmacSha1(
        {key, keyLength},
        {{signedPart, AuthenticatedBody::kLoginIdLength + AuthenticatedBody::kTimestampLength}, Payload()}));
}

bool AnswerView::MatchesMac(std::span<const std::uint8_t> computed) const
{
    // The size is tested first because the comparison reads 20 bytes from both sides.
    return computed.size() == AuthenticatedBody::kMacLength &&
           Botan::constant_time_compare(computed.data(), body_ + 4, AuthenticatedBody::kMacLength);
}

namespace {
// Where the signed part of an authenticated body begins: after the MAC length and the MAC.
constexpr std::size_t kSignedFrom = 4 + AuthenticatedBody::kMacLength;
// Answers with a longer body carry an authenticated body.
constexpr std::size_t kBareAnswerLength = 33;
} // namespace

StreamingAnswerMac::StreamingAnswerMac(std::span<const std::uint8_t> key)
    : mac_(Botan::MessageAuthenticationCode::create_or_throw("HMAC(SHA-1)"))
{
    mac_->set_key(key.data(), key.size());
}

StreamingAnswerMac::~StreamingAnswerMac() = default;

void StreamingAnswerMac::Header(std::uint32_t code, std::uint32_t length)
{
    watching_ = code == 0 && length > kBareAnswerLength;
    length_ = length;
    fed_ = 0;
}

void StreamingAnswerMac::Arrived(const std::uint8_t* body, std::size_t from, std::size_t to)
{
    if (!watching_)
        return;
    // The HMAC depends on byte order, so each chunk must start where the last one ended. A gap, a
    // repeat or an overrun ends the watching, and Result then gives nothing.
    if (from != fed_ || to > length_) {
        watching_ = false; // not the bytes in order: the check computes the MAC itself
        return;
    }
    fed_ = to;
    // The signed part starts at offset 24: a chunk covering 0 to 30 feeds bytes 24 to 29, and one
    // covering 0 to 10 feeds none.
    const std::size_t begin = std::max(from, kSignedFrom);
    if (begin < to)
        mac_->update(body + begin, to - begin);
}

std::optional<std::vector<std::uint8_t>> StreamingAnswerMac::Result()
{
    if (!watching_ || fed_ != length_ || length_ < kSignedFrom)
        return std::nullopt;
    // The result can be taken once; a second call gives nothing until Header starts another
    // watched answer. Finishing the MAC resets it for the next message under the same key.
    watching_ = false;
    const Botan::secure_vector<std::uint8_t> out = mac_->final();
    return std::vector<std::uint8_t>(out.begin(), out.end());
}

void AnswerView::CheckTimestamp(std::int64_t windowSeconds) const
{
    if (!TimestampWithinWindow(ClientSession::CurrentTimestampText(), GetTimestamp(), windowSeconds))
        throw zanfel::InvalidTimeStamp();
}

bool TimestampWithinWindow(const std::string& local, const std::string& answer, std::int64_t windowSeconds)
{
    const auto now = boost::lexical_cast<std::int64_t>(local);
    const auto at = boost::lexical_cast<std::int64_t>(answer);
    // With a local time of 1000 and a window of 300, answers from 700 to 1300 pass, so a server
    // clock running ahead is tolerated as much as one behind.
    return now - windowSeconds <= at && at <= now + windowSeconds;
}
