/*
 * Checks the rules behind the user list without any window: who is listed, what a row shows, how
 * two rows compare and which record counts when a key occurs twice. In both lookups by code or
 * number the last match counts, and no match gives an empty text.
 */
#include "schedules/ScheduleUsers.h"

#include <gtest/gtest.h>

namespace {

kov_protocol::wkUser User(int number, const char* name, const char* dept, const char* retired = "N")
{
    kov_protocol::wkUser u;
    u.user_number = number;
    u.name = name;
    u.dept_code = dept;
    u.retired = retired;
    return u;
}

kov_protocol::wkDepartment Department(const char* code, const char* name)
{
    kov_protocol::wkDepartment d;
    d.dept_code = code;
    d.dept_name = name;
    return d;
}

TEST(ScheduleUsers, ListsUsersWithADepartmentWhoHaveNotLeft)
{
    EXPECT_TRUE(IsListedUser(User(1, "Kim", "D01", "N")));
    EXPECT_TRUE(IsListedUser(User(1, "Kim", "D01", "")));
    // Only a capital "Y" marks a user as having left; an empty or lowercase value keeps the user
    // listed.
    EXPECT_TRUE(IsListedUser(User(1, "Kim", "D01", "y")));
    EXPECT_FALSE(IsListedUser(User(1, "Kim", "D01", "Y")));
    EXPECT_FALSE(IsListedUser(User(1, "Kim", "", "N")));
}

TEST(ScheduleUsers, RowCellsInColumnOrder)
{
    kov_protocol::wkUser u = User(105, "Lee", "D02");
    u.column_1 = "c1";
    u.column_2 = "c2";
    u.column_3 = "c3";
    u.remark = "note";
    u.phone = "010";
    u.pin = "P-7";
    const std::vector<kov_protocol::wkDepartment> departments = {Department("D02", "Sales"),
                                                                 Department("D02", "Sales East")};
    // Two departments share the code D02 and the later name is shown, whereas the stamps of a work
    // code come from its first record.
    EXPECT_EQ(ScheduleUserRow(u, departments),
              (ListRowText{"105", "Lee", "Sales East", "c1", "c2", "c3", "note", "010", "P-7", "D02"}));
    EXPECT_EQ(DeptNameByCode(departments, "D03"), "");
}

TEST(ScheduleUsers, NumbersSortAsNumbersOtherColumnsAsTextThenByNumber)
{
    const ListRowText nine = {"9", "Kim", "Sales"};
    const ListRowText ten = {"10", "Kim", "Admin"};
    // As text "10" would sort before "9"; column 1 compares values.
    EXPECT_LT(CompareRowTexts(nine, ten, 1, kScheduleUserSortRule), 0);
    // The key is a column counted from one, and its sign is the direction.
    EXPECT_GT(CompareRowTexts(nine, ten, -1, kScheduleUserSortRule), 0);
    // Equal names fall back to the number, ascending also when the key is negative.
    EXPECT_LT(CompareRowTexts(nine, ten, 2, kScheduleUserSortRule), 0);
    EXPECT_LT(CompareRowTexts(nine, ten, -2, kScheduleUserSortRule), 0);
    EXPECT_GT(CompareRowTexts(nine, ten, 3, kScheduleUserSortRule), 0); // "Sales" after "Admin"
    EXPECT_EQ(CompareRowTexts(nine, nine, 2, kScheduleUserSortRule), 0);
}

TEST(ScheduleUsers, DeptCodeOfTheLastRecordOfAUser)
{
    const std::vector<kov_protocol::wkUser> users = {User(1, "A", "D01"), User(2, "B", "D02"),
                                                     User(1, "A", "D09")};
    // User 1 occurs twice, and the later D09 replaces D01.
    EXPECT_EQ(UserDeptCode(users, 1), "D09");
    EXPECT_EQ(UserDeptCode(users, 3), "");
}

TEST(ScheduleUsers, CountLabel)
{
    EXPECT_EQ(UserCountText(std::nullopt), "[ Users ]");
    EXPECT_EQ(UserCountText(12), "[ Users: 12 ]");
}

} // namespace
