/*
 * Runs the environment dialog against a scripted server and checks what it shows, what it sends on
 * Apply and when it closes. The server's answer or stored record is prepared before Open(),
 * because the dialog asks for it with request 20011 while opening. The tests then work the
 * controls and read back the 20012 requests, the message boxes and the close codes. The dialog
 * closes after an accepted Apply or a plain close, and stays open after a failure.
 */
#include "organisation/CDlgEnvironment.h"
#include "organisation/CDlgEnvironmentIds.h"

#include "DialogFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>

using namespace CDlgEnvironmentIds;
using namespace kov_protocol;

namespace {

wkEnvironment Options(int mode, int late, int away, int option1, int option2)
{
    wkEnvironment e;
    // Non-zero on purpose: Apply is expected to send 0 here, so a dialog that merely echoed the
    // loaded record would be noticed.
    e.reserved = 99;
    e.work_mode = mode;
    e.late_granted = late;
    e.away_granted = away;
    e.option1 = option1;
    e.option2 = option2;
    return e;
}

class DlgEnvironmentTest : public DialogFixture<CDlgEnvironment> {};

} // namespace

TEST_F(DlgEnvironmentTest, ShowsTheLastRecordAndSendsItBackOnApply)
{
    // Three records: the last decides, and the two modes are listed once.
    server.Handle(20011, [](const peer::ReceivedRequest&) {
        // The records are joined without separators. Their modes are 0, 0 and 1, which gives two
        // combo entries, and the last one supplies mode 1, option1 set and option2 clear.
        std::vector<std::uint8_t> payload;
        for (const auto& e : {Options(0, 1, 1, 0, 0), Options(0, 2, 2, 0, 1), Options(1, 10, 5, 1, 0)}) {
            const auto bytes = Encoded(e);
            payload.insert(payload.end(), bytes.begin(), bytes.end());
        }
        return peer::PeerAnswer::Payload(payload);
    });
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_6"));
    EXPECT_EQ(Item<QComboBox>(kModeCombo)->count(), 2);
    EXPECT_EQ(Item<QComboBox>(kModeCombo)->currentText(), Text("IDS_S_WORK_MODE_1"));
    EXPECT_TRUE(Item<QCheckBox>(kOption1Check)->isChecked());
    EXPECT_FALSE(Item<QCheckBox>(kOption2Check)->isChecked());
    EXPECT_FALSE(Item<QWidget>(kLateGrantedEdit)->isVisible());
    EXPECT_TRUE(owner.busy.empty()); // these exchanges run without the busy indicator

    Click(IDOK);
    ASSERT_EQ(Sent(20012), 1u);
    // The late and away values 10 and 5 must come back as loaded, although the late field is
    // hidden. Only reserved differs from the loaded record: 99 becomes 0.
    EXPECT_EQ(server.ReceivedFor(20012)[0].payload, Encoded([] {
                  auto e = Options(1, 10, 5, 1, 0);
                  e.reserved = 0;
                  return e;
              }()));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(ClosedWith(CDlgEnvironment::kCloseCode));
}

TEST_F(DlgEnvironmentTest, ApplySendsTheChoicesMade)
{
    store.SetEnvironment(Options(0, 7, 3, 0, 1));
    Open();
    // The stored mode is 0, so both modes have to be on offer whatever was loaded; otherwise index
    // 1 would select nothing.
    Item<QComboBox>(kModeCombo)->setCurrentIndex(1);
    Item<QCheckBox>(kOption1Check)->setChecked(true);
    Item<QCheckBox>(kOption2Check)->setChecked(false);
    QTest::keyClick(Item<QComboBox>(kModeCombo), Qt::Key_Return); // Enter is Apply here
    ASSERT_EQ(store.Environments().size(), 1u);
    const wkEnvironment sent = store.Environments()[0];
    // Mode and both options follow the controls (0 to 1, 0 to 1, 1 to 0), while 7 and 3 are
    // carried over from the loaded record.
    EXPECT_EQ(std::vector<int>({sent.reserved, sent.work_mode, sent.late_granted, sent.away_granted,
                                sent.option1, sent.option2}),
              std::vector<int>({0, 1, 7, 3, 1, 0}));
}

TEST_F(DlgEnvironmentTest, NothingLoadedMeansNothingToApply)
{
    struct Case {
        const char* name;
        std::optional<peer::AnswerFault> fault;
        std::size_t boxes;
        const char* key; // the box's text, or null for the transport's own
    };
    // An answer without records is a success and shows no box. For the dropped connection just the
    // number of boxes is checked, not the wording.
    const std::vector<Case> cases = {
        {"empty answer", std::nullopt, 0, nullptr},
        {"refused", peer::AnswerFault{.code = 1}, 1, "IDS_FAIL_BRING_USER_LIST"},
        {"connection dropped", peer::AnswerFault{.closeWithoutAnswer = true}, 1, nullptr},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        // One server serves all the cases, so the previous fault and the recorded requests must go
        // before the next dialog opens.
        server.ClearFaults();
        server.ClearReceived();
        server.Handle(20011, [](const peer::ReceivedRequest&) { return peer::PeerAnswer::Payload({}); });
        if (c.fault)
            server.SetFault(20011, *c.fault);
        Open();
        EXPECT_FALSE(Item<QPushButton>(IDOK)->isEnabled()) << c.name;
        EXPECT_EQ(Item<QComboBox>(kModeCombo)->count(), 0) << c.name;
        ASSERT_EQ(boxes.Texts().size(), c.boxes) << c.name;
        if (c.key) {
            EXPECT_EQ(boxes.Texts()[0], Text(c.key)) << c.name;
        }
        // Enter also means Apply, so the disabled button alone is not enough: the key has to be
        // ignored too.
        QTest::keyClick(Item<QCheckBox>(kOption1Check), Qt::Key_Return);
        EXPECT_EQ(Sent(20012), 0u) << c.name;
        EXPECT_TRUE(dlg->isVisible()) << c.name;
    }
}

TEST_F(DlgEnvironmentTest, AFailedApplyKeepsTheDialogAndItsChoices)
{
    store.SetEnvironment(Options(0, 0, 0, 0, 0));
    Open();
    Item<QCheckBox>(kOption2Check)->setChecked(true);

    server.SetFault(20012, {.code = 4});
    Click(IDOK);
    // A refusal by the server gives two boxes in this order; the reset connection further down
    // gives one.
    EXPECT_EQ(boxes.Texts(),
              (std::vector<QString>{Text("IDS_S_RETRY_LOGIN"), Text("IDS_FAIL_INSERT_ENVIRONMENT")}));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(Item<QCheckBox>(kOption2Check)->isChecked());

    boxes.Clear();
    server.SetFault(20012, {.resetWithoutAnswer = true});
    Click(IDOK);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(dlg->isVisible());
    // Delivers anything still queued for the owner. Without it a posted close notice could be
    // waiting unseen, and the empty list would prove nothing.
    QCoreApplication::sendPostedEvents(&owner);
    EXPECT_TRUE(owner.closeCodes.empty());

    server.ClearFaults();
    // The same dialog is applied a third time, so the tick made before both failures must still
    // reach the store.
    Click(IDOK);
    EXPECT_EQ(store.Environments()[0].option2, 1);
    EXPECT_TRUE(ClosedWith(CDlgEnvironment::kCloseCode));
}

TEST_F(DlgEnvironmentTest, CloseSendsNothing)
{
    store.SetEnvironment(Options(1, 0, 0, 1, 1));
    for (const auto& close :
         std::vector<std::function<void()>>{[this] { Click(IDCANCEL); }, [this] { dlg->close(); }}) {
        // The owner is shared by both rounds, and the first round's code must not count for the
        // second.
        owner.closeCodes.clear();
        Open();
        close();
        EXPECT_TRUE(ClosedWith(CDlgEnvironment::kCloseCode));
    }
    EXPECT_EQ(Sent(20012), 0u);
}
