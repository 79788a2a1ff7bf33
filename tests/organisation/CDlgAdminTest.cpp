/*
 * Drives the administrator dialog against a test server backed by a store, and compares what the
 * user sees with what was sent and what is stored. The fixture adds its accounts before a test
 * calls Open, which loads the list with request 20025. Tests then fill the form or select rows,
 * click a button, and check the message boxes and the number of save (20022) and delete (20024)
 * requests. Server faults and box answers have to be set up before the click or the Open that
 * meets them.
 */
#include "organisation/CDlgAdmin.h"
#include "organisation/CDlgAdminIds.h"

#include "DialogFixture.h"
#include "platform/ui/CListCtrlEx.h"
#include "text/TextConversion.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>

using namespace CDlgAdminIds;

namespace {

// Ten letters of two CP949 bytes each, so 20 bytes: exactly the longest ID and a full password
// field, while still only ten characters.
const QString kTenKorean = QString::fromUtf8("가나다라마바사아자차");

class DlgAdminTest : public DialogFixture<CDlgAdmin> {
public:
    // One account may write, one may only read, and the third is the built-in one that the list
    // leaves out, so two rows are expected after Open.
    DlgAdminTest()
    {
        store.AddAdministrator("kim", "pw1", 1);
        store.AddAdministrator("lee", "pw2", 0);
        store.AddAdministrator("daltrix", "secret", 1);
    }
    CListCtrlEx* List() const { return Item<CListCtrlEx>(kAdminList); }
    // Reads the rows in display order, so a comparison checks the sorting as well as the content.
    QStringList Ids() const
    {
        QStringList ids;
        for (int row = 0; row < List()->GetItemCount(); ++row)
            ids << List()->GetItemText(row, 0);
        return ids;
    }
    void Fill(const QString& id, const QString& password, const QString& confirmation)
    {
        Item<QLineEdit>(kIdEdit)->setText(id);
        Item<QLineEdit>(kPasswordEdit)->setText(password);
        Item<QLineEdit>(kConfirmationEdit)->setText(confirmation);
    }
    // Clears first, so that exactly the given rows end up selected. Each row must exist, because
    // topLevelItem returns null outside the list.
    void SelectRows(std::initializer_list<int> rows)
    {
        List()->clearSelection();
        for (int row : rows)
            List()->topLevelItem(row)->setSelected(true);
    }
    // Asks the store rather than the list, so the hidden built-in account is included.
    std::vector<std::string> StoredIds() const
    {
        std::vector<std::string> ids;
        for (const auto& a : store.Administrators())
            ids.push_back(a.record.admin_id.str());
        return ids;
    }
};

} // namespace

TEST_F(DlgAdminTest, ListsEveryAccountButTheBuiltInOne)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MANAGER_SETUP"));
    EXPECT_EQ(Ids(), (QStringList{"kim", "lee"}));
    EXPECT_EQ(List()->GetItemText(0, 1), Text("IDS_S_AUTHORITY_WRITE"));
    EXPECT_EQ(List()->GetItemText(1, 1), Text("IDS_S_AUTHORITY_READ"));
    EXPECT_EQ(List()->headerItem()->text(1), Text("IDS_S_AUTHORIRY"));
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));

    List()->header()->sectionClicked(1); // by authority: "Read only" < "Read and write"? by code units
    // The expected order is worked out from the two texts, so the test holds whichever of them
    // sorts first. The second click on the same header reverses the order.
    const bool readFirst = Text("IDS_S_AUTHORITY_READ") < Text("IDS_S_AUTHORITY_WRITE");
    EXPECT_EQ(Ids(), readFirst ? (QStringList{"lee", "kim"}) : (QStringList{"kim", "lee"}));
    List()->header()->sectionClicked(1);
    EXPECT_EQ(Ids(), readFirst ? (QStringList{"kim", "lee"}) : (QStringList{"lee", "kim"}));
}

TEST_F(DlgAdminTest, SelectingARowFillsIdAndAuthorityOnly)
{
    Open();
    // Typed before the selection, to show that choosing a row leaves the password alone.
    Item<QLineEdit>(kPasswordEdit)->setText("typed");
    List()->SelectRow(1); // lee, read only
    EXPECT_EQ(Item<QLineEdit>(kIdEdit)->text(), "lee");
    EXPECT_EQ(Item<QComboBox>(kAuthorityCombo)->currentData().toInt(), 0);
    EXPECT_EQ(Item<QLineEdit>(kPasswordEdit)->text(), "typed");
    List()->SelectRow(0);
    EXPECT_EQ(Item<QLineEdit>(kIdEdit)->text(), "kim");
    EXPECT_EQ(Item<QComboBox>(kAuthorityCombo)->currentData().toInt(), 1);
}

TEST_F(DlgAdminTest, RefusesEachBadInputWithItsMessageAndSendsNothing)
{
    struct Case {
        QString id, password, confirmation;
        QString text;
        int focus; // 0: unchanged
    };
    const QString a21(21, QLatin1Char('a'));
    const QString p33(33, QLatin1Char('p'));
    // ID lengths are counted in CP949 bytes: ten Korean letters and one more are 11 characters but
    // 22 bytes, over the limit of 20. Passwords meet two limits. 33 letters exceed the field limit
    // of 32, which is reported ahead of the mismatch with "pw"; below that, 1 and 11 characters
    // are refused with their count, while 2 and 10 are accepted in the tests that save.
    const std::vector<Case> cases = {
        {"", "pw", "pw", Text("IDS_S_INPUT_ID", 20, 0), 0},
        {a21, "pw", "pw", Text("IDS_S_INPUT_ID", 20, 21), 0},
        {kTenKorean + QString::fromUtf8("카"), "pw", "pw", Text("IDS_S_INPUT_ID", 20, 22), 0},
        {"park", "", "pw", Text("IDS_S_INPUT_PWD"), kPasswordEdit},
        {"park", "pw", "", Text("IDS_S_INPUT_PASSWORD_COMFIRM"), kConfirmationEdit},
        {"park", p33, "pw", Text("IDS_S_DIGIT_PWD", 32, 33), kPasswordEdit},
        {"park", "pw", p33, Text("IDS_S_DIGIT_PWD_CONFIRM", 32, 33), kConfirmationEdit},
        {"park", "pw1", "pw2", Text("IDS_S_DIFFERENT_BOTH_PASSWORD"), kPasswordEdit},
        {"daltrix", "pw", "pw", Text("IDS_S_DALTRIX_DELETE_ID"), 0},
        {"park", "p", "p", FormatUiText(Text("IDS_S_DIGIT_PASSWORD"), {1}), 0},
        {"park", "12345678901", "12345678901", FormatUiText(Text("IDS_S_DIGIT_PASSWORD"), {11}), 0},
        {QString::fromUtf8("park😀"), "pw", "pw",
         FormatUiText(Text("IDS_S_TEXT_NOT_CP949"), {QString::fromUtf8("😀")}), 0},
    };
    Open();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        boxes.Clear();
        // Focus is parked on Refresh for each case; otherwise a case that expects no move could
        // not be told from one that inherits the focus of the case before.
        Item<QWidget>(kRefreshButton)->setFocus();
        Fill(c.id, c.password, c.confirmation);
        Click(kAddButton);
        ASSERT_EQ(boxes.Texts(), std::vector<QString>{c.text}) << "case " << i;
        EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Error);
        EXPECT_EQ(dlg->focusWidget(), Item<QWidget>(c.focus ? c.focus : kRefreshButton)) << "case " << i;
        EXPECT_EQ(Item<QLineEdit>(kIdEdit)->text(), c.id) << "case " << i; // the form stays as typed
    }
    EXPECT_EQ(Sent(20022), 0u);
}

TEST_F(DlgAdminTest, SaveSendsTheAccountAndReloads)
{
    Open();
    // Both buttons save; the built-in ID in other letter case is an ordinary one.
    for (int button : {kAddButton, kUpdateButton}) {
        Fill("Daltrix", kTenKorean, kTenKorean);
        // The entry is found by its data, since the index in the combo box is not the authority
        // value. Add sends 1 and Update sends 0.
        Item<QComboBox>(kAuthorityCombo)
            ->setCurrentIndex(Item<QComboBox>(kAuthorityCombo)->findData(button == kAddButton ? 1 : 0));
        Click(button);
    }
    ASSERT_EQ(Sent(20022), 2u);
    // The second request is the one from Update, with authority 0.
    const auto payload = server.ReceivedFor(20022)[1].payload;
    // 44 bytes are 20 for the ID, 20 for the password and 4 for the authority. The seven letters
    // of the ID leave 13 zeros behind them, whereas the password fills its field with no
    // terminator.
    std::vector<std::uint8_t> expected(44, 0);
    const std::string password = ToNarrow(kTenKorean);
    std::copy_n("Daltrix", 7, expected.begin());
    std::copy(password.begin(), password.end(), expected.begin() + 20);
    EXPECT_EQ(payload, expected); // 20 bytes of password, authority 0 big-endian
    EXPECT_TRUE(boxes.Texts().empty());
    // Two saves of the same ID leave one row, so the second replaced the first. The capital letter
    // puts it ahead of the others.
    EXPECT_EQ(Ids(), (QStringList{"Daltrix", "kim", "lee"}));
    EXPECT_EQ(Item<QLineEdit>(kIdEdit)->text(), "");
    EXPECT_EQ(Item<QLineEdit>(kPasswordEdit)->text(), "");
    EXPECT_EQ(Item<QComboBox>(kAuthorityCombo)->currentIndex(), 0);
    EXPECT_EQ(Sent(20025), 3u); // opening and once per save
}

TEST_F(DlgAdminTest, AFailedSaveKeepsTheFormAndTheList)
{
    Open();
    struct Fault {
        peer::AnswerFault fault;
        QString text; // empty: the transport's own
    };
    for (const Fault& f : {Fault{{.code = 1}, Text("IDS_S_FAIL_INSERT_ADMINISTRATOR")},
                           Fault{{.code = 4}, Text("IDS_S_FAIL_INSERT_ADMINISTRATOR")},
                           Fault{{.closeWithoutAnswer = true}, QString()}}) {
        boxes.Clear();
        owner.busy.clear();
        server.SetFault(20022, f.fault);
        Fill("park", "pw", "pw");
        Click(kAddButton);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, "Tessara Work");
        if (!f.text.isEmpty()) {
            EXPECT_EQ(boxes.Texts()[0], f.text);
        }
        EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));
        EXPECT_EQ(Item<QLineEdit>(kIdEdit)->text(), "park");
        EXPECT_EQ(Item<QLineEdit>(kPasswordEdit)->text(), "pw");
        // Still the one load from Open after each fault, so a failed save does not reload the
        // list.
        EXPECT_EQ(Sent(20025), 1u);
    }
}

TEST_F(DlgAdminTest, DeletesTheSelectedAccountsInListOrder)
{
    store.AddAdministrator("choi", "pw", 0);
    Open();
    ASSERT_EQ(Ids(), (QStringList{"choi", "kim", "lee"}));

    SelectRows({0, 2});
    boxes.QueueAnswer(MessageAnswer::No);
    Click(kDeleteButton);
    EXPECT_EQ(Sent(20024), 0u);

    // Selected in reverse to show that the requests follow the list and not the order of
    // selection.
    SelectRows({2, 0});
    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(kDeleteButton);
    ASSERT_EQ(Sent(20024), 2u);
    // The payload begins with the ID, and its first letter is enough to tell these accounts apart.
    EXPECT_EQ(server.ReceivedFor(20024)[0].payload[0], 'c');
    EXPECT_EQ(server.ReceivedFor(20024)[1].payload[0], 'l');
    EXPECT_EQ(Sent(20025), 2u); // reloaded once
    EXPECT_EQ(Ids(), (QStringList{"kim"}));
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"daltrix", "kim"}));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text("IDS_Q_DELETE_ADMINISTRATOR"));
    EXPECT_EQ(boxes.Boxes()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Question);
}

TEST_F(DlgAdminTest, DeleteWithoutSelectionAsksFirstThenSaysWhatIsMissing)
{
    Open();
    List()->clearSelection();
    Click(kDeleteButton);
    // No answer is queued, yet the dialog goes on past its question to the second box, so an
    // unqueued question counts as agreed to here.
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.Boxes()[1].text, Text("IDS_S_CHOOSE_ADMINISTRATOR"));
    EXPECT_EQ(boxes.Boxes()[1].caption, "Tessara Work");
    EXPECT_EQ(Sent(20024), 0u);
}

TEST_F(DlgAdminTest, ADeleteThatFailsPartwayReloadsWhatWasDeleted)
{
    store.AddAdministrator("choi", "pw", 0);
    Open();
    SelectRows({0, 1, 2});
    // kim disappears behind the dialog's back: its delete is refused (code 2).
    server.Handle(20024, [calls = 0](const peer::ReceivedRequest& r) mutable {
        // The counter lives in the lambda's own capture, hence mutable, and lasts from one request
        // to the next. The second delete is for the middle row and gets the refusal.
        if (++calls == 2)
            return peer::PeerAnswer::Code(2);
        const std::string id(reinterpret_cast<const char*>(r.payload.data()));
        return peer::PeerAnswer::Code(id == "choi" ? 0 : 1);
    });
    Click(kDeleteButton);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, Text("IDS_S_FAIL_DELETE_ADMINISTRATOR"));
    EXPECT_EQ(Sent(20024), 2u); // stops at the first refusal
    EXPECT_EQ(Sent(20025), 2u); // the one deleted leaves the list

    // Nothing deleted: the list stays as it is.
    boxes.Clear();
    // Here the very first delete is refused, so there is nothing to bring up to date and the load
    // count stays at 2.
    server.SetFault(20024, {.code = 1});
    SelectRows({0});
    Click(kDeleteButton);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(Sent(20025), 2u);
}

TEST_F(DlgAdminTest, AFailedLoadShowsTheErrorAndEndsTheBusyIndicator)
{
    // Set before Open, because opening already loads the list.
    server.SetFault(20025, {.code = 1});
    Open();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_FAIL_BRING_ADMINISTRATOR_LIST")});
    EXPECT_EQ(boxes.Boxes()[0].caption, Text("IDS_S_APP_WINDOW_TITLE"));
    EXPECT_EQ(List()->GetItemCount(), 0);
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));

    server.ClearFaults();
    Click(kRefreshButton);
    EXPECT_EQ(Ids(), (QStringList{"kim", "lee"}));
    QTest::keyClick(Item<QLineEdit>(kIdEdit), Qt::Key_Return); // Enter does nothing
    EXPECT_TRUE(dlg->isVisible());
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgAdmin::kCloseCode));
}
