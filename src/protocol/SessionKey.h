#pragma once

#include <cstdint>
#include <vector>

// The key that the login derives from the password proof: SHA-256 of the
// shared secret read as a big-endian number. Held as that number's minimal
// big-endian bytes (empty for 0, 31 bytes when the digest begins with a
// zero byte), which key the MAC of every later request. Wiped when destroyed.
class SessionKey {
public:
    SessionKey() = default;
    explicit SessionKey(std::vector<std::uint8_t> minimalBigEndian);
    // From the 32-byte digest exactly as computed: leading zero bytes are dropped.
    static SessionKey FromDigest(const std::uint8_t* digest, std::size_t length);

    SessionKey(const SessionKey&) = default;
    SessionKey& operator=(const SessionKey&);
    SessionKey(SessionKey&&) noexcept;
    SessionKey& operator=(SessionKey&&) noexcept;
    ~SessionKey();

    bool IsZero() const { return bytes_.empty(); }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

    bool operator==(const SessionKey& other) const { return bytes_ == other.bytes_; }

private:
    void Wipe();
    std::vector<std::uint8_t> bytes_;
};
