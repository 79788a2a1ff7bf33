/*
 * Checks that writer and reader agree on integers in both byte orders, little-endian doubles and
 * fixed-width texts, and that they throw WireFormatError when a text does not fit or the data runs
 * out.
 */
#include "protocol/ByteCodec.h"

#include <gtest/gtest.h>

using wire::ByteReader;
using wire::ByteWriter;

TEST(ByteCodec, EncodesEachKindAndReadsItBack)
{
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    w.I32BE(-2);
    w.I32LE(0x01020304);
    w.F64LE(1.5);
    w.Text("ab", 4);
    w.Text("full", 4);
    EXPECT_EQ(out,
              (std::vector<std::uint8_t>{0xff, 0xff, 0xff, 0xfe, 0x04, 0x03, 0x02, 0x01, 0,   0,   0,  0, 0,
                                         0,    0xf8, 0x3f, 'a',  'b',  0,    0,    'f',  'u', 'l', 'l'}));
    // Must leave the output untouched: a partial write would show below as bytes remaining after
    // "full".
    EXPECT_THROW(w.Text("toolong", 4), wire::WireFormatError);

    ByteReader r(out);
    EXPECT_EQ(r.I32BE(), -2);
    EXPECT_EQ(r.I32LE(), 0x01020304);
    EXPECT_EQ(r.F64LE(), 1.5);
    EXPECT_EQ(r.Text(4), "ab");
    EXPECT_EQ(r.Text(4), "full"); // a full field has no terminator
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_THROW(r.U32BE(), wire::WireFormatError);
}

TEST(ByteCodec, NeverReadsPastTheEnd)
{
    const std::uint8_t bytes[3] = {1, 2, 3};
    ByteReader r(bytes);
    EXPECT_THROW(r.Text(4), wire::WireFormatError);
    // The largest size_t; adding it to a position would wrap round.
    EXPECT_THROW(r.Skip(static_cast<std::size_t>(-1)), wire::WireFormatError);
    // The refused calls consumed nothing, so all three bytes can still be read.
    EXPECT_EQ(r.Raw(3).size(), 3u);
}
