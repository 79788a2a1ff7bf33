#include "protocol/SecretWipe.h"

#include <cstring>

void WipeMemory(void* data, std::size_t length)
{
    if (data && length)
        explicit_bzero(data, length);
}

void WipeSecret(std::string& secret)
{
    // Growing to the capacity reallocates nothing and makes every byte of the buffer ours to write.
    secret.resize(secret.capacity());
    WipeMemory(secret.data(), secret.size());
    secret.clear();
}

void WipeSecret(std::vector<std::uint8_t>& secret)
{
    secret.resize(secret.capacity());
    WipeMemory(secret.data(), secret.size());
    secret.clear();
}

void WipeSecret(QString& secret)
{
    if (!secret.isEmpty())
        WipeMemory(secret.data(), static_cast<std::size_t>(secret.size()) * sizeof(QChar));
    secret.clear();
}
