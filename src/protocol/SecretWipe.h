#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Secrets (passwords and their narrow copies, exponents, keys) are wiped
// through these, never with a plain fill that the optimiser may drop as a
// dead store before the memory is freed.

// Overwrites memory with zeros; never optimised away.
void WipeMemory(void* data, std::size_t length);

// Overwrites the secret's whole buffer (capacity, not only its size, so
// bytes left behind by an earlier, longer value go too) and empties it.
void WipeSecret(std::string& secret);
void WipeSecret(std::vector<std::uint8_t>& secret);
// A text whose characters are shared with another (an edit's) is copied
// first, so only this copy is wiped.
void WipeSecret(QString& secret);
// A fixed buffer keeps its size; its bytes become zero.
template <std::size_t N> void WipeSecret(std::array<std::uint8_t, N>& secret)
{
    WipeMemory(secret.data(), secret.size());
}

// Wipes a secret when the scope ends, whichever way it ends:
//     std::string password = ToNarrow(text);
//     WipeOnExit wipePassword(password);
template <class Secret> class WipeOnExit {
public:
    explicit WipeOnExit(Secret& secret) : secret_(secret) {}
    ~WipeOnExit() { WipeSecret(secret_); }
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;

private:
    Secret& secret_;
};
