/*
 * Drives the department schedule editor against the test server: choosing a department, loading
 * its days into the grid, and saving them. The fixture puts saved days into the store, and each
 * test opens the dialog, answers its picker through `modals` and then checks the widgets, the
 * message boxes and the requests the server received. Saves run while the event loop turns, so
 * those tests wait for a condition before they look at what was sent.
 */
#include "schedules/CDlgWorkDepartSchedule.h"
#include "schedules/CDlgWorkDepartScheduleIds.h"

#include "EditorFixture.h"
#include "organisation/CDlgSearchDcCode.h"
#include "organisation/CDlgSearchDcCodeIds.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>

using namespace CDlgWorkDepartScheduleIds;

namespace {

class DeptScheduleTest : public EditorFixture<CDlgWorkDepartSchedule> {
public:
    // Two saved days for department D and one for X, all in February 2024, so that a load which
    // mixed up the departments would show a foreign code in the grid.
    DeptScheduleTest()
    {
        kov_protocol::wkDeptSchedule s;
        s.dept_code = "D";
        s.date = "20240205";
        s.work_code = "10000002";
        store.AddDeptSchedule(s);
        s.date = "20240206";
        s.work_code = "77777777"; // a code that is gone: the basic code stands there
        store.AddDeptSchedule(s);
        s.dept_code = "X";
        s.date = "20240207";
        s.work_code = "40000001";
        store.AddDeptSchedule(s);
    }
    // Chooses a department in the picker, or closes it.
    void Choose(const QString& code)
    {
        // The answer is queued before the click, because the picker opens and is answered while
        // Click runs.
        modals.Next<CDlgSearchDcCode>([code](CDlgSearchDcCode& d) {
            if (code.isEmpty()) {
                d.Control<QPushButton>(IDCANCEL)->click();
                return;
            }
            auto* tree = d.Control<QTreeWidget>(CDlgSearchDcCodeIds::kDepartmentTree);
            // The code is matched with its brackets, so D finds the entry ending in [D] and not
            // the one ending in [D1].
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                if ((*it)->text(0).endsWith("[" + code + "]"))
                    (*it)->setSelected(true);
            d.Control<QPushButton>(IDOK)->click();
        });
        Click(kChooseDeptButton);
        EXPECT_TRUE(modals.AllAnswered());
    }
    // Each user's number, with a plus when checked. Sorting makes the result independent of the
    // order of the rows.
    QStringList ListedUsers() const
    {
        QStringList numbers;
        for (int row = 0; row < Users()->GetItemCount(); ++row)
            numbers << Users()->GetItemText(row, 0) + (Users()->GetCheck(row) ? "+" : "");
        numbers.sort();
        return numbers;
    }
};

TEST_F(DeptScheduleTest, ChoosingADepartmentListsItsUsersCheckedAndLoadsItsSchedule)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_16"));
    EXPECT_EQ(Item<QDateEdit>(kLastDayPicker)->date(), QDate(2024, 2, 29));
    Choose("D");
    EXPECT_EQ(Item<QLineEdit>(kDeptNameEdit)->text(), "Sales");
    EXPECT_EQ(ListedUsers(), QStringList{"7+"}); // not the retired one
    ASSERT_EQ(Grid()->GetItemCount(), 29);
    QStringList expected(29, "10000001");
    // Row 0 is 1 February, so the saved 5 February is row 4. Row 5 holds the code that is gone and
    // is expected to show the basic one.
    expected[4] = "10000002";
    EXPECT_EQ(GridColumn(3), expected);
    EXPECT_EQ(Grid()->GetItemText(4, 2), "Night");
    // The department's codes change by their names only.
    EXPECT_NE(Grid()->Model()->Kind(0, 3), XListCtrlModel::CellKind::Edit);
    // The latest load request starts with the first day, the last day and the department code: 8 +
    // 8 + 1 = 17 bytes.
    const auto payload = server.ReceivedFor(20105).back().payload;
    EXPECT_EQ(std::string(payload.begin(), payload.begin() + 17), std::string("2024020120240229D", 17));

    // With its sub-departments; then without them again. The grid stays.
    Item<QCheckBox>(kIncludeSubCheck)->click();
    EXPECT_EQ(ListedUsers(), (QStringList{"7+", "8+"}));
    Click(kUncheckAllButton);
    EXPECT_EQ(ListedUsers(), (QStringList{"7", "8"}));
    Click(kInvertChecksButton);
    EXPECT_EQ(ListedUsers(), (QStringList{"7+", "8+"}));
    Item<QCheckBox>(kIncludeSubCheck)->click();
    EXPECT_EQ(ListedUsers(), QStringList{"7+"});
    EXPECT_EQ(Grid()->GetItemCount(), 29);

    // Another department: only its own saved days.
    Choose("X");
    EXPECT_EQ(ListedUsers(), QStringList{"9+"});
    expected = QStringList(29, "10000001");
    expected[6] = "40000001";
    EXPECT_EQ(GridColumn(3), expected);

    // Closing the picker keeps the department, its users and its grid.
    Grid()->SetItemText(0, 3, "20000001");
    Choose("");
    EXPECT_EQ(Item<QLineEdit>(kDeptNameEdit)->text(), "Works");
    EXPECT_EQ(ListedUsers(), QStringList{"9+"});
    EXPECT_EQ(Grid()->GetItemText(0, 3), "20000001");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DeptScheduleTest, SearchNeedsADepartmentAndAFailedLoadLeavesTheGrid)
{
    Open();
    Click(kSearchButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_CHOOSE_DEPT")});
    Choose("D");
    boxes.Clear();
    server.Handle(20105, [](auto&) { return peer::PeerAnswer::Code(2); });
    // Ten days are asked for. The 29 rows found afterwards are therefore the old grid, not a
    // rebuilt one.
    SetPeriod(QDate(2024, 3, 1), QDate(2024, 3, 10));
    Click(kSearchButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_FAIL_BRING_SCHEDULE")});
    EXPECT_EQ(Grid()->GetItemCount(), 29);
}

TEST_F(DeptScheduleTest, SaveSendsTheDepartmentItsSubDepartmentsAndTheCheckedUsers)
{
    Open();
    Item<QCheckBox>(kIncludeSubCheck)->setChecked(true);
    // Five days over the leap month end: 27, 28 and 29 February, 1 and 2 March.
    SetPeriod(QDate(2024, 2, 27), QDate(2024, 3, 2));
    Choose("D");
    ASSERT_EQ(Grid()->GetItemCount(), 5);
    server.ClearReceived();
    Click(kSaveButton);
    ASSERT_TRUE(SaveEnded());
    // The notices enclose the save. Between them come one 20103 for each of the five days, one
    // 20104, one 20045 for the sub-department and one 20057 for each of the two checked users.
    std::vector<std::uint32_t> expected = {20099, 20103, 20103, 20103, 20103, 20103,
                                           20104, 20045, 20057, 20057, 20099};
    EXPECT_EQ(Commands(), expected);
    const auto received = server.Received();
    EXPECT_EQ(received.front().payload, NoticePayload(0));
    EXPECT_EQ(received.back().payload, NoticePayload(1));
    EXPECT_EQ(received[6].payload,
              Bytes(MakeDeptScheduleRecord("D", QDate(2024, 3, 2), "10000001", catalogue))); // the last day
    // Three fields of 8 bytes: the sub-department, the first day and the department above it. The
    // literal is split after the NULs because \0 followed by the digits 20 would be read as one
    // octal escape, and the length is given because the text contains NULs.
    EXPECT_EQ(std::string(received[7].payload.begin(), received[7].payload.begin() + 24),
              std::string("D1\0\0\0\0\0\0"
                          "20240227"
                          "D\0\0\0\0\0\0\0",
                          24));
    EXPECT_EQ(dlg->GetDlgItemText(kProgressCounter), "2/2");
    EXPECT_EQ(Item<QProgressBar>(kProgressBar)->value(), 100);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<QString>{Text("IDS_Q_SET_USER_SCHEDULE"), Text("IDS_S_COMPLETE_SET_SCHEDULE")}));
}

TEST_F(DeptScheduleTest, ClosingDuringASaveSendsNothingMoreAndOneClosingNotice)
{
    Open();
    Choose("D");
    server.ClearReceived();
    // The delay on each answer keeps the 29 days going long enough to close the dialog in the
    // middle.
    server.SetFault(20103, {.delay = std::chrono::milliseconds(20)});
    Click(kSaveButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sent(20103) >= 2; }));
    Grid()->SetItemText(0, 3, "40000001"); // changes nothing sent
    dlg->close();
    // Closing first disables the dialog. It ends with its close code later, once the running save
    // has stopped.
    EXPECT_FALSE(dlg->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ClosedWith(CDlgWorkDepartSchedule::kCloseCode); }, 10000));
    // Fewer than 29 days went out and the step after them was not reached, yet the closing notice
    // was still sent, so the server is not left with an open one.
    EXPECT_LT(Sent(20103), 29u);
    EXPECT_EQ(Sent(20104), 0u);
    EXPECT_EQ(Sent(20099), 2u);
    EXPECT_EQ(server.Received().back().payload, NoticePayload(1));
    EXPECT_EQ(server.ReceivedFor(20103)[0].payload,
              Bytes(MakeDeptScheduleRecord("D", QDate(2024, 2, 1), "10000001", catalogue)));
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_Q_SET_USER_SCHEDULE")});
}

} // namespace
