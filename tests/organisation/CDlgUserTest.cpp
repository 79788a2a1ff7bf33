/*
 * Checks the dialog that registers users into departments. The fixture fills the server's store
 * with users, departments and groups; opening the dialog loads them into a list of users without a
 * department and a tree of those with one. Registering sends one 20055 request per ticked user,
 * from the top row down, and stops at the first failure. If somebody was registered before that,
 * both views are loaded again from the server, so the tests compare them with the store's new
 * state. Search, ticking, the spreadsheet import and closing are covered as well.
 */
#include "organisation/CDlgUser.h"
#include "organisation/CDlgUserIds.h"

#include "UserFixture.h"
#include "platform/ui/CListCtrlEx.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

using namespace CDlgUserIds;
using namespace users;

namespace {

class DlgUserTest : public DialogFixture<CDlgUser> {
public:
    // Runs before Open(), so each test starts from the same store. User 204 names department ZZ,
    // which has no record, and team A2 is added before its parent B1 to test that the tree does
    // not depend on the order of arrival.
    DlgUserTest()
    {
        // Not yet registered (no department), then registered ones.
        for (const UserSpec& s :
             {UserSpec{101, "Kim", "", "N", "c1", "1111", "010-1"}, UserSpec{102, "Lee"},
              UserSpec{103, "Park"}, UserSpec{201, "Choi", "B1"}, UserSpec{202, "Ahn", "A2"},
              UserSpec{203, "Bae", "B1"}, UserSpec{204, "Yoo", "ZZ"}})
            store.AddUser(User(s));
        // The store lists by code: the team comes before its parent.
        store.AddDepartment(Department("A2", 1, "B1", "Sales team"));
        store.AddDepartment(Department("B1", 0, "", "Sales"));
        store.AddDepartment(Department("C1", 0, "", "Plant"));
        // The group mixes an unregistered user, 102, with a registered one, 201, so a search by
        // group brings back users that other answers contain too.
        store.AddGroup(Group(7, "Night shift"), {102, 201});
        store.AddGroup(Group(8, "Day shift"), {101});
    }
    CListCtrlEx* List() const { return Item<CListCtrlEx>(kUserList); }
    QTreeWidget* Tree() const { return Item<QTreeWidget>(kDepartmentTree); }
    QStringList Numbers() const
    {
        QStringList numbers;
        for (int row = 0; row < List()->GetItemCount(); ++row)
            numbers << List()->GetItemText(row, 0);
        return numbers;
    }
    // Sets each row one way or the other: rows not named are unticked, so earlier ticks do not
    // matter. A number that is not in the list is ignored.
    void Tick(std::initializer_list<QString> numbers)
    {
        for (int row = 0; row < List()->GetItemCount(); ++row)
            List()->SetCheck(row, std::find(numbers.begin(), numbers.end(), List()->GetItemText(row, 0)) !=
                                      numbers.end());
    }
    // Searches all levels for the exact text and returns the first match, or null. The pointer is
    // good until the tree is rebuilt, so fetch it again after a refresh.
    QTreeWidgetItem* TreeItem(const QString& text) const
    {
        const auto found = Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    // The tree as indented lines.
    QStringList TreeLines() const
    {
        QStringList lines;
        // The iterator visits a parent before its children, so the lines come in display order.
        // Depth is the number of parents, at two spaces each: a user in a team under Sales gets
        // eight.
        for (QTreeWidgetItemIterator it(Tree()); *it; ++it) {
            int depth = 0;
            for (auto* p = (*it)->parent(); p; p = p->parent())
                ++depth;
            lines << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
        }
        return lines;
    }
    QString Count(int n) const { return FormatUiText(Text("IDS_S_USER_COUNT"), {n}); }
};

} // namespace

// The expected tree puts Bae [203] before Choi [201], so users are ordered by their text and not
// by number.
TEST_F(DlgUserTest, ListsTheUsersNotYetRegisteredAndTheTreeOfRegisteredOnes)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_10"));
    EXPECT_EQ(Numbers(), (QStringList{"101", "102", "103"}));
    EXPECT_EQ(List()->GetItemData(0), (QStringList{"101", "Kim", "c1", "", "", "1111", "010-1"}));
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(List()->GetCheck(row));
    EXPECT_EQ(Item<QLabel>(kCountLabel)->text(), FormatUiText(Text("IDS_S_USER_BRACE_COUNT"), {3}));
    // All seven users are checked, including the registered ones and 204, which appears in neither
    // view.
    EXPECT_EQ(Sent(20060), 7u); // one check per user

    // Every department under its parent whatever the listing order; users
    // sorted under a count; a department without users has no count; a user
    // of an unknown department is nowhere.
    EXPECT_EQ(TreeLines(), (QStringList{Text("IDS_S_COMPANY"), "  Sales [B1]", "    " + Count(2),
                                        "      Bae [203]", "      Choi [201]", "    Sales team [A2]",
                                        "      " + Count(1), "        Ahn [202]", "  Plant [C1]"}));

    auto* groups = Item<QComboBox>(kGroupCombo);
    // The entry for all users comes first, followed by the two groups.
    ASSERT_EQ(groups->count(), 3);
    EXPECT_EQ(groups->itemText(0), Text("IDS_S_SELECT_ALL"));
    EXPECT_EQ(groups->itemText(1), "Night shift");
    EXPECT_EQ(groups->currentIndex(), 0);
    ASSERT_EQ(Sent(20018), 1u);
    // -1 asks for the users of all groups.
    EXPECT_EQ(Int32(server.ReceivedFor(20018)[0].payload), -1);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DlgUserTest, TheGroupFilterAppliesAtTheNextSearchAndEachUserAppearsOnce)
{
    Open();
    auto* groups = Item<QComboBox>(kGroupCombo);
    groups->setCurrentIndex(1);
    EXPECT_EQ(Sent(20018), 1u); // choosing alone sends nothing
    Click(kSearchButton);
    ASSERT_EQ(Sent(20018), 2u);
    // The request carries the group's number, 7, and not its combo index, 1.
    EXPECT_EQ(Int32(server.ReceivedFor(20018)[1].payload), 7);
    // 102 and 201 come in both answers and are listed and checked once.
    EXPECT_EQ(Numbers(), (QStringList{"101", "102", "103"}));
    // Seven checks at opening and seven for this search; a user contained in two answers does not
    // add another.
    EXPECT_EQ(Sent(20060), 14u);

    // Refresh returns the filter to all and rebuilds the tree with each user once.
    Click(kRefreshButton);
    EXPECT_EQ(groups->currentIndex(), 0);
    EXPECT_EQ(Int32(server.ReceivedFor(20018)[2].payload), -1);
    EXPECT_EQ(TreeItem("Sales [B1]")->child(0)->childCount(), 2);
    // Groups (20019) and departments (20044) were asked for at opening and at Refresh. Search in
    // between did not load them again.
    EXPECT_EQ(Sent(20044), 2u);
    EXPECT_EQ(Sent(20019), 2u);
}

TEST_F(DlgUserTest, TickButtonsTickUntickAndInvertEveryRow)
{
    Open();
    Click(kTickAllButton);
    EXPECT_TRUE(List()->GetCheck(0) && List()->GetCheck(1) && List()->GetCheck(2));
    // Makes the rows differ, so that inverting (on, off, on to off, on, off) cannot be mistaken
    // for unticking all.
    List()->SetCheck(1, false);
    Click(kInvertButton);
    EXPECT_FALSE(List()->GetCheck(0));
    EXPECT_TRUE(List()->GetCheck(1));
    EXPECT_FALSE(List()->GetCheck(2));
    Click(kUntickAllButton);
    EXPECT_FALSE(List()->GetCheck(0) || List()->GetCheck(1) || List()->GetCheck(2));
}

TEST_F(DlgUserTest, RegisterRefusesWithoutTickedUsersOrADepartment)
{
    Open();
    struct Case {
        QStringList ticked;
        QString selected; // empty: nothing selected
        const char* key;
        int focus;
    };
    // The company root, a count line and a user are all tree items but not departments, so
    // selecting one is refused just like selecting nothing.
    const std::vector<Case> cases = {
        {{}, "Sales [B1]", "IDS_S_CHOOSE_USER", kUserList}, // the tick is checked first
        {{"101"}, "", "IDS_S_CHOOSE_DEPT", kDepartmentTree},
        {{"101"}, Text("IDS_S_COMPANY"), "IDS_S_CHOOSE_DEPT", kDepartmentTree},
        {{"101"}, Count(2), "IDS_S_CHOOSE_DEPT", kDepartmentTree},
        {{"101"}, "Bae [203]", "IDS_S_CHOOSE_DEPT", kDepartmentTree},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        boxes.Clear();
        // Parks the focus elsewhere, so that finding it on the expected control proves that the
        // refusal moved it there.
        Item<QWidget>(kRefreshButton)->setFocus();
        for (int row = 0; row < List()->GetItemCount(); ++row)
            List()->SetCheck(row, c.ticked.contains(List()->GetItemText(row, 0)));
        // This clears the selection but not the tree's current item. In the second case Sales is
        // still current from the first, so the dialog has to go by what is selected.
        Tree()->clearSelection();
        if (!c.selected.isEmpty())
            Tree()->setCurrentItem(TreeItem(c.selected));
        Click(kRegisterButton);
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text(c.key)}) << "case " << i;
        EXPECT_EQ(dlg->focusWidget(), Item<QWidget>(c.focus)) << "case " << i;
    }
    EXPECT_EQ(Sent(20055), 0u);
}

TEST_F(DlgUserTest, RegistersTheTickedUsersUntilOneIsRefusedAndShowsTheServersLists)
{
    // The server refuses 102; the others it places into the department.
    server.Handle(20055, [this](const peer::ReceivedRequest& r) {
        // Stands in for the real registration: it takes the department from the request and puts
        // it on the stored user, so that the refresh finds that user registered.
        auto user = Decoded<kov_protocol::wkUser>(r.payload);
        if (user.user_number == 102)
            return peer::PeerAnswer{4};
        // held is a copy, so the new department reaches the store through AddUser alone.
        for (auto held : store.Users())
            if (held.user_number == user.user_number) {
                held.dept_code = user.dept_code.view();
                store.AddUser(held);
            }
        return peer::PeerAnswer{0};
    });
    Open();
    Tick({"101", "102", "103"});
    Tree()->setCurrentItem(TreeItem("Sales team [A2]"));
    // Drops the progress values from opening, so the first and last ones checked below belong to
    // the registration.
    owner.busy.clear();
    Click(kRegisterButton);

    // Top row first; the refusal ends the run, so 103 is not sent.
    const auto sent = server.ReceivedFor(20055);
    ASSERT_EQ(sent.size(), 2u);
    // User 101 as stored, with the chosen department filled in and nothing else changed.
    kov_protocol::wkUser expected = User({101, "Kim", "A2", "N", "c1", "1111", "010-1"});
    EXPECT_EQ(sent[0].payload, Encoded(expected));
    EXPECT_EQ(Decoded<kov_protocol::wkUser>(sent[1].payload).user_number, 102);
    ASSERT_FALSE(boxes.Texts().empty());
    // Just the last box is compared, because the refusal may be preceded by another one.
    EXPECT_EQ(boxes.Texts().back(), Text("IDS_FAIL_UPDATE_USER"));

    // Refreshed: the one registered has moved to the tree, each user once.
    EXPECT_EQ(Numbers(), (QStringList{"102", "103"}));
    // The list was filled anew, so the ticks on 102 and 103 are gone and have to be set again for
    // another try.
    EXPECT_FALSE(List()->GetCheck(0) || List()->GetCheck(1));
    EXPECT_EQ(TreeLines().filter("Kim").size(), 1);
    QTreeWidgetItem* team = TreeItem("Sales team [A2]");
    ASSERT_TRUE(team);
    EXPECT_EQ(team->child(0)->text(0), Count(2));
    EXPECT_EQ(team->child(0)->child(0)->text(0), "Ahn [202]");
    EXPECT_EQ(team->child(0)->child(1)->text(0), "Kim [101]");
    EXPECT_TRUE(team->isSelected()); // the department stays chosen
    // Progress starts at 1 and must end at 100 even though the run was cut short.
    EXPECT_EQ(owner.busy.front(), 1);
    EXPECT_EQ(owner.busy.back(), 100);
}

TEST_F(DlgUserTest, ANameLongerThanItsFieldIsSentCutBetweenCharacters)
{
    // A name that fills its field (no terminator): "a" and 32 two-byte characters.
    const QString korean = QString::fromUtf8("가").repeated(32);
    // In the narrow encoding the name takes 1 + 32 * 2 = 65 bytes.
    store.AddUser(User({105, ToNarrow(QStringLiteral("a") + korean)}));
    Open();
    Tick({"105"});
    Tree()->setCurrentItem(TreeItem("Plant [C1]"));
    Click(kRegisterButton);
    ASSERT_EQ(Sent(20055), 1u);
    const auto sent = Decoded<kov_protocol::wkUser>(server.ReceivedFor(20055)[0].payload);
    // A 64th byte would be the first half of the last Korean character, so the cut falls after 1 +
    // 31 * 2 = 63.
    EXPECT_EQ(sent.name.str(),
              ToNarrow(QStringLiteral("a") + korean.left(31))); // 63 bytes, no half character
    EXPECT_EQ(sent.dept_code.str(), "C1");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DlgUserTest, AFailureBeforeAnyRegistrationKeepsTheTicksAndRefreshesNothing)
{
    Open();
    Tick({"101", "103"});
    Tree()->setCurrentItem(TreeItem("Sales [B1]"));
    server.SetFault(20055, {.closeWithoutAnswer = true});
    Click(kRegisterButton);
    // The failure on 101 ends the run, so 103 is not tried.
    EXPECT_EQ(Sent(20055), 1u);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    // The one 20054 request dates from opening. Nothing was registered, so there is no reload, and
    // a reload would have lost the ticks.
    EXPECT_EQ(Sent(20054), 1u);
    EXPECT_TRUE(List()->GetCheck(0));
    EXPECT_TRUE(List()->GetCheck(2));
}

TEST_F(DlgUserTest, FailedListsShowTheirBoxAndKeepWhatArrived)
{
    // The faults must be in place before Open(), which does the loading. One hits the groups, the
    // other the departments.
    server.SetFault(20019, {.code = 1});
    server.SetFault(20044, {.closeWithoutAnswer = true});
    Open();
    // Just the entry for all users is left, while the user list still arrives in full. The tree
    // keeps its root alone, and each failed list shows one box.
    EXPECT_EQ(Item<QComboBox>(kGroupCombo)->count(), 1);
    EXPECT_EQ(Numbers(), (QStringList{"101", "102", "103"}));
    EXPECT_EQ(TreeLines(), QStringList{Text("IDS_S_COMPANY")});
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

TEST_F(DlgUserTest, TheSpreadsheetButtonRunsTheImportWhichSendsNothingForABadWorkbook)
{
    Open();
    // The answers are used in order, one per file dialog, so the first click is cancelled and the
    // second gets the workbook.
    boxes.QueueFilePath(QString()); // cancelled
    boxes.QueueFilePath(SourceDir() + "/tests/data/excel/users_bad.xlsx");
    Click(kReadExcelButton);
    EXPECT_EQ(boxes.FileDialogs().size(), 1u);
    EXPECT_TRUE(boxes.Texts().empty());
    Click(kReadExcelButton);
    EXPECT_EQ(boxes.FileDialogs().size(), 2u);
    EXPECT_EQ(boxes.Texts().size(), 1u); // the bad rows
    // The workbook's bad rows are reported in a single box, and no import request goes out.
    EXPECT_EQ(Sent(20131), 0u);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(DlgUserTest, CloseReportsItsCloseCode)
{
    Open();
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgUser::kCloseCode));
}
