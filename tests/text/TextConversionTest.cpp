/*
 * Checks the conversion between QString and CP949 bytes in both directions, including text and
 * bytes that have no counterpart on the other side.
 */
#include "text/TextConversion.h"

#include <gtest/gtest.h>

TEST(TextConversion, KoreanCountsTwoBytesASyllable)
{
    const QString name = QString::fromUtf8("홍길동");
    const std::string narrow = ToNarrow(name);
    EXPECT_EQ(narrow, std::string("\xC8\xAB\xB1\xE6\xB5\xBF"));
    EXPECT_EQ(ToWide(narrow), name);
    // Three syllables of two bytes make six, so a limit of 6 is the smallest that fits.
    EXPECT_TRUE(FitsNarrowBytes(name, 6));
    EXPECT_FALSE(FitsNarrowBytes(name, 5));
    // A syllable outside KS X 1001 but inside CP949's extension.
    EXPECT_EQ(ToWide(ToNarrow(QString::fromUtf8("똠방"))), QString::fromUtf8("똠방"));
}

TEST(TextConversion, StopsAtTheFirstZero)
{
    EXPECT_EQ(ToWide(std::string_view("abc\0\0\0", 6)), "abc");
    // The ten bytes are two for the syllable, one zero and seven of trailing text; the explicit
    // length carries the view past the zero.
    EXPECT_EQ(ToWide(std::string_view("\xC8\xAB\0garbage", 10)), QString::fromUtf8("홍"));
    EXPECT_EQ(ToNarrow(QString("ab") + QChar(0) + "cd"), "ab");
    EXPECT_EQ(ToWide(""), "");
    EXPECT_EQ(ToNarrow(""), "");
}

TEST(TextConversion, UnconvertibleTextIsRefusedNotCut)
{
    const QString text = QString::fromUtf8("abäcd"); // a-umlaut has no CP949 form
    EXPECT_FALSE(TryToNarrow(text).has_value());
    // Five characters are far below 100 bytes, so the refusal comes from the a-umlaut and not from
    // the length.
    EXPECT_FALSE(FitsNarrowBytes(text, 100));
    try {
        ToNarrow(text);
        FAIL() << "no error";
    } catch (const TextConversionError& e) {
        EXPECT_EQ(e.offending(), QString::fromUtf8("ä"));
    }
    EXPECT_FALSE(TryToNarrow(QString::fromUtf8("smile 😀")).has_value());
    // The emoji is two UTF-16 units but becomes a single question mark.
    EXPECT_EQ(ToNarrowLossy(QString::fromUtf8("a😀bä")), "a?b?");
}

TEST(TextConversion, BadNarrowBytesShowAsReplacementAndCannotGoBack)
{
    // 0xFF starts no CP949 character; 0xC8 at the end is a cut character.
    const QString wide = ToWide("a\xFF"
                                "b\xC8");
    EXPECT_EQ(wide, QString("a") + QChar(0xFFFD) + "b" + QChar(0xFFFD));
    // U+FFFD has no CP949 form, so text damaged on reading is refused on the way back.
    EXPECT_FALSE(TryToNarrow(wide).has_value());
}
