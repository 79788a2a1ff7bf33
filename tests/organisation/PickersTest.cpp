/*
 * Drives the two modal pickers, one for departments and one for users, against the test server and
 * its store. A test fills the store, queues a function that plays the user, and calls DoModal;
 * that function works the dialog's controls and checks what they show. After DoModal returns, the
 * test checks the picker's result and chosen values, the message boxes, the requests the server
 * received or the owner's busy values. Records and faults have to be in place before the request
 * that reads them, which for departments is sent as the dialog opens.
 */
#include "organisation/CDlgSearchDcCode.h"
#include "organisation/CDlgSearchDcCodeIds.h"
#include "organisation/CDlgSearchUser.h"
#include "organisation/CDlgSearchUserIds.h"

#include "PickerFixture.h"
#include "platform/ui/CListCtrlEx.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace kp = kov_protocol;

namespace {

QString Text(const char* key)
{
    return LoadUiText(key);
}

// ---- the department picker ----

class DeptPickerTest : public PickerFixture {
public:
    static QTreeWidget* Tree(CDlgSearchDcCode& d)
    {
        return d.Control<QTreeWidget>(CDlgSearchDcCodeIds::kDepartmentTree);
    }
    // The text is the whole label, name and code as in "Team 1 [A2]". Null when no item has it; of
    // several the first found is returned.
    static QTreeWidgetItem* ItemOf(CDlgSearchDcCode& d, const QString& text)
    {
        const auto found = Tree(d)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    // The items as indented lines.
    static QStringList Outline(CDlgSearchDcCode& d)
    {
        QStringList lines;
        // A std::function, because the lambda has to call itself. It adds two spaces per level, so
        // a department two levels down starts with four, and it also fails the test for a parent
        // that is not expanded.
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int indent) {
            lines << QString(indent * 2, QLatin1Char(' ')) + item->text(0);
            EXPECT_TRUE(item->childCount() == 0 || item->isExpanded());
            for (int i = 0; i < item->childCount(); ++i)
                walk(item->child(i), indent + 1);
        };
        for (int i = 0; i < Tree(d)->topLevelItemCount(); ++i)
            walk(Tree(d)->topLevelItem(i), 0);
        return lines;
    }
    // Runs the picker with `act` as its answer; returns its result.
    int Run(CDlgSearchDcCode& picker, std::function<void(CDlgSearchDcCode&)> act)
    {
        ModalAnswers modals;
        modals.Next<CDlgSearchDcCode>(std::move(act));
        return picker.DoModal();
    }
};

TEST_F(DeptPickerTest, ShowsTheTreeAndGivesTheChosenDepartment)
{
    // Listed by code: children before their parents, one parent unknown.
    AddDepartments({{"A1", 1, "B0", "Sales Seoul"},
                    {"A2", 2, "A1", "Team 1"},
                    {"B0", 0, "", "Sales"},
                    {"C0", 0, "", "Admin"},
                    {"X1", 1, "QQ", "Orphan"}});
    CDlgSearchDcCode picker(&owner);
    QStringList outline;
    const int result = Run(picker, [&](CDlgSearchDcCode& d) {
        outline = Outline(d);
        EXPECT_EQ(d.windowTitle(), Text("IDS_S_SEARCH_DEPT_CODE"));
        EXPECT_EQ(d.Control<QPushButton>(IDCANCEL)->text(), Text("IDS_S_CLOSE"));
        ItemOf(d, "Team 1 [A2]")->setSelected(true);
        QTest::keyClick(Tree(d), Qt::Key_Return); // Enter chooses
    });
    EXPECT_EQ(result, IDOK);
    // A1 hangs under B0 although it was listed first, so the tree cannot depend on a parent
    // arriving before its children. Admin stands before Sales despite its later code, and X1,
    // whose parent QQ does not exist, stands beside "Department".
    EXPECT_EQ(outline, (QStringList{"Department", "  Admin [C0]", "  Sales [B0]", "    Sales Seoul [A1]",
                                    "      Team 1 [A2]", "Orphan [X1]"}));
    EXPECT_EQ(picker.GetDeptCode(), "A2");
    EXPECT_EQ(picker.GetDeptName(), "Team 1");
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(owner.busy.empty()); // the picker's load runs without the indicator
}

TEST_F(DeptPickerTest, RefusesTheTopItemAndNoChoiceThenCloseChoosesNothing)
{
    AddDepartments({{"X1", 1, "QQ", "Unassigned"}, {"K1", 0, "", "Korea"}});
    CDlgSearchDcCode picker(&owner);
    const int result = Run(picker, [&](CDlgSearchDcCode& d) {
        // Drops whatever is selected on opening, so that the first OK has no choice to work with.
        Tree(d)->clearSelection();
        d.Control<QPushButton>(IDOK)->click();
        Tree(d)->topLevelItem(0)->setSelected(true); // "Department"
        d.Control<QPushButton>(IDOK)->click();
        // A department beside the top item (its parent is unknown) can be chosen, then Close forgets it.
        Tree(d)->topLevelItem(1)->setSelected(true);
        EXPECT_TRUE(d.isVisible());
        d.Control<QPushButton>(IDCANCEL)->click();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<QString>{Text("IDS_S_CHOOSE_DEPT"), Text("IDS_S_CAN_NOT_CHOOSE_TOP_MOST_DEPT")}));
    EXPECT_EQ(boxes.Boxes()[0].caption, Text("IDS_S_APP_WINDOW_TITLE"));
    EXPECT_EQ(picker.GetDeptCode(), "");
    EXPECT_EQ(picker.GetDeptName(), "");
}

TEST_F(DeptPickerTest, AFailedLoadLeavesTheTopItemAlone)
{
    AddDepartments({{"B0", 0, "", "Sales"}});
    struct Fault {
        peer::AnswerFault fault;
        QString caption;
    };
    // Two ways to fail: an answer with an error code, and a connection closed without an answer.
    // They differ in the caption of the message box.
    for (const Fault& f : {Fault{{.code = 1}, Text("IDS_S_APP_WINDOW_TITLE")},
                           Fault{{.closeWithoutAnswer = true}, QStringLiteral("Tessara Work")}}) {
        // Both rounds share the boxes, so the first round's must go before exactly one is
        // expected.
        boxes.Clear();
        server.SetFault(20044, f.fault);
        CDlgSearchDcCode picker;
        QStringList outline;
        EXPECT_EQ(Run(picker,
                      [&](CDlgSearchDcCode& d) {
                          outline = Outline(d);
                          d.close();
                      }),
                  IDCANCEL);
        // Sales is in the store, so its absence shows that a failed load adds nothing below the
        // top item.
        EXPECT_EQ(outline, QStringList{"Department"});
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, f.caption);
        if (f.fault.code) {
            EXPECT_EQ(boxes.Texts()[0], Text("IDS_FAIL_BRING_USER_LIST"));
        }
    }
}

// ---- the user picker ----

kp::wkUser User(int number, const char* name, const char* dept, const char* retired = "N",
                const char* column1 = "")
{
    kp::wkUser u;
    u.user_number = number;
    u.name = name;
    u.dept_code = dept;
    u.retired = retired;
    u.column_1 = column1;
    u.phone = "010";
    return u;
}

class UserPickerTest : public PickerFixture {
public:
    // Number 10 is stored before 9 so that the listing order reveals the sort. An empty search
    // without those who left shows 9, 10 and 13, and one with them adds 11.
    UserPickerTest()
    {
        AddDepartments({{"D1", 0, "", "Sales"}, {"D2", 0, "", "Admin"}});
        store.AddUser(User(10, "Kim", "D1", "N", "east"));
        store.AddUser(User(9, "Lee", "D2"));
        store.AddUser(User(11, "Park", "D1", "Y"));
        store.AddUser(User(12, "Choi", ""));   // no department: never listed
        store.AddUser(User(13, "Jung", "D9")); // a department the list lacks
    }
    static CListCtrlEx* List(CDlgSearchUser& d)
    {
        return d.Control<CListCtrlEx>(CDlgSearchUserIds::kUserList);
    }
    static QStringList Numbers(CDlgSearchUser& d)
    {
        QStringList numbers;
        for (int row = 0; row < List(d)->GetItemCount(); ++row)
            numbers << List(d)->GetItemText(row, 0);
        return numbers;
    }
    static QString Label(CDlgSearchUser& d)
    {
        return d.Control<QLabel>(CDlgSearchUserIds::kListLabel)->text();
    }
    static QString Count(int n) { return FormatUiText(Text("IDS_S_USER_BRACE_COUNT"), {n}); }
    // Sets all three inputs on each call, so nothing from an earlier search carries over. The
    // field is the index in the combo box, which the request passes on as a number.
    static void Search(CDlgSearchUser& d, const QString& text, int field = 0, bool withLeft = false)
    {
        d.Control<QLineEdit>(CDlgSearchUserIds::kSearchEdit)->setText(text);
        d.Control<QComboBox>(CDlgSearchUserIds::kFieldCombo)->setCurrentIndex(field);
        d.Control<QCheckBox>(CDlgSearchUserIds::kIncludeLeftCheck)->setChecked(withLeft);
        d.Control<QPushButton>(CDlgSearchUserIds::kSearchButton)->click();
    }
    int Run(CDlgSearchUser& picker, std::function<void(CDlgSearchUser&)> act)
    {
        ModalAnswers modals;
        modals.Next<CDlgSearchUser>(std::move(act));
        return picker.DoModal();
    }
};

TEST_F(UserPickerTest, OpensEmptyAndRefusesOkWithoutAUser)
{
    CDlgSearchUser picker(&owner);
    const int result = Run(picker, [&](CDlgSearchUser& d) {
        EXPECT_EQ(d.windowTitle(), Text("IDS_S_USER_SEARCH"));
        EXPECT_EQ(List(d)->GetItemCount(), 0);
        EXPECT_EQ(List(d)->GetColumnCount(), 11);
        EXPECT_EQ(List(d)->headerItem()->text(0), "ID");
        EXPECT_EQ(List(d)->headerItem()->text(9), Text("IDS_S_RETIREMENT_CHECK"));
        EXPECT_TRUE(List(d)->IsColumnHideable(0));
        EXPECT_EQ(Label(d), Text("IDS_S_USER_BRACE"));
        EXPECT_EQ(d.Control<QComboBox>(CDlgSearchUserIds::kFieldCombo)->count(), 5);
        d.Control<QPushButton>(IDOK)->click();
        EXPECT_TRUE(d.isVisible());
        d.close();
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_CHOOSE_USER")});
    EXPECT_EQ(picker.UserNumber, -1);
    EXPECT_EQ(picker.GetUserName(), "");
    EXPECT_EQ(server.ReceivedFor(20054).size(), 0u); // nothing listed before a search
}

TEST_F(UserPickerTest, AnEmptySearchListsTheUsersWithADepartment)
{
    CDlgSearchUser picker(&owner);
    Run(picker, [&](CDlgSearchUser& d) {
        Search(d, "");
        EXPECT_EQ(Numbers(d), (QStringList{"9", "10", "13"})); // as numbers: 9 before 10
        EXPECT_EQ(Label(d), Count(3));
        // Row 1 is user 10. The third cell holds Sales, the name looked up for D1, while the code
        // itself is in the last cell.
        EXPECT_EQ(List(d)->GetItemData(1),
                  (QStringList{"10", "Kim", "Sales", "east", "", "", "", "010", "", "N", "D1"}));
        EXPECT_EQ(List(d)->GetItemText(2, 2), ""); // D9 is not in the department list
        // An empty text goes out as request 20054, a typed one as 20056.
        EXPECT_EQ(server.ReceivedFor(20054).size(), 1u);
        EXPECT_EQ(server.ReceivedFor(20056).size(), 0u);

        Search(d, "", 0, true); // with the users who have left
        EXPECT_EQ(Numbers(d), (QStringList{"9", "10", "11", "13"}));
        EXPECT_EQ(Label(d), Count(4));

        List(d)->header()->sectionClicked(0); // descending by number
        EXPECT_EQ(Numbers(d), (QStringList{"13", "11", "10", "9"}));
        d.close();
    });
    // Each search reports 1 at its start and 100 at its end. Two searches give two pairs; opening
    // the dialog and sorting add nothing.
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100, 1, 100}));
}

TEST_F(UserPickerTest, ASearchSendsItsFieldPatternAndScope)
{
    CDlgSearchUser picker(&owner);
    Run(picker, [&](CDlgSearchUser& d) {
        Search(d, "ea", 2);
        EXPECT_EQ(Numbers(d), QStringList{"10"});
        Search(d, QString::fromUtf8("김"), 0, true);
        EXPECT_EQ(Numbers(d), QStringList{});
        EXPECT_EQ(Label(d), Count(0));
        d.close();
    });
    const auto sent = server.ReceivedFor(20056);
    ASSERT_EQ(sent.size(), 2u);
    // The request is 69 bytes: the scope at 0, 'N' without and 'A' with those who left, the
    // pattern from 1, and the field at 68. The text "ea" is wrapped in percent signs, so %ea%
    // fills bytes 1 to 4 and zeros follow up to 67.
    std::vector<std::uint8_t> first(69, 0);
    first[0] = 'N';
    for (std::size_t i = 0; i < 4; ++i)
        first[1 + i] = static_cast<std::uint8_t>("%ea%"[i]);
    first[68] = 2;
    EXPECT_EQ(sent[0].payload, first);
    const std::string korean = "%" + ToNarrow(QString::fromUtf8("김")) + "%";
    EXPECT_EQ(sent[1].payload[0], 'A');
    // Reading from byte 1 as a C string stops at the first zero, so this also checks that the
    // pattern ends where the text does. ToNarrow gives the narrow bytes, which is the form the
    // request carries.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sent[1].payload.data()) + 1), korean);
    EXPECT_EQ(sent[1].payload[68], 0);
}

TEST_F(UserPickerTest, EnterInTheSearchTextSearchesAndADoubleClickChooses)
{
    // A server that lists a user who has left although asked without them: dropped here too.
    server.Handle(20056, [](const peer::ReceivedRequest&) {
        // The records follow one another in the payload without a count or separator. Han is
        // retired "Y" and must be dropped by the picker itself.
        std::vector<std::uint8_t> payload;
        wire::ByteWriter w(payload);
        User(21, "Han", "D1", "Y").Encode(w);
        User(22, "Yoon", "D2").Encode(w);
        return peer::PeerAnswer::Payload(payload);
    });
    CDlgSearchUser picker(&owner);
    const int result = Run(picker, [&](CDlgSearchUser& d) {
        auto* edit = d.Control<QLineEdit>(CDlgSearchUserIds::kSearchEdit);
        edit->setText("n");
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        ASSERT_EQ(Numbers(d), QStringList{"22"});
        // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to
        // the list widget.
        const QPoint at = List(d)->visualItemRect(List(d)->topLevelItem(0)).center();
        QTest::mouseClick(List(d)->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(List(d)->viewport(), Qt::LeftButton, {}, at);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(server.ReceivedFor(20056).size(), 1u);
    EXPECT_EQ(picker.UserNumber, 22);
    EXPECT_EQ(picker.GetUserName(), "Yoon");
}

TEST_F(UserPickerTest, RefreshShowsTheTypedSearchAndEmptiesTheText)
{
    CDlgSearchUser picker(&owner);
    const int result = Run(picker, [&](CDlgSearchUser& d) {
        d.Control<QLineEdit>(CDlgSearchUserIds::kSearchEdit)->setText("Lee");
        // Refresh reloads the departments, runs the typed search and then empties the edit; unlike
        // the search button it leaves no count in the label.
        d.Control<QPushButton>(CDlgSearchUserIds::kRefreshButton)->click();
        EXPECT_EQ(Numbers(d), QStringList{"9"});
        EXPECT_EQ(d.Control<QLineEdit>(CDlgSearchUserIds::kSearchEdit)->text(), "");
        EXPECT_EQ(Label(d), Text("IDS_S_USER_BRACE"));
        List(d)->SelectRow(0);
        d.Control<QPushButton>(IDOK)->click();
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(server.ReceivedFor(20044).size(), 2u); // the departments again
    EXPECT_EQ(picker.UserNumber, 9);
    EXPECT_EQ(picker.GetUserName(), "Lee");
}

TEST_F(UserPickerTest, AFailedSearchShowsNoUsersAndNoCount)
{
    CDlgSearchUser picker(&owner);
    Run(picker, [&](CDlgSearchUser& d) {
        Search(d, "");
        ASSERT_EQ(List(d)->GetItemCount(), 3);
        List(d)->SelectRow(0);
        // The fault goes on 20056 for the typed "K" and below on 20054 for the empty text, so both
        // requests are seen to fail.
        server.SetFault(20056, {.code = 1});
        Search(d, "K");
        EXPECT_EQ(List(d)->GetItemCount(), 0);
        EXPECT_EQ(Label(d), Text("IDS_S_USER_BRACE"));
        server.SetFault(20054, {.closeWithoutAnswer = true});
        Search(d, "");
        EXPECT_EQ(List(d)->GetItemCount(), 0);
        d.Control<QPushButton>(IDOK)->click(); // the row chosen before is gone
        d.close();
    });
    // One box for each failed search and one for the OK without a row. Of the second, from the
    // closed connection, only the presence is checked.
    ASSERT_EQ(boxes.Texts().size(), 3u);
    EXPECT_EQ(boxes.Texts()[0], Text("IDS_FAIL_BRING_USER_LIST"));
    EXPECT_EQ(boxes.Texts()[2], Text("IDS_S_CHOOSE_USER"));
    EXPECT_EQ(picker.UserNumber, -1);
    // The indicator reaches 100 after a failed search as well, so the owner is not left busy.
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100, 1, 100, 1, 100}));
}

} // namespace
