/*
 * Checks with tables of inputs and expected texts how the number in a cell becomes the text a
 * spreadsheet shows, either as a plain number or, if its format is a date format, as a date or
 * time. The names of cells are checked last.
 */
#include "platform/excel/CellText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

TEST(CellText, NumbersReadAsGeneralShowsThem)
{
    // The values lie on both sides of the change to an exponent: 123456789012345 is written out
    // and 1e15 is not, 1e-9 is written out and 1.5e-10 is not.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {12, "12"},
        {12.0, "12"},
        {-5, "-5"},
        {-0.5, "-0.5"},
        {20240001234.0, "20240001234"}, // an ID stays digits
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {2.5e20, "2.5E+20"},
        {1e100, "1E+100"},
        {0.1 + 0.2, "0.3"}, // 15 significant digits
        {1.0 / 3, "0.333333333333333"},
        {3.14159, "3.14159"},
        {1234.5, "1234.5"},
        {1e-9, "0.000000001"},
        {1.5e-10, "1.5E-10"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {std::numeric_limits<double>::quiet_NaN(), "#NUM!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GeneralNumberText(c.value), QString::fromLatin1(c.text));
    }
}

TEST(CellText, TellsDateFormatsFromNumberFormats)
{
    // A letter d, m or y inside quotes or in a colour such as [Red] does not make a date, but [h]
    // does, as it stands for elapsed hours.
    const struct {
        const char* code;
        bool date;
    } cases[] = {
        {"General", false},          {"0.00", false},        {"0.00E+00", false},    {"#,##0 \"일\"", false},
        {"[Red]0;[Blue]-0", false},  {"\"d\"0", false},      {"_(* #,##0_)", false}, {"0%", false},
        {"yyyy-mm-dd", true},        {"[h]:mm", true},       {"h:mm AM/PM", true},   {"mm:ss", true},
        {"[$-412]yyyy\"년\"", true}, {"yyyy/mm/dd;@", true}, {"d-mmm", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(IsDateFormat(QString::fromUtf8(c.code)), c.date);
    }
    // Number 14 is the built-in short date; 0 and 4 are number formats, and their empty result
    // means that there is no date format.
    EXPECT_EQ(BuiltInDateFormat(14), "yyyy-mm-dd");
    EXPECT_TRUE(BuiltInDateFormat(0).isEmpty());
    EXPECT_TRUE(BuiltInDateFormat(4).isEmpty()); // #,##0.00
}

TEST(CellText, DatesInTheirFormat)
{
    // A serial counts days, and its fraction is the time of day: 45366.5 is noon, and 1.5 days are
    // 36 hours or 2160 minutes. For the rounding, .999995 of a day is 86399.57 seconds and becomes
    // midnight of the next day, while .99999 is 86399.14 seconds and stays at 23:59:59. Serials
    // outside the range of dates, -1 and 3000000, read as plain numbers.
    const struct {
        double serial;
        const char* code;
        bool date1904;
        const char* text;
    } cases[] = {
        {1, "yyyy-mm-dd", false, "1900-01-01"},
        {59, "yyyy-mm-dd", false, "1900-02-28"},
        {60, "yyyy-mm-dd", false, "1900-02-29"}, // the spreadsheet's own leap day
        {61, "yyyy-mm-dd", false, "1900-03-01"},
        {0, "yyyy-mm-dd", false, "1900-01-00"},
        {0, "yyyy-mm-dd", true, "1904-01-01"},
        {45366, "dddd", false, "Friday"},
        {45366, "ddd, mmm d", false, "Fri, Mar 15"},
        {45366, "mmmmm yy", false, "M 24"},
        {45366, "[$-412]yyyy\"년\" mmmm d\"일\" dddd", false, "2024년 3월 15일 금요일"},
        {45366, "m/d/yyyy", false, "3/15/2024"},
        {45366.5, "yyyy-mm-dd hh:mm", false, "2024-03-15 12:00"},
        {0.5, "h:mm AM/PM", false, "12:00 PM"},
        {0, "h:mm AM/PM", false, "12:00 AM"},
        {0.75, "h:mm a/p", false, "6:00 p"},
        {0.75, "[$-412]AM/PM h:mm", false, "오후 6:00"},
        {1.5, "[m]", false, "2160"},
        {1.5, "[hh]:mm:ss", false, "36:00:00"},
        {0.0000115740740740741, "mm:ss", false, "00:01"},                    // m before s is minutes
        {45366.999995, "yyyy-mm-dd hh:mm:ss", false, "2024-03-16 00:00:00"}, // rounded to the second
        {45366.99999, "hh:mm", false, "23:59"},                              // minutes are cut, not rounded
        {-1, "yyyy-mm-dd", false, "-1"},
        {3000000, "yyyy-mm-dd", false, "3000000"},
        {45366, "yyyy-mm-dd;@", false, "2024-03-15"},
        {45366, "\\d\\a\\y d", false, "day 15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DateText(c.serial, QString::fromUtf8(c.code), c.date1904), QString::fromUtf8(c.text));
    }
}

TEST(CellText, NamesCellsAsASpreadsheetDoes)
{
    EXPECT_EQ(CellName(1, 1), "A1");
    EXPECT_EQ(CellName(26, 18), "Z18");
    EXPECT_EQ(CellName(27, 2), "AA2");
    // The letters count in base 26 without a zero: X, F and D are 24, 6 and 4, and 24 * 676 + 6 *
    // 26 + 4 = 16384.
    EXPECT_EQ(CellName(16384, 1048576), "XFD1048576");
}
