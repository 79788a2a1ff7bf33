#include "protocol/SecretWipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The bytes of a buffer, read up to its capacity: the memory the wipe must have overwritten.
bool AllZero(const char* data, std::size_t length)
{
    return std::all_of(data, data + length, [](char c) { return c == 0; });
}

} // namespace

// The guard wipes on every way out of its scope, and the whole buffer goes,
// bytes of an earlier, longer value past the current end included.
TEST(SecretWipe, GuardWipesTheWholeBufferOnEveryExit)
{
    std::string password(40, 'p');
    password.resize(3);
    const char* buffer = password.data();
    const std::size_t capacity = password.capacity();
    {
        WipeOnExit wipe(password);
    }
    EXPECT_TRUE(password.empty());
    EXPECT_EQ(password.data(), buffer); // nothing was reallocated, so nothing was left behind
    EXPECT_TRUE(AllZero(password.data(), capacity));

    std::vector<std::uint8_t> key(32, 0xAB);
    key.resize(5);
    EXPECT_THROW(
        {
            WipeOnExit wipe(key);
            throw std::runtime_error("proof refused");
        },
        std::runtime_error);
    EXPECT_TRUE(key.empty());
    EXPECT_TRUE(AllZero(reinterpret_cast<const char*>(key.data()), key.capacity()));

    std::array<std::uint8_t, 32> exponent;
    exponent.fill(0x5A);
    {
        WipeOnExit wipe(exponent);
    }
    EXPECT_TRUE(AllZero(reinterpret_cast<const char*>(exponent.data()), exponent.size()));
}

// A text shares its characters with its copies: only the wiped one changes.
TEST(SecretWipe, TextWipesItsOwnCopyOnly)
{
    const QString typed = QStringLiteral("s3cret").repeated(2);
    QString copy = typed;
    {
        WipeOnExit wipe(copy);
    }
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(typed, QStringLiteral("s3crets3cret"));
}
