/*
 * Holds a session key as a number without leading zero bytes, so equal numbers compare equal, and
 * wipes the old bytes before they are replaced or destroyed.
 */
#include "protocol/SessionKey.h"

#include "protocol/SecretWipe.h"

#include <utility>

SessionKey::SessionKey(std::vector<std::uint8_t> minimalBigEndian) : bytes_(std::move(minimalBigEndian))
{
    std::size_t lead = 0;
    // 00 00 5A becomes 5A; all zeros become an empty key, for which IsZero() is true.
    while (lead < bytes_.size() && bytes_[lead] == 0)
        ++lead;
    // The bytes left behind past the new end are wiped with the whole buffer.
    bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(lead));
}

SessionKey SessionKey::FromDigest(const std::uint8_t* digest, std::size_t length)
{
    return SessionKey(std::vector<std::uint8_t>(digest, digest + length));
}

SessionKey& SessionKey::operator=(const SessionKey& other)
{
    // Without this check, self-assignment would wipe the key before copying it.
    if (this != &other) {
        Wipe();
        bytes_ = other.bytes_;
    }
    return *this;
}

SessionKey::SessionKey(SessionKey&& other) noexcept : bytes_(std::move(other.bytes_))
{
    other.bytes_.clear();
}

SessionKey& SessionKey::operator=(SessionKey&& other) noexcept
{
    if (this != &other) {
        Wipe();
        bytes_ = std::move(other.bytes_);
        // Leaves the source as the zero key.
        other.bytes_.clear();
    }
    return *this;
}

SessionKey::~SessionKey()
{
    Wipe();
}

void SessionKey::Wipe()
{
    WipeSecret(bytes_);
}
