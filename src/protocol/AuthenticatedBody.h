#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/MessageFrame.h"

namespace Botan {
class MessageAuthenticationCode;
}

// The body of every request after login (and of its answer):
//   [u32 MAC length m][MAC][login ID, 20 bytes][timestamp, 10 bytes][payload]
// The MAC is HMAC(SHA-1) over ID field, timestamp field and payload, keyed
// with the session key's minimal big-endian bytes.
class AuthenticatedBody {
public:
    static constexpr std::size_t kLoginIdLength = 20;
    static constexpr std::size_t kTimestampLength = 10;
    static constexpr std::size_t kMacLength = 20;
    // MAC length field, ID and timestamp: the bytes around the MAC.
    static constexpr std::size_t kFixedLength = 4 + kLoginIdLength + kTimestampLength;

    AuthenticatedBody() = default;
    AuthenticatedBody(const AuthenticatedBody&) = delete;
    AuthenticatedBody& operator=(const AuthenticatedBody&) = delete;

    // The command's data; not copied, so it must outlive the body's use.
    void SetPayload(const std::uint8_t* payload, std::size_t length);

    // Fills the ID and timestamp fields (each up to its first zero byte, cut
    // at the field's width, zero-padded) and computes the MAC over them and
    // the payload.
    void ComputeBodyMac(std::string_view loginId, std::string_view timestamp, const std::uint8_t* key,
                        std::size_t keyLength);

    // Serializes the body. Throws zanfel::InvalidHeader when the ID or the
    // timestamp field is empty.
    void BuildAuthenticatedBody();

    std::size_t TotalLength() const { return serialized_.size(); }
    std::span<const std::uint8_t> Serialized() const { return serialized_; }
    std::span<const std::uint8_t> Mac() const { return mac_; }
    std::span<const std::uint8_t, kLoginIdLength> LoginIdField() const { return loginId_; }
    std::span<const std::uint8_t, kTimestampLength> TimestampField() const { return timestamp_; }

private:
    std::vector<std::uint8_t> serialized_;
    std::vector<std::uint8_t> mac_;
    std::uint8_t loginId_[kLoginIdLength] = {};
    std::uint8_t timestamp_[kTimestampLength] = {};
    const std::uint8_t* payload_ = nullptr;
    std::size_t payloadLength_ = 0;
};

// HMAC(SHA-1) of the parts, one after another, under the key.
std::vector<std::uint8_t> ComputeHmacSha1(std::span<const std::uint8_t> key,
                                          std::initializer_list<std::span<const std::uint8_t>> parts);

// The checked side of an answer's authenticated body: a view on bytes it does not own.
class AnswerView {
public:
    // Throws std::logic_error("Body is empty.") for no bytes, and
    // zanfel::InvalidHMAC when the body cannot hold what its MAC length
    // announces (the MAC length must be 20, the body at least 54 bytes).
    AnswerView(const std::uint8_t* body, std::size_t length);

    const std::uint8_t* GetPayload() const { return body_ + kPayloadOffset; }
    std::size_t GetPayloadLength() const { return length_ - kPayloadOffset; }
    std::span<const std::uint8_t> Payload() const { return {GetPayload(), GetPayloadLength()}; }
    // The timestamp field up to its first zero byte.
    std::string GetTimestamp() const;
    // The login ID field up to its first zero byte.
    std::string GetLoginId() const;

    // Whether the MAC is that of ID, timestamp and payload under the key (constant-time compare).
    bool VerifyBodyMac(const std::uint8_t* key, std::size_t keyLength) const;
    // The same with the MAC already computed over ID, timestamp and payload.
    bool MatchesMac(std::span<const std::uint8_t> computed) const;

    // Throws zanfel::InvalidTimeStamp unless the answer's timestamp lies within
    // `windowSeconds` of the local clock, both bounds included.
    void CheckTimestamp(std::int64_t windowSeconds) const;

private:
    static constexpr std::size_t kPayloadOffset =
        AuthenticatedBody::kMacLength + AuthenticatedBody::kFixedLength;

    const std::uint8_t* body_;
    std::size_t length_;
};

// The window rule on two decimal timestamp texts. Texts that are not decimal
// numbers throw boost::bad_lexical_cast.
bool TimestampWithinWindow(const std::string& local, const std::string& answer, std::int64_t windowSeconds);

// The MAC of an answer's authenticated body, computed while the body
// arrives: every byte after the MAC field goes into the HMAC as it is read,
// so nothing is left to compute once the last byte is in. Only answers with
// code 0 and a body longer than 33 bytes are watched (the others carry no
// authenticated body to check).
class StreamingAnswerMac : public FrameBodyObserver {
public:
    explicit StreamingAnswerMac(std::span<const std::uint8_t> key);
    ~StreamingAnswerMac() override;

    void Header(std::uint32_t code, std::uint32_t length) override;
    void Arrived(const std::uint8_t* body, std::size_t from, std::size_t to) override;

    // The MAC of the bytes after the MAC field, once the whole body of a
    // watched answer has arrived; nothing otherwise.
    std::optional<std::vector<std::uint8_t>> Result();

private:
    std::unique_ptr<Botan::MessageAuthenticationCode> mac_;
    std::size_t length_ = 0;
    std::size_t fed_ = 0; // body bytes seen so far
    bool watching_ = false;
};
