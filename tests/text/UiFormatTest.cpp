#include "text/UiFormat.h"

#include <gtest/gtest.h>

TEST(UiFormat, SubstitutesOnlyWhatTheCodeSupplies)
{
    EXPECT_EQ(FormatUiText("%s of %d", {"day", 3}), "day of 3");
    EXPECT_EQ(FormatUiText("[%5s][%-5s][%03d][%04d]", {"ab", "cd", 7, -5}), "[   ab][cd   ][007][-005]");
    EXPECT_EQ(FormatUiText("100%% done", {}), "100% done");
    // Surplus and unknown placeholders stand as they are; nothing is read past the values.
    EXPECT_EQ(FormatUiText("%s and %s", {"one"}), "one and %s");
    EXPECT_EQ(FormatUiText("%x %n %p %s", {"v"}), "%x %n %p v");
    EXPECT_EQ(FormatUiText("trailing %", {1}), "trailing %");
    EXPECT_EQ(FormatUiText("%99999999999d", {1}), FormatUiText("%99999999999d", {1})); // huge width: no crash
    EXPECT_EQ(FormatUiText("%d", {"text"}), "text");
}
