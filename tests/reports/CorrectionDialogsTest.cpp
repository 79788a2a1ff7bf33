/*
 * Runs the day and the outing correction dialogs modally against a test server and compares the
 * bytes they send with records encoded here. The fixture fills a store with one user, one day and
 * one outing, and the dialogs' requests are answered from it. A test queues its answers to message
 * boxes and a function to act on the dialog, then opens the dialog; the function runs while the
 * dialog is open and has to bring about its closing. Afterwards the test checks the dialog's
 * result, the payloads received, the box texts and the stored rows. Message boxes, received
 * payloads and server faults are state shared by the runs within a test, so they are cleared
 * between steps.
 */
#include "reports/corrections/CDlgModifyUserLog.h"
#include "reports/corrections/CDlgModifyUserLogIds.h"
#include "reports/corrections/CDlgModifyWorkOut.h"
#include "reports/corrections/CDlgModifyWorkOutIds.h"
#include "reports/corrections/DayCorrection.h"
#include "reports/corrections/OutReturnCorrection.h"

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "support/ModalAnswers.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace kov_protocol;

namespace {

// Puts the one day these tests use before a time, so T("085012") gives the 14-digit stamp
// "20240305085012".
std::string T(const char* hhmmss)
{
    return std::string("20240305") + hhmmss;
}

QDateTime At(int hour, int minute, int second)
{
    return QDateTime(QDate(2024, 3, 5), QTime(hour, minute, second));
}

// Serialises a record with its own Encode, so a test can compare a whole payload. A field that
// should have stayed at its default then shows up as a difference even if no test names it.
template <class Record> std::vector<std::uint8_t> Encoded(const Record& record)
{
    std::vector<std::uint8_t> bytes;
    wire::ByteWriter w(bytes);
    record.Encode(w);
    return bytes;
}

// The bytes of a correction as it must travel: only the fields it carries.
std::vector<std::uint8_t> Correction(const char* in, const char* out, const std::string& remark)
{
    // The arguments go in untouched, so the markers are the caller's choice: "9999" leaves a punch
    // as it is, an empty text deletes it and a 14-digit stamp replaces it.
    workResult r;
    r.day = "20240305";
    r.user_number = 7;
    r.check_in = in;
    r.check_out = out;
    r.remark = remark;
    return Encoded(r);
}

// Holds the seeded store and the result of the last day correction. The names, codes and times set
// in the constructor are the ones the tests expect to see, so a change there has to be carried
// into them.
class Corrections : public PeerFixture {
protected:
    Corrections()
    {
        store.Register(server);
        wkUser user;
        user.user_number = 7;
        // The name is Korean on purpose: it has to survive the conversion to narrow text here and
        // back again in the dialog's user box.
        user.name = ToNarrow(QString::fromUtf8("김철수"));
        user.dept_code = "D1";
        store.AddUser(user);
        wkDepartment dept;
        dept.dept_code = "D1";
        dept.dept_name = "Sales";
        store.AddDepartment(dept);
        wkTimeCode code;
        code.code = "W";
        code.name = "Day shift";
        code.kind = "10";
        store.AddTimeCode(code);
        // The scheduled times and the allowed in and out ranges are separate from the punches. The
        // dialog falls back on work_end, 18:00:00, when check_out is empty, and shows out_to,
        // 23:59:00, in a picker of its own.
        workResultUowt day;
        day.day = "20240305";
        day.user_number = 7;
        day.check_in = T("085012");
        day.check_out = ""; // no check-out: its picker shows the scheduled end
        day.work_code = "W";
        day.work_start = T("090000");
        day.work_end = T("180000");
        day.in_from = T("050000");
        day.in_to = T("120000");
        day.out_from = T("120000");
        day.out_to = T("235900");
        day.remark = "old";
        store.AddDayResult(day);

        // The outing starts with the same stamp as record and out time and without a return. The
        // record stamp is what a correction refers to, even when it moves the out time.
        workOutIn outing;
        outing.record_stamp = T("101500");
        outing.user_number = 7;
        outing.out_stamp = T("101500");
        store.AddOutIn(outing);
    }
    static QString Text(const char* key) { return LoadUiText(key); }
    // Looks through the box texts recorded since the last Clear, wherever they stand in the
    // sequence. Without a Clear a text from an earlier run would still count.
    bool Shown(const char* key) const
    {
        const std::vector<QString> texts = boxes.Texts();
        return std::find(texts.begin(), texts.end(), Text(key)) != texts.end();
    }
    // Runs the correction of user 7's day, answering it with `act`.
    int RunDay(const std::function<void(CDlgModifyUserLog&)>& act, const QString& day = "2024-03-05",
               int user = 7)
    {
        CDlgModifyUserLog dlg;
        dlg.SetDayAndUser(day, user);
        ModalAnswers modals;
        // The function must be queued before DoModal, which does not return until the dialog
        // closes. It has to end with an accepted command or with Escape.
        modals.Next<CDlgModifyUserLog>(act);
        const int result = dlg.DoModal();
        // Taken after the dialog has closed and overwritten by each run, so a test that loops must
        // check it before the next one.
        corrected = dlg.CorrectedDayResults();
        return result;
    }
    // Gathers the payloads received for one command. The size of the result is the number of
    // requests, which is how the tests prove that something was sent once or not at all.
    std::vector<std::vector<std::uint8_t>> Sent(std::uint32_t command) const
    {
        std::vector<std::vector<std::uint8_t>> payloads;
        for (const auto& r : server.ReceivedFor(command))
            payloads.push_back(r.payload);
        return payloads;
    }
    peer::Store store;
    DayResultList corrected;
};

template <class T> T* Item(CDialog& d, int id)
{
    return d.Control<T>(id);
}

TEST(DayCorrectionRows, OnlyAnAdministratorsDayOfOneUserOpensTheCorrection)
{
    // Each refused case spoils one condition of the first: authority 0 or -1, an empty day, or
    // user 0 or -1. The correction opens with authority 1, a day and a positive user number
    // together.
    struct Case {
        int authority;
        QString day;
        int user;
        bool opens;
    };
    const Case cases[] = {{1, "2024-03-05", 7, true},   {0, "2024-03-05", 7, false},
                          {-1, "2024-03-05", 7, false}, {1, "", 7, false},
                          {1, "2024-03-05", 0, false},  {1, "2024-03-05", -1, false}};
    for (const Case& c : cases) {
        DayResultRow row;
        row.day = c.day;
        row.userNumber = c.user;
        EXPECT_EQ(OpensDayCorrection(c.authority, row), c.opens) << c.authority << " " << c.user;
    }
    // An outing row opens under the same authority. Once cleared it is refused even with authority
    // 1, so the authority alone is not enough.
    OutReturnRow outing;
    outing.recordTime = "2024-03-05 10:15:00";
    outing.userNumber = 7;
    EXPECT_TRUE(OpensOutReturnCorrection(1, outing));
    EXPECT_FALSE(OpensOutReturnCorrection(0, outing));
    outing.Clear();
    EXPECT_FALSE(OpensOutReturnCorrection(1, outing));
}

TEST_F(Corrections, ShowsTheDayResultReadOnly)
{
    RunDay([&](CDlgModifyUserLog& d) {
        using namespace CDlgModifyUserLogIds;
        EXPECT_EQ(d.windowTitle(), Text("IDS_S_USER_T_A_UPDATE"));
        EXPECT_TRUE(d.HasDayResult());
        EXPECT_EQ(Item<QLineEdit>(d, kUserEdit)->text(), QString::fromUtf8("(7) 김철수"));
        EXPECT_EQ(Item<QLineEdit>(d, kDeptEdit)->text(), "Sales");
        EXPECT_EQ(Item<QLineEdit>(d, kWorkCodeEdit)->text(), "Day shift");
        EXPECT_EQ(Item<QLineEdit>(d, kRemarkEdit)->text(), "old");
        EXPECT_EQ(Item<QDateTimeEdit>(d, kDayPicker)->date(), QDate(2024, 3, 5));
        EXPECT_EQ(Item<QDateTimeEdit>(d, kCheckInPicker)->dateTime(), At(8, 50, 12));
        EXPECT_EQ(Item<QDateTimeEdit>(d, kCheckOutPicker)->dateTime(), At(18, 0, 0)); // the scheduled end
        EXPECT_EQ(Item<QDateTimeEdit>(d, kOutToPicker)->dateTime(), At(23, 59, 0));
        // The pickers start disabled although they show values. The check-in and check-out pickers
        // are enabled by their update boxes, so a punch cannot be changed without ticking one
        // first.
        for (int id : {kDayPicker, kWorkStartPicker, kInToPicker, kCheckInPicker, kCheckOutPicker})
            EXPECT_FALSE(Item<QWidget>(d, id)->isEnabled()) << id;
        EXPECT_TRUE(Item<QWidget>(d, kModifyButton)->isEnabled());
        EXPECT_FALSE(Item<QWidget>(d, kDeleteButton)->isVisible());
        // focusWidget() gives the child that last took the focus inside the dialog, so the check
        // does not depend on the window being the active one.
        EXPECT_EQ(d.focusWidget(), Item<QWidget>(d, kUpdateInCheck));
        // Escape closes the dialog without a command. Without it DoModal would not return.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    ASSERT_EQ(Sent(20123).size(), 1u);
    // The expected query is built by hand, independent of Encode. The day stands at offset 0 and
    // again at 14, so the range is one day long. The user number ends in byte 31 with zeros before
    // it, most significant byte first. The rest must be zero because whole buffers are compared.
    std::vector<std::uint8_t> query(64, 0);
    std::copy_n("20240305", 8, query.begin());
    std::copy_n("20240305", 8, query.begin() + 14);
    query[31] = 7;
    EXPECT_EQ(Sent(20123)[0], query);
    // Opening the dialog sends one request for each of these commands as well. An exact count of
    // one catches a load that runs twice.
    EXPECT_EQ(Sent(20054).size(), 1u);
    EXPECT_EQ(Sent(20044).size(), 1u);
    EXPECT_EQ(Sent(20061).size(), 1u);
}

TEST_F(Corrections, NothingLoadedLeavesTheCommandsDisabled)
{
    // No day, no user, and a day the server has no result for.
    const std::pair<QString, int> rows[] = {{"", 7}, {"2024-03-05", 0}, {"2024-03-06", 7}};
    for (const auto& row : rows) {
        EXPECT_EQ(RunDay(
                      [](CDlgModifyUserLog& d) {
                          using namespace CDlgModifyUserLogIds;
                          EXPECT_FALSE(d.HasDayResult());
                          EXPECT_FALSE(Item<QWidget>(d, kModifyButton)->isEnabled());
                          EXPECT_FALSE(Item<QWidget>(d, kDeleteButton)->isEnabled());
                          EXPECT_FALSE(Item<QWidget>(d, kUpdateInCheck)->isEnabled());
                          // With the commands disabled Escape is the way out, which gives the
                          // IDCANCEL expected below.
                          QTest::keyClick(&d, Qt::Key_Escape);
                      },
                      row.first, row.second),
                  IDCANCEL);
    }
    EXPECT_EQ(Sent(20123).size(), 1u); // only the third asked
    EXPECT_TRUE(Sent(20125).empty());
}

TEST_F(Corrections, SendsEachCorrectionAndReadsTheDayAgain)
{
    const std::string remark = ToNarrow(QString::fromUtf8("정정 ok"));
    struct Case {
        std::function<void(CDlgModifyUserLog&)> choose;
        std::vector<std::uint8_t> bytes;
        std::string storedIn, storedOut;
    };
    using namespace CDlgModifyUserLogIds;
    // The order of the cases matters because they share one store. The second leaves check-in
    // 09:01:07 and no check-out, and the third starts from that: it expects 090107 as the loaded
    // check-in and the scheduled end in the check-out picker.
    const std::vector<Case> cases = {
        // No box ticked: both punches stay, only the remark changes.
        {[](CDlgModifyUserLog&) {}, Correction("9999", "9999", remark), T("085012"), ""},
        // A new check-in with its seconds; a deleted check-out.
        {[](CDlgModifyUserLog& d) {
             Item<QCheckBox>(d, kUpdateInCheck)->click();
             Item<QDateTimeEdit>(d, kCheckInPicker)->setDateTime(At(9, 1, 7));
             Item<QCheckBox>(d, kDeleteOutCheck)->click();
         },
         Correction("20240305090107", "", remark), T("090107"), ""},
        // Delete, then update again: the loaded stamp comes back and is sent.
        {[](CDlgModifyUserLog& d) {
             Item<QCheckBox>(d, kDeleteInCheck)->click();
             // Deleting replaces the shown stamp with the placeholder date 2000-01-01. The loaded
             // stamp has to be kept elsewhere, or the update below would send the placeholder.
             EXPECT_EQ(Item<QDateTimeEdit>(d, kCheckInPicker)->date(), QDate(2000, 1, 1));
             // Update and delete exclude each other: ticking one clears the other and enables the
             // picker again.
             Item<QCheckBox>(d, kUpdateInCheck)->click();
             EXPECT_FALSE(Item<QCheckBox>(d, kDeleteInCheck)->isChecked());
             EXPECT_TRUE(Item<QWidget>(d, kCheckInPicker)->isEnabled());
             // No time is set here. The day has no check-out at this point, so the picker shows
             // the scheduled end, and ticking the box turns that suggestion into the stamp sent,
             // 20240305180000.
             Item<QCheckBox>(d, kUpdateOutCheck)->click();
         },
         Correction("20240305090107", "20240305180000", remark), T("090107"), T("180000")},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        boxes.Clear();
        server.ClearReceived();
        // One answer is enough: Yes goes to the question before sending, and the closing notice
        // needs no queued answer.
        boxes.QueueAnswer(MessageAnswer::Yes);
        const int result = RunDay([&](CDlgModifyUserLog& d) {
            cases[i].choose(d);
            Item<QLineEdit>(d, kRemarkEdit)->setText(QString::fromUtf8("정정 ok"));
            // An accepted correction closes the dialog with IDOK, so no Escape follows.
            Item<QPushButton>(d, kModifyButton)->click();
        });
        EXPECT_EQ(result, IDOK) << "case " << i;
        ASSERT_EQ(Sent(20125).size(), 1u) << "case " << i;
        EXPECT_EQ(Sent(20125)[0], cases[i].bytes) << "case " << i;
        // Compares the whole list, which fixes the order too: the question comes first, the notice
        // second, and no other box appears.
        ASSERT_EQ(boxes.Texts(), (std::vector<QString>{Text("IDS_Q_UPDATE_WORK_DATA"),
                                                       Text("IDS_S_COMPLETE_CHANGE_WORK_DATA")}));
        EXPECT_EQ(boxes.Boxes()[1].icon, MessageIcon::Information);
        ASSERT_EQ(corrected.size(), 1u) << "case " << i; // the day as the server has it now
        EXPECT_EQ(corrected.front()->check_in.str(), cases[i].storedIn) << "case " << i;
        EXPECT_EQ(corrected.front()->check_out.str(), cases[i].storedOut) << "case " << i;
        EXPECT_EQ(corrected.front()->remark.str(), remark);
    }
}

TEST_F(Corrections, ARefusedOrLongCorrectionKeepsTheDialogOpen)
{
    using namespace CDlgModifyUserLogIds;
    // QString(64, ...) repeats one Hangul syllable, which takes two bytes in CP949. The limit
    // counts bytes and not characters: 64 characters fill it, and one more "a" makes 129.
    const QString remark128 = QString(64, QChar(0xAC00)); // 128 bytes in CP949
    struct Case {
        peer::AnswerFault fault;
        QString remark;
        QString box; // the box after the question
    };
    // The first two cases are refusals by the server, each with its own text. The third has no
    // fault and fails in the dialog itself, whose text names the limit of 128 and the 129 bytes
    // found.
    const std::vector<Case> cases = {
        {{.code = 2}, "x", Text("IDS_FAIL_INSERT_USER")},
        {{.code = 7}, "x", Text("IDS_DUPULICATE_USER_ID")},
        {{}, remark128 + "a", FormatUiText(Text("IDS_S_DIGIT_REMARK"), {128, 129})},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        server.ClearReceived();
        server.SetFault(20125, c.fault);
        boxes.QueueAnswer(MessageAnswer::Yes);
        const int result = RunDay([&](CDlgModifyUserLog& d) {
            Item<QLineEdit>(d, kRemarkEdit)->setText(c.remark);
            Item<QPushButton>(d, kModifyButton)->click();
            EXPECT_TRUE(d.isVisible()); // still open
            // The question is asked before the length is checked, so even the remark that is too
            // long produces two boxes and uses up the queued Yes.
            ASSERT_GE(boxes.Texts().size(), 2u);
            EXPECT_EQ(boxes.Texts().back(), c.box);
            EXPECT_FALSE(Shown("IDS_S_COMPLETE_CHANGE_WORK_DATA"));
            // size() counts characters here, so only the 65-character remark qualifies. The focus
            // returns to the remark because that is the field to shorten.
            if (c.remark.size() > 64) {
                EXPECT_EQ(d.focusWidget(), Item<QWidget>(d, kRemarkEdit));
            }
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        EXPECT_EQ(result, IDCANCEL);
        // A server refusal means that the request went out once. The remark that is too long has
        // fault code 0 and must be stopped before anything is sent.
        EXPECT_EQ(Sent(20125).size(), c.fault.code ? 1u : 0u);
    }
    // 128 bytes are sent; a lost connection is shown and keeps it open too.
    server.ClearFaults();
    // The refused runs left a fault and received requests behind. Both are removed so that the
    // accepted remark can be counted from zero.
    server.ClearReceived();
    boxes.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(RunDay([&](CDlgModifyUserLog& d) {
                  Item<QLineEdit>(d, kRemarkEdit)->setText(remark128);
                  Item<QPushButton>(d, kModifyButton)->click();
              }),
              IDOK);
    EXPECT_EQ(Sent(20125).size(), 1u);
    server.SetFault(20125, {.closeWithoutAnswer = true});
    boxes.Clear();
    boxes.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(RunDay([&](CDlgModifyUserLog& d) {
                  Item<QPushButton>(d, kModifyButton)->click();
                  // The question and one box for the lost connection. The dialog stays open
                  // afterwards, so Escape has to close it.
                  EXPECT_EQ(boxes.Texts().size(), 2u);
                  QTest::keyClick(&d, Qt::Key_Escape);
              }),
              IDCANCEL);
}

TEST_F(Corrections, DeleteSendsTheDayWithoutPunchesOrRemark)
{
    using namespace CDlgModifyUserLogIds;
    // Answers are used in the order queued: No meets the first click on delete and Yes the second,
    // both within one dialog.
    boxes.QueueAnswer(MessageAnswer::No);
    boxes.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(RunDay([&](CDlgModifyUserLog& d) {
                  // The button is hidden for this dialog, but QPushButton::click() needs only an
                  // enabled button, so the command can still be run.
                  Item<QPushButton>(d, kDeleteButton)->click(); // declined
                  EXPECT_TRUE(Sent(20125).empty());
                  Item<QPushButton>(d, kDeleteButton)->click();
              }),
              IDOK);
    ASSERT_EQ(Sent(20125).size(), 1u);
    // A deletion is a correction with empty punches. It uses the same command as a change, and
    // "9999" would have kept the punches.
    EXPECT_EQ(Sent(20125)[0], Correction("", "", ""));
    EXPECT_EQ(boxes.Texts()[0], Text("IDS_Q_DELETE_WORK_DATA"));
}

// Adds the outing dialog to the seeded store. Its record is passed in by the caller, while the day
// dialog reads its values from the server.
class OutReturn : public Corrections {
protected:
    int RunOuting(const QString& returnTime, const std::function<void(CDlgModifyWorkOut&)>& act)
    {
        CDlgModifyWorkOut dlg;
        // The name given here differs from the stored one, so "(7) Kim" in the user box proves
        // that the dialog shows the row it was handed.
        dlg.SetOutReturnRecord("2024-03-05 10:15:00", 7, "Kim", "Sales", "2024-03-05 10:15:00", returnTime,
                               "old");
        ModalAnswers modals;
        modals.Next<CDlgModifyWorkOut>(act);
        return dlg.DoModal();
    }
    static std::vector<std::uint8_t> Outing(const char* out, const char* back, const char* remark)
    {
        workOutIn r;
        // Stays at 10:15:00 whatever out time is given, because the record stamp tells the server
        // which outing to change.
        r.record_stamp = T("101500");
        r.user_number = 7;
        r.out_stamp = out;
        r.return_stamp = back;
        r.remark = remark;
        return Encoded(r);
    }
};

TEST_F(OutReturn, AnOutingWithoutAReturnKeepsItEmptyUnlessOneIsSet)
{
    using namespace CDlgModifyWorkOutIds;
    boxes.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(RunOuting("",
                        [&](CDlgModifyWorkOut& d) {
                            EXPECT_EQ(d.windowTitle(), Text("IDS_S_MENU_22"));
                            EXPECT_EQ(Item<QLineEdit>(d, kUserEdit)->text(), "(7) Kim");
                            EXPECT_FALSE(Item<QWidget>(d, kDayPicker)->isEnabled());
                            EXPECT_TRUE(Item<QWidget>(d, kSetReturnCheck)->isVisible());
                            EXPECT_FALSE(Item<QWidget>(d, kReturnPicker)->isEnabled());
                            // The disabled picker shows the out time as a starting value. It is a
                            // suggestion and must not be sent unless the box is ticked.
                            EXPECT_EQ(Item<QDateTimeEdit>(d, kReturnPicker)->dateTime(), At(10, 15, 0));
                            EXPECT_EQ(d.focusWidget(), Item<QWidget>(d, kOutPicker));
                            // Moves the out time past the 10:15:00 still shown in the return
                            // picker. The correction is accepted all the same, so an unticked
                            // return is not compared with the out time.
                            Item<QDateTimeEdit>(d, kOutPicker)->setDateTime(At(10, 20, 5));
                            Item<QPushButton>(d, kModifyButton)->click();
                        }),
              IDOK);
    ASSERT_EQ(Sent(20127).size(), 1u);
    EXPECT_EQ(Sent(20127)[0], Outing("20240305102005", "", "old"));
    EXPECT_EQ(boxes.Texts().back(), Text("IDS_S_COMPLETE_CHANGE_WORK_DATA"));
    ASSERT_EQ(store.OutIns().size(), 1u);
    EXPECT_EQ(store.OutIns()[0].return_stamp.str(), "");

    // Set, but before the out time: refused with the focus on the return, nothing sent.
    server.ClearReceived();
    boxes.Clear();
    store.AddOutIn([] {
        workOutIn o;
        o.record_stamp = T("101500");
        o.user_number = 7;
        o.out_stamp = T("101500");
        return o;
    }());
    // Three boxes are expected in this order: the question, the refusal of the early return, and
    // the question again on the second try.
    boxes.QueueAnswer(MessageAnswer::Yes);
    boxes.QueueAnswer(MessageAnswer::Ok);
    boxes.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(
        RunOuting("",
                  [&](CDlgModifyWorkOut& d) {
                      Item<QCheckBox>(d, kSetReturnCheck)->click();
                      EXPECT_TRUE(Item<QWidget>(d, kReturnPicker)->isEnabled());
                      // One second before the out time of 10:15:00, the smallest difference that
                      // is refused.
                      Item<QDateTimeEdit>(d, kReturnPicker)->setDateTime(At(10, 14, 59));
                      Item<QPushButton>(d, kModifyButton)->click();
                      EXPECT_EQ(boxes.Texts().back(), Text("IDS_S_RETURN_BEFORE_OUT"));
                      EXPECT_EQ(d.focusWidget(), Item<QWidget>(d, kReturnPicker));
                      EXPECT_TRUE(Sent(20127).empty());
                      Item<QDateTimeEdit>(d, kReturnPicker)->setDateTime(At(10, 15, 0)); // equal is fine
                      Item<QPushButton>(d, kModifyButton)->click();
                  }),
        IDOK);
    ASSERT_EQ(Sent(20127).size(), 1u);
    EXPECT_EQ(Sent(20127)[0], Outing("20240305101500", "20240305101500", "old"));
}

TEST_F(OutReturn, AReturnIsSentAsShownAndADeleteSendsZeros)
{
    using namespace CDlgModifyWorkOutIds;
    boxes.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(RunOuting("2024-03-05 11:00:30",
                        [&](CDlgModifyWorkOut& d) {
                            // A row that already has a return needs no box to set one, so the box
                            // is hidden and the picker is enabled from the start.
                            EXPECT_FALSE(Item<QWidget>(d, kSetReturnCheck)->isVisible());
                            EXPECT_TRUE(Item<QWidget>(d, kReturnPicker)->isEnabled());
                            Item<QLineEdit>(d, kRemarkEdit)->setText("back");
                            Item<QPushButton>(d, kModifyButton)->click();
                        }),
              IDOK);
    ASSERT_EQ(Sent(20127).size(), 1u);
    // The seconds survive: 11:00:30 in the row travels as 20240305110030.
    EXPECT_EQ(Sent(20127)[0], Outing("20240305101500", "20240305110030", "back"));

    server.ClearReceived();
    boxes.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(RunOuting("", [&](CDlgModifyWorkOut& d) { Item<QPushButton>(d, kDeleteButton)->click(); }),
              IDOK);
    ASSERT_EQ(Sent(20127).size(), 1u);
    // An outing is deleted with "0000" in both stamps, unlike a day, which uses empty ones. An
    // empty return means that there is none, as in the test above, so it could not mark a
    // deletion.
    EXPECT_EQ(Sent(20127)[0], Outing("0000", "0000", ""));
    EXPECT_TRUE(store.OutIns().empty());
}

TEST_F(OutReturn, ARefusalKeepsTheDialogOpen)
{
    using namespace CDlgModifyWorkOutIds;
    // Both codes lead to the same text in this dialog, so the loop expects one message for the
    // two.
    for (std::uint32_t code : {1u, 2u}) {
        boxes.Clear();
        server.SetFault(20127, {.code = code});
        boxes.QueueAnswer(MessageAnswer::Yes);
        EXPECT_EQ(RunOuting("",
                            [&](CDlgModifyWorkOut& d) {
                                Item<QPushButton>(d, kModifyButton)->click();
                                EXPECT_TRUE(d.isVisible());
                                EXPECT_FALSE(Shown("IDS_S_COMPLETE_CHANGE_WORK_DATA"));
                                QTest::keyClick(&d, Qt::Key_Escape);
                            }),
                  IDCANCEL);
        EXPECT_EQ(boxes.Texts().back(), Text("IDS_FAIL_INSERT_USER")) << code;
    }
}

} // namespace
