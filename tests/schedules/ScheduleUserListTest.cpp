/*
 * Drives the schedule user list through a real list control and count label: filling, sorting by
 * header clicks, and checking rows. A fill hands the whole record list to the user list, then adds
 * users one by one; the rows shown are a filtered and sorted part of those records. The label
 * follows the number of rows, also when a fill breaks off.
 */
#include "schedules/ScheduleUserList.h"
#include "platform/ui/CListCtrlEx.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"

#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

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

class UserListFixture : public ::testing::Test {
protected:
    // The user list is built while departments is still empty, and the department is added
    // afterwards. Its name still appears in the rows, so the list must see the fixture's vector
    // and not an early copy.
    UserListFixture() : users(departments)
    {
        // Sends user settings to a temporary folder, so that a run neither reads nor changes those
        // of the person running it.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.Path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, profile.Path());
        kov_protocol::wkDepartment d;
        d.dept_code = "D01";
        d.dept_name = "Sales";
        departments.push_back(d);
    }

    void SetUp() override
    {
        users.SetUp(&list, &count);
        list.resize(500, 300);
        // The mouse click test needs a list that is shown and sized, as it aims at a row's
        // position on screen.
        list.show();
    }

    // Fills as the department editor does: every listed user, checked.
    void FillChecked(bool checked = true)
    {
        users.Fill([&] {
            // Two of the six must not appear: 11 has left and 12 has no department. The numbers
            // are out of order, and two users share a name, for the sorting tests.
            users.SetUserRecords({User(9, "Park", "D01"), User(10, "Kim", "D01"), User(100, "Lee", "D01"),
                                  User(11, "Gone", "D01", "Y"), User(12, "Nowhere", ""),
                                  User(2, "Kim", "D01")});
            for (const kov_protocol::wkUser& user : users.UserRecords())
                users.AddUser(user, checked);
        });
    }

    QStringList Numbers() const
    {
        QStringList numbers;
        for (int row = 0; row < list.GetItemCount(); ++row)
            numbers << list.GetItemText(row, 0);
        return numbers;
    }

    // The order matters: departments, list and count come before users, which refers to them, so
    // they are built earlier and destroyed later.
    TempFolder profile;
    std::vector<kov_protocol::wkDepartment> departments;
    CListCtrlEx list;
    QLabel count;
    ScheduleUserList users;
    ScriptedMessageBox boxes;
};

TEST_F(UserListFixture, ColumnsAndCountLabel)
{
    ASSERT_EQ(list.GetColumnCount(), 10);
    EXPECT_EQ(list.headerItem()->text(0), "ID");
    EXPECT_EQ(list.headerItem()->text(1), "Name");
    EXPECT_EQ(list.headerItem()->text(9), "Department code");
    EXPECT_EQ(list.columnWidth(9), 10);
    EXPECT_EQ(count.text(), "[ Users ]");
    FillChecked();
    EXPECT_EQ(count.text(), "[ Users: 4 ]");
    EXPECT_EQ(list.GetItemText(0, 2), "Sales");
}

TEST_F(UserListFixture, ListsOnlyCurrentUsersWithADepartmentSortedByNumber)
{
    FillChecked();
    // Numeric order; sorted as text, 10 and 100 would come before 2.
    EXPECT_EQ(Numbers(), (QStringList{"2", "9", "10", "100"}));
    EXPECT_EQ(users.UserRecords().size(), 6u); // the records are kept whole
    EXPECT_EQ(users.CheckedUserNumbers(), (std::vector<int>{2, 9, 10, 100}));
}

TEST_F(UserListFixture, HeaderClicksSortByNameThenBackByNumber)
{
    FillChecked();
    // Kim 2, Kim 10, Lee 100, Park 9.
    list.header()->sectionClicked(1); // name ascending; equal names by number
    EXPECT_EQ(Numbers(), (QStringList{"2", "10", "100", "9"}));
    list.header()->sectionClicked(1); // name descending; equal names still by number ascending
    EXPECT_EQ(Numbers(), (QStringList{"9", "100", "2", "10"}));
    // The key is the column counted from one, negative for descending, so the name column gives
    // -2. A click on another column starts ascending again.
    EXPECT_EQ(users.SortKey(), -2);
    list.header()->sectionClicked(0);
    EXPECT_EQ(Numbers(), (QStringList{"2", "9", "10", "100"}));
    EXPECT_EQ(users.SortKey(), 1);
}

TEST_F(UserListFixture, CheckCommandsAndCheckedNumbers)
{
    FillChecked(false); // the user editor adds rows unchecked
    EXPECT_TRUE(users.CheckedUserNumbers().empty());
    // Row 2 holds user 10 after sorting. The offset moves the click from the row's corner into its
    // check box.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.topLevelItem(2)).topLeft() + QPoint(10, 8)); // the check box
    EXPECT_TRUE(list.GetCheck(2));
    EXPECT_EQ(users.CheckedUserNumbers(), std::vector<int>{10});
    users.InvertChecks();
    EXPECT_EQ(users.CheckedUserNumbers(), (std::vector<int>{2, 9, 100}));
    users.CheckAll();
    users.InvertChecks();
    EXPECT_TRUE(users.CheckedUserNumbers().empty());
    users.CheckAll();
    EXPECT_EQ(users.CheckedUserNumbers().size(), 4u);
    users.UncheckAll();
    EXPECT_TRUE(users.CheckedUserNumbers().empty());
}

TEST_F(UserListFixture, FailedFillKeepsTheRowsAddedSoFar)
{
    // The failure goes on to the dialog's exchange, which shows it.
    EXPECT_THROW(users.Fill([&] {
        users.AddUser(User(5, "A", "D01"), true);
        throw std::runtime_error("lost");
    }),
                 std::runtime_error);
    // The exception passes through Fill, yet the row added before it stays and the label counts
    // it.
    EXPECT_EQ(users.RowCount(), 1);
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(count.text(), "[ Users: 1 ]");
    users.ClearUserList();
    EXPECT_EQ(users.RowCount(), 0);
    EXPECT_TRUE(users.UserRecords().empty());
}

} // namespace
