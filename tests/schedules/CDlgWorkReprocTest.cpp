/*
 * Tests the dialog that asks the server to reprocess the work data of a period, for one user or
 * for all. A test sets the period and perhaps picks a user, queues the answer to the confirmation
 * and presses OK. It then compares the queries that reached the store with the message boxes and
 * with the values the owner window was given in `busy`.
 */
#include "schedules/CDlgWorkReproc.h"
#include "schedules/CDlgWorkReprocIds.h"

#include "organisation/CDlgSearchUser.h"
#include "organisation/CDlgSearchUserIds.h"
#include "organisation/DialogFixture.h"
#include "platform/os/Clock.h"
#include "platform/ui/CListCtrlEx.h"
#include "support/ModalAnswers.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

using namespace CDlgWorkReprocIds;
namespace kp = kov_protocol;

namespace {

class DlgWorkReprocTest : public DialogFixture<CDlgWorkReproc> {
public:
    // The clock stands in the middle of April 2024, so the dialog's default period is known: 1 to
    // 30 April. As a member it holds for the whole test.
    DlgWorkReprocTest() : clock(QDateTime(QDate(2024, 4, 17), QTime(9, 30)))
    {
        kp::wkDepartment d;
        d.dept_code = "D1";
        d.dept_name = "Sales";
        store.AddDepartment(d);
        kp::wkUser u;
        u.user_number = 42;
        u.name = "Kim";
        u.dept_code = "D1";
        u.retired = "N";
        store.AddUser(u);
    }
    QString UserText() const { return Item<QLineEdit>(kUserEdit)->text(); }
    std::vector<kp::WorkQuery> Sent() const { return store.Reprocessings(); }
    // Chooses user 42 in the picker, or closes it.
    void ChooseUser(bool choose)
    {
        ModalAnswers modals;
        modals.Next<CDlgSearchUser>([choose](CDlgSearchUser& picker) {
            if (!choose) {
                picker.close();
                return;
            }
            // The search comes first because it fills the list. User 42 is then taken from its
            // first row.
            picker.Control<QPushButton>(CDlgSearchUserIds::kSearchButton)->click();
            picker.Control<CListCtrlEx>(CDlgSearchUserIds::kUserList)->SelectRow(0);
            picker.Control<QPushButton>(IDOK)->click();
        });
        Click(kChooseUserButton);
        EXPECT_TRUE(modals.AllAnswered());
    }

    platform::ScopedFixedClock clock;
};

} // namespace

TEST_F(DlgWorkReprocTest, SendsTheMonthForAllUsersAndStaysOpen)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_25"));
    EXPECT_EQ(Item<QDateEdit>(kFromPicker)->date(), QDate(2024, 4, 1));
    EXPECT_EQ(Item<QDateEdit>(kToPicker)->date(), QDate(2024, 4, 30));
    EXPECT_EQ(UserText(), "");
    EXPECT_EQ(Item<QLineEdit>(kUserEdit)->placeholderText(), Text("IDS_S_ALL_USERS"));
    EXPECT_TRUE(Item<QLineEdit>(kUserEdit)->isReadOnly());

    // Answers are queued before the click that raises the question. No must leave both the server
    // and the owner's busy values untouched.
    boxes.QueueAnswer(MessageAnswer::No);
    Click(IDOK);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(owner.busy.empty());

    boxes.QueueAnswer(MessageAnswer::Yes);
    QTest::keyClick(Item<QDateEdit>(kToPicker), Qt::Key_Return); // Enter confirms too
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].from.str(), "20240401");
    EXPECT_EQ(Sent()[0].to.str(), "20240430");
    // Selector 0 stands for all users; otherwise it is the user's number.
    EXPECT_EQ(Sent()[0].selector, 0);
    EXPECT_EQ(server.ReceivedFor(20112)[0].payload.size(), kp::WorkQuery::kSize);
    // The two boxes are the question answered with No and the one answered with Yes, so a
    // successful request shows no message of its own.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, Text("IDS_Q_SET_SCHEDULE_REPROCESS"));
    EXPECT_EQ(boxes.Boxes()[1].icon, MessageIcon::Question);
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));
    EXPECT_TRUE(dlg->isVisible());
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgWorkReproc::kCloseCode));
}

TEST_F(DlgWorkReprocTest, ThePickedUserGoesUntilThePickerIsCancelled)
{
    Open();
    ChooseUser(true);
    EXPECT_EQ(UserText(), "Kim");
    Item<QDateEdit>(kFromPicker)->setDate(QDate(2024, 3, 31));
    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(IDOK);

    // Leaving the picker without a choice drops the earlier user instead of keeping him, so the
    // second query has selector 0.
    ChooseUser(false); // Cancel: all users again
    EXPECT_EQ(UserText(), "");
    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(IDOK);

    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[0].selector, 42);
    EXPECT_EQ(Sent()[0].from.str(), "20240331");
    EXPECT_EQ(Sent()[1].selector, 0);
}

TEST_F(DlgWorkReprocTest, RefusesAnInvertedPeriodAndShowsAFailedRequest)
{
    Open();
    Item<QDateEdit>(kFromPicker)->setDate(QDate(2024, 5, 1));
    // The focus is put on OK first. Finding it on the first date afterwards shows that the refusal
    // moved it there.
    Item<QWidget>(IDOK)->setFocus();
    Click(IDOK);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_WRONG_PERIOD")});
    EXPECT_EQ(dlg->focusWidget(), Item<QWidget>(kFromPicker));
    EXPECT_EQ(server.ReceivedFor(20112).size(), 0u);

    // A single day is a period.
    Item<QDateEdit>(kFromPicker)->setDate(QDate(2024, 4, 30));
    // A refusal by the server and a connection closed without an answer must end alike: one error
    // box after the question, the busy values 1 and 100 as after a success, and the dates still in
    // place.
    for (const peer::AnswerFault& fault :
         {peer::AnswerFault{.code = 1}, peer::AnswerFault{.closeWithoutAnswer = true}}) {
        boxes.Clear();
        owner.busy.clear();
        server.SetFault(20112, fault);
        boxes.QueueAnswer(MessageAnswer::Yes);
        Click(IDOK);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[1].icon, MessageIcon::Error);
        // The text is fixed just for the refusal. For the lost connection the error icon is all
        // that is checked.
        if (fault.code) {
            EXPECT_EQ(boxes.Texts()[1], Text("IDS_S_FAIL_CHANGE_WORK_DATA"));
        }
        EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));
        EXPECT_EQ(Item<QDateEdit>(kFromPicker)->date(), QDate(2024, 4, 30));
    }
    // One request for each fault: a failed one is not sent again by itself.
    EXPECT_EQ(server.ReceivedFor(20112).size(), 2u);
}
