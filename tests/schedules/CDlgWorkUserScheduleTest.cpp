/*
 * Tests the editor of users' schedules and the rotation dialog that fills its grid. A search lists
 * users, selecting one looks up the last day of that user's schedule, and the search button loads
 * the period into the grid. Save then writes those grid days for each checked user, who need not
 * be the selected one. The save runs in the background between an opening and a closing notice, so
 * several tests slow the server down and edit, close or quit while it is under way.
 */
#include "schedules/CDlgWorkUserSchedule.h"
#include "schedules/CDlgWorkUserScheduleIds.h"

#include "EditorFixture.h"
#include "app/CMainFrame.h"
#include "app/CTessaraWorkApp.h"
#include "schedules/CDlgScheduleRotation.h"
#include "schedules/CDlgScheduleRotationIds.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

using namespace CDlgWorkUserScheduleIds;
namespace Rotation = CDlgScheduleRotationIds;

namespace {

class UserScheduleTest : public EditorFixture<CDlgWorkUserSchedule> {
public:
    // User 7 has one day inside February, which the grid has to show, and one at the end of June,
    // which the lookup of the last day has to find.
    UserScheduleTest()
    {
        kov_protocol::wkUserSchedule s;
        s.user_number = 7;
        s.work_code = "10000002";
        for (const char* day : {"20240202", "20240630"}) {
            s.day = day;
            store.AddUserSchedule(s);
        }
    }
    void Search(const QString& text, int field = 0)
    {
        Item<QComboBox>(kSearchFieldCombo)->setCurrentIndex(field);
        Item<QLineEdit>(kSearchTextEdit)->setText(text);
        Click(kSearchUsersButton);
    }
    // Selecting a row is not checking it: the selection decides whose schedule is looked up and
    // loaded, the checks decide for whom it is saved.
    void Select(int number) { Users()->SelectRow(UserRow(number)); }
    QString LastDate() const { return Item<QLabel>(kLastDateLabel)->text(); }
    // Lists every user, chooses Lee, loads February and checks the given users.
    void Prepare(std::initializer_list<int> checked)
    {
        Open();
        Search("");
        Select(7);
        // The grid is loaded from Lee's schedule, while the checks below name the users who will
        // receive it. Requests and boxes are cleared last, so a test sees just what its save
        // causes.
        Click(kSearchButton);
        for (int number : checked)
            Users()->SetCheck(UserRow(number), true);
        server.ClearReceived();
        boxes.Clear();
    }
    // The payloads of the day records in the order of their arrival, so a comparison with DaysOf
    // also checks the order.
    std::vector<std::vector<std::uint8_t>> SentDays() const
    {
        std::vector<std::vector<std::uint8_t>> days;
        for (const auto& r : server.ReceivedFor(20113))
            days.push_back(r.payload);
        return days;
    }
    // The records expected from a save: all days of the first user, then all days of the next,
    // each built from the same rows.
    std::vector<std::vector<std::uint8_t>> DaysOf(std::initializer_list<int> users,
                                                  const std::vector<ScheduleGridRow>& rows) const
    {
        std::vector<std::vector<std::uint8_t>> days;
        for (int user : users)
            for (const ScheduleGridRow& row : rows)
                days.push_back(Bytes(MakeUserScheduleRecord(user, row, catalogue)));
        return days;
    }
    std::vector<ScheduleGridRow> February(const QString& code = "10000001") const
    {
        std::vector<ScheduleGridRow> rows;
        // The loop ends when the month changes, which gives 29 rows in the leap year 2024.
        for (QDate d(2024, 2, 1); d.month() == 2; d = d.addDays(1))
            rows.push_back({d.toString("yyyy-MM-dd"), "", code});
        // Row 0 is 1 February, so row 1 is 2 February.
        rows[1].code = "10000002"; // Lee's saved day
        return rows;
    }
};

TEST_F(UserScheduleTest, OpensOnThisMonthWithTheCodesAndNoUsers)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_17"));
    EXPECT_EQ(Item<QDateEdit>(kFirstDayPicker)->date(), QDate(2024, 2, 1));
    EXPECT_EQ(Item<QDateEdit>(kLastDayPicker)->date(), QDate(2024, 2, 29));
    EXPECT_EQ(Item<QComboBox>(kBasicCodeCombo)->count(), 5);
    EXPECT_EQ(Item<QComboBox>(kBasicCodeCombo)->currentIndex(), 0);
    ASSERT_EQ(Item<QComboBox>(kSearchFieldCombo)->count(), 5);
    EXPECT_EQ(Item<QComboBox>(kSearchFieldCombo)->itemText(4), Text("IDS_S_COLUMN_3"));
    EXPECT_EQ(Users()->GetItemCount(), 0);
    EXPECT_EQ(Item<QLabel>(kUserCountLabel)->text(), Text("IDS_S_USER_BRACE"));
    // Opening sends these two requests in this order. The user list stays empty until a search is
    // made.
    EXPECT_EQ(Commands(), (std::vector<std::uint32_t>{20061, 20044}));
}

TEST_F(UserScheduleTest, SearchListsTheMatchingUsersUnchecked)
{
    Open();
    Search("Kim");
    ASSERT_EQ(Sent(20056), 1u);
    const auto payload = server.ReceivedFor(20056)[0].payload;
    // The record has 69 bytes: a letter, the text between percent signs, and the number of the
    // search field in the last byte.
    ASSERT_EQ(payload.size(), 69u);
    EXPECT_EQ(payload[0], 'A');
    EXPECT_EQ(std::string(payload.begin() + 1, payload.begin() + 6), "%Kim%");
    EXPECT_EQ(payload[68], 0); // field 0: the name
    ASSERT_EQ(Users()->GetItemCount(), 1);
    EXPECT_EQ(Users()->GetItemText(0, 1), "Kim");
    EXPECT_EQ(Users()->GetItemText(0, 2), "Sales East");
    EXPECT_FALSE(Users()->GetCheck(0));

    // An empty text lists everyone who has a department and has not left.
    Search("");
    // An empty text goes out as a different command, not as a pattern that matches everything.
    EXPECT_EQ(Sent(20054), 1u);
    EXPECT_EQ(Users()->GetItemCount(), 3);
    EXPECT_EQ(UserRow(10), -1);
    EXPECT_EQ(UserRow(11), -1);
    EXPECT_EQ(Item<QLabel>(kUserCountLabel)->text(), FormatUiText(Text("IDS_S_USER_BRACE_COUNT"), {3}));
}

TEST_F(UserScheduleTest, ChoosingAnotherUserLooksUpItsLastDayQuietly)
{
    Open();
    Search("");
    // The requests of opening and searching are dropped, so the counts of 20115 below start at 0.
    server.ClearReceived();
    Select(7);
    EXPECT_EQ(LastDate(), FormatUiText(Text("IDS_S_LAST_SCHEDULE_DATE"), {"Lee", "2024", "06", "30"}));
    ASSERT_EQ(Sent(20115), 1u);
    // The lookup uses the same command as a load, with 9999 in place of both dates. Each date
    // field is 8 bytes, so the first is filled up with NULs.
    const auto lookup = server.ReceivedFor(20115)[0].payload;
    EXPECT_EQ(std::string(lookup.begin(), lookup.begin() + 12), std::string("9999\0\0\0\0"
                                                                            "9999",
                                                                            12));
    Users()->clearSelection();
    Select(7); // the same user again: nothing asked
    EXPECT_EQ(Sent(20115), 1u);

    // Kim has no saved day, so an empty answer and a failed lookup end in the same text.
    Select(8);
    EXPECT_EQ(LastDate(), FormatUiText(Text("IDS_S_LAST_SCHEDULE_NOT_FOUND"), {"Kim"}));
    // A refused or failed lookup never shows a box.
    server.Handle(20115, [](auto&) { return peer::PeerAnswer::Code(1); });
    // Lee was found before, but another user was chosen in between, so he is asked for again and
    // the refusal replaces the earlier date.
    Select(7);
    EXPECT_EQ(LastDate(), FormatUiText(Text("IDS_S_LAST_SCHEDULE_NOT_FOUND"), {"Lee"}));
    server.SetFault(20115, {.closeWithoutAnswer = true});
    Select(9);
    EXPECT_EQ(LastDate(), FormatUiText(Text("IDS_S_LAST_SCHEDULE_NOT_FOUND"), {"Park"}));
    EXPECT_TRUE(boxes.Texts().empty());
    // Four lookups: Lee, Kim, Lee again and Park. Selecting Lee twice in a row added none.
    EXPECT_EQ(Sent(20115), 4u);
}

TEST_F(UserScheduleTest, LoadNeedsAUserAndAFailedLoadLeavesTheGrid)
{
    Open();
    Click(kSearchButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_CHOOSE_USER")});
    EXPECT_EQ(Sent(20115), 0u);

    Search("");
    Select(7);
    Click(kSearchButton);
    ASSERT_EQ(Grid()->GetItemCount(), 29);
    EXPECT_EQ(Grid()->GetItemText(1, 3), "10000002"); // the saved day
    EXPECT_EQ(Grid()->GetItemText(1, 2), "Night");
    EXPECT_EQ(Grid()->GetItemText(0, 3), "10000001");
    // The code cells can be edited here, unlike those of the department editor.
    EXPECT_EQ(Grid()->Model()->Kind(0, 3), XListCtrlModel::CellKind::Edit);
    // Selecting Lee already sent one 20115 for his last day, so the load is the latest request and
    // carries the real period.
    const auto payload = server.ReceivedFor(20115).back().payload;
    EXPECT_EQ(std::string(payload.begin(), payload.begin() + 16), "2024020120240229");

    boxes.Clear();
    server.Handle(20115, [](auto&) { return peer::PeerAnswer::Code(1); });
    // Five days are asked for, so 29 rows afterwards mean that the refused load did not touch the
    // grid.
    SetPeriod(QDate(2024, 3, 1), QDate(2024, 3, 5));
    Click(kSearchButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_FAIL_BRING_SCHEDULE")});
    EXPECT_EQ(Grid()->GetItemCount(), 29);

    boxes.Clear();
    // An inverted period is refused with its own message, although the server would refuse the
    // load as well.
    SetPeriod(QDate(2024, 3, 5), QDate(2024, 3, 1));
    Click(kSearchButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_WRONG_PERIOD")});
    EXPECT_EQ(Grid()->GetItemCount(), 29);
}

TEST_F(UserScheduleTest, SaveWithoutACheckedUserSendsNothing)
{
    // Lee is selected and his days are loaded, but no user is checked, and that alone stops the
    // save before its opening notice.
    Prepare({});
    Click(kSaveButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_CHOOSE_USER")});
    EXPECT_TRUE(server.Received().empty());
    EXPECT_FALSE(dlg->IsSaving());
}

TEST_F(UserScheduleTest, SaveRunsInTheBackgroundForTheCheckedUsers)
{
    Prepare({8, 9});
    Click(kSaveButton);
    // The button is off while the save runs, so a second save cannot be started from it.
    EXPECT_FALSE(Item<QPushButton>(kSaveButton)->isEnabled());
    ASSERT_TRUE(SaveEnded());
    EXPECT_TRUE(Item<QPushButton>(kSaveButton)->isEnabled());
    const auto received = server.Received();
    // Two notices and 2 * 29 day records make 60 requests.
    ASSERT_EQ(received.size(), 2u + 2 * 29);
    EXPECT_EQ(received.front().payload, NoticePayload(0));
    EXPECT_EQ(received.back().payload, NoticePayload(1));
    const std::vector<int> order = {8, 9};
    EXPECT_EQ(SentDays(), DaysOf({8, 9}, February()));
    EXPECT_EQ(dlg->GetDlgItemText(kProgressInfo), "User.9");
    // The counter runs over the days of one user, and the line above it names that user. At the
    // end both show the last one.
    EXPECT_EQ(dlg->GetDlgItemText(kProgressCounter), "29/29");
    EXPECT_EQ(Item<QProgressBar>(kProgressBar)->value(), 100);
    EXPECT_EQ(boxes.Texts().back(), Text("IDS_S_COMPLETE_SET_SCHEDULE"));
}

TEST_F(UserScheduleTest, ChangingTheEditorDuringASaveChangesNothingSent)
{
    Prepare({8});
    // With 15 ms for each of 29 answers the save lasts long enough for the edits below to fall
    // inside it.
    server.SetFault(20113, {.delay = std::chrono::milliseconds(15)});
    Click(kSaveButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sent(20113) >= 2; }));
    // Another period, other checks, another code: the save keeps what Save saw.
    SetPeriod(QDate(2024, 3, 1), QDate(2024, 3, 3));
    Click(kSearchButton);
    Users()->SetCheck(UserRow(8), false);
    Users()->SetCheck(UserRow(7), true);
    Grid()->SetItemText(0, 3, "40000001");
    ASSERT_TRUE(SaveEnded());
    // User 8 and February as loaded are still what was sent, so the save works on a copy taken at
    // its start and not on the widgets.
    EXPECT_EQ(SentDays(), DaysOf({8}, February()));
}

TEST_F(UserScheduleTest, ClosingDuringASaveStopsItAndClosesWhenItEnded)
{
    Prepare({8, 9});
    server.SetFault(20113, {.delay = std::chrono::milliseconds(20)});
    Click(kSaveButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sent(20113) >= 1; }));
    dlg->close();
    EXPECT_FALSE(dlg->isEnabled());
    // The dialog has to outlive the running save. It is disabled at once but closes with its code
    // when the save has ended.
    EXPECT_FALSE(dlg->IsWindowDestroyed());
    dlg->close(); // ignored
    ASSERT_TRUE(QTest::qWaitFor([&] { return ClosedWith(CDlgWorkUserSchedule::kCloseCode); }, 10000));
    const auto received = server.Received();
    // Closing stops the save early: fewer than the 58 records of two users were sent.
    EXPECT_LT(Sent(20113), 2u * 29);
    ASSERT_EQ(Sent(20099), 2u); // the opening notice and the editor's closing one
    EXPECT_EQ(received.back().command, 20099u);
    EXPECT_EQ(received.back().payload, NoticePayload(1));
    // The confirmation is the one box shown. A save that was stopped does not report completion.
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{FormatUiText(Text("IDS_Q_SAVE_SCHEDULE"), {" "})});
}

TEST_F(UserScheduleTest, RefusedOpeningNoticeStartsNoSave)
{
    Prepare({8});
    server.Handle(20099, [](auto&) { return peer::PeerAnswer::Code(1); });
    Click(kSaveButton);
    EXPECT_FALSE(dlg->IsSaving());
    // No confirmation comes before this message, so the opening notice is sent before the user is
    // asked. When it is refused, neither days nor a closing notice follow.
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_FAIL_CHANGE_WORK_DATA")});
    EXPECT_EQ(Commands(), std::vector<std::uint32_t>{20099});
}

TEST_F(UserScheduleTest, MainWindowWaitsForTheSaveBeforeItCloses)
{
    CTessaraWorkApp app;
    app.AdminAuthority = 1;
    CMainFrame frame;
    frame.show();
    frame.CommandAction(32827)->trigger();
    // The cast relies on command 32827 opening this editor. Setting `dlg` to it lets the fixture's
    // helpers work on a dialog that the frame created.
    auto* editor = static_cast<CDlgWorkUserSchedule*>(frame.OpenDialog(32827));
    ASSERT_NE(editor, nullptr);
    dlg = editor; // the frame owns it
    Search("");
    Select(7);
    Click(kSearchButton);
    Users()->SetCheck(UserRow(8), true);
    server.SetFault(20113, {.delay = std::chrono::milliseconds(20)});
    Click(kSaveButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sent(20113) >= 1; }));
    // The first close is put off because a save is running. The frame then closes by itself once
    // the save has stopped, without a second call.
    frame.close();
    EXPECT_TRUE(frame.isVisible()); // waits for the save
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.isVisible(); }, 10000));
    EXPECT_EQ(frame.OpenDialog(32827), nullptr);
    // The save was cut short, not waited out: fewer than the 29 days of user 8 arrived.
    EXPECT_LT(Sent(20113), 29u);
    // The frame owns the editor, so the fixture must not keep a pointer to it.
    dlg = nullptr;
}

// The rotation dialog, run modally as the editors run it.
class RotationTest : public EditorFixture<CDlgWorkUserSchedule> {};

TEST_F(RotationTest, BuildsTheCycleAndReturnsItsNamesAndCodes)
{
    CDlgScheduleRotation rotation(&owner);
    rotation.SetStartDate(QDate(2024, 2, 27));
    // The steps are queued first because DoModal does not return until the dialog ends. The last
    // Apply in them ends it with IDOK.
    modals.Next<CDlgScheduleRotation>([&](CDlgScheduleRotation& d) {
        EXPECT_EQ(d.windowTitle(), Text("IDS_S_T_A_SCHEDULE_BIND"));
        EXPECT_EQ(d.Control<QComboBox>(Rotation::kLengthCombo)->count(), 15);
        EXPECT_EQ(d.Control<QComboBox>(Rotation::kLengthCombo)->currentText(), "7");
        d.Control<QPushButton>(Rotation::kApplyButton)->click(); // nothing built yet: stays open
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_NOTHING_SCHEDULE")});
        d.Control<QComboBox>(Rotation::kBasicCodeCombo)->setCurrentIndex(1); // Night
        d.Control<QPushButton>(Rotation::kBuildButton)->click();
        auto* grid = d.Control<XListCtrl>(Rotation::kDayGrid);
        ASSERT_EQ(grid->GetItemCount(), 7);
        EXPECT_EQ(grid->GetItemText(0, 0), "01");
        // Seven days from 27 February run over the leap day: row 3 is 1 March and row 6 is 4
        // March.
        EXPECT_EQ(grid->GetItemText(6, 1), "2024-03-04");
        EXPECT_EQ(grid->GetItemText(6, 4), "10000002");
        // A code cell that holds no known code is refused, naming its day.
        boxes.Clear();
        // Apply checks the codes of the grid, not just those it filled in itself. The refusal
        // leaves the dialog open, so the cell can be corrected below.
        grid->SetItemText(3, 4, "99999999");
        d.Control<QPushButton>(Rotation::kApplyButton)->click();
        EXPECT_EQ(boxes.Texts(),
                  std::vector<QString>{FormatUiText(Text("IDS_S_NO_WORK_CODE_ON_DAY"), {"2024-03-01"})});
        grid->SetItemText(3, 4, "40000001");
        grid->SetItemText(3, 3, "Trip");
        d.Control<QPushButton>(Rotation::kApplyButton)->click();
    });
    ASSERT_EQ(rotation.DoModal(), IDOK);
    EXPECT_EQ(rotation.Codes(), (QStringList{"10000002", "10000002", "10000002", "40000001", "10000002",
                                             "10000002", "10000002"}));
    EXPECT_EQ(rotation.Names()[3], "Trip");
    EXPECT_EQ(rotation.Names()[0], "Night");
}

TEST_F(RotationTest, ALengthOfOneAndAFailedCatalogue)
{
    {
        CDlgScheduleRotation rotation(&owner);
        rotation.SetStartDate(QDate(2024, 2, 29));
        modals.Next<CDlgScheduleRotation>([&](CDlgScheduleRotation& d) {
            // The lengths start at 1, so index 0 builds a single day.
            d.Control<QComboBox>(Rotation::kLengthCombo)->setCurrentIndex(0);
            d.Control<QPushButton>(Rotation::kBuildButton)->click();
            EXPECT_EQ(d.Control<XListCtrl>(Rotation::kDayGrid)->GetItemCount(), 1);
            d.Control<QPushButton>(Rotation::kApplyButton)->click();
        });
        ASSERT_EQ(rotation.DoModal(), IDOK);
        EXPECT_EQ(rotation.Codes(), QStringList{"10000001"});
    }
    // The refusal is set up before the dialog is made, so its request for the codes fails and the
    // list of basic codes stays empty.
    server.Handle(20061, [](auto&) { return peer::PeerAnswer::Code(1); });
    CDlgScheduleRotation rotation(&owner);
    modals.Next<CDlgScheduleRotation>([&](CDlgScheduleRotation& d) {
        EXPECT_EQ(d.Control<QComboBox>(Rotation::kBasicCodeCombo)->count(), 0);
        boxes.Clear();
        d.Control<QPushButton>(Rotation::kBuildButton)->click();
        // Without a basic code there is nothing to build from, so Build shows a message instead of
        // making days.
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_SET_WORK_CODE")});
        d.Control<QPushButton>(IDCANCEL)->click();
    });
    EXPECT_EQ(rotation.DoModal(), IDCANCEL);
    EXPECT_TRUE(rotation.Codes().isEmpty());
}

TEST_F(UserScheduleTest, BatchFillRepeatsTheRotationOverThePeriod)
{
    Open();
    SetPeriod(QDate(2024, 2, 1), QDate(2024, 3, 11)); // 40 days
    modals.Next<CDlgScheduleRotation>([](CDlgScheduleRotation& d) {
        EXPECT_EQ(d.Control<XListCtrl>(Rotation::kDayGrid)->GetItemCount(), 0);
        d.Control<QPushButton>(Rotation::kBuildButton)->click();
        // Just the first day of the cycle is changed. In this grid the name is column 3 and the
        // code column 4; in the editor they are columns 2 and 3.
        d.Control<XListCtrl>(Rotation::kDayGrid)->SetItemText(0, 4, "20000001");
        d.Control<XListCtrl>(Rotation::kDayGrid)->SetItemText(0, 3, "Holiday");
        d.Control<QPushButton>(Rotation::kApplyButton)->click();
    });
    Click(kRotationButton);
    ASSERT_TRUE(modals.AllAnswered());
    ASSERT_EQ(Grid()->GetItemCount(), 40);
    // The cycle of 7 days starts again at every seventh row. 40 is 5 * 7 + 5, so the last cycle
    // starts at row 35 and is cut off after five days.
    for (int row : {0, 7, 14, 35})
        EXPECT_EQ(Grid()->GetItemText(row, 3), "20000001") << row;
    EXPECT_EQ(Grid()->GetItemText(1, 3), "10000001");
    EXPECT_EQ(Grid()->GetItemText(7, 2), "Holiday");

    // Cancelling leaves the grid.
    modals.Next<CDlgScheduleRotation>(
        [](CDlgScheduleRotation& d) { d.Control<QPushButton>(IDCANCEL)->click(); });
    Click(kRotationButton);
    EXPECT_EQ(Grid()->GetItemCount(), 40);
}

} // namespace
