/*
 * Drives the user update dialog through its own widgets and checks what comes out on three sides:
 * the requests the test server received, the message boxes raised and the state of the form and
 * list. The fixture seeds the server's store with a few users and departments, and a test calls
 * Open() once the data it wants at the first fill is in place. Answers to boxes, file choosers and
 * modal dialogs are queued before the click that needs them. Requests are told apart by command
 * number, and their payloads are compared byte for byte where the layout matters. Where a test
 * loops over cases on one open dialog, it resets boxes, counters or stored data at the start of
 * each round.
 */
#include "organisation/CDlgUserUpdate.h"
#include "organisation/CDlgUserUpdateIds.h"

#include "UserFixture.h"
#include "organisation/CDlgPicture.h"
#include "organisation/CDlgSearchDcCode.h"
#include "organisation/CDlgSearchDcCodeIds.h"
#include "platform/ui/CListCtrlEx.h"
#include "platform/ui/PhotoFrame.h"
#include "support/ModalAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace CDlgUserUpdateIds;
using namespace users;

namespace {

// Adds helpers that name a row by its user number and look up its position at the time of the
// call. Refills change the row order and count, so a row index kept across a click could point at
// another user.
class DlgUserUpdateTest : public DialogFixture<CDlgUserUpdate> {
public:
    DlgUserUpdateTest()
    {
        // The four users differ on purpose: 301 has every text field filled, 302 leaves most of
        // them empty, 303 is marked "Y" as having left, and 304 carries the code "ZZ", which
        // matches neither seeded department.
        auto kim = User({301, "Kim", "D1", "N", "x1", "1111", "010-1", "first"});
        kim.column_2 = "y1";
        kim.column_3 = "z1";
        store.AddUser(kim);
        store.AddUser(User({302, "Lee", "D2", "N", "x2"}));
        store.AddUser(User({303, "Park", "D1", "Y"}));
        store.AddUser(User({304, "Choi", "ZZ"}));
        store.AddDepartment(Department("D1", 0, "", "Sales"));
        store.AddDepartment(Department("D2", 0, "", "Plant"));
    }
    CListCtrlEx* List() const { return Item<CListCtrlEx>(kUserList); }
    QLineEdit* Edit(int id) const { return Item<QLineEdit>(id); }
    // Reads column 0 of each row from top to bottom, so a comparison checks the order of the list
    // as well as its content.
    QStringList Numbers() const
    {
        QStringList numbers;
        for (int row = 0; row < List()->GetItemCount(); ++row)
            numbers << List()->GetItemText(row, 0);
        return numbers;
    }
    // Gives -1 when the number is not listed, so a caller must first make sure that the user is
    // shown, for instance by including those who have left.
    int RowOf(const QString& number) const { return static_cast<int>(Numbers().indexOf(number)); }
    // Goes through the list's selection, since selecting a row is what makes the dialog fill its
    // form.
    void Load(const QString& number) { List()->SelectRow(RowOf(number)); }
    // Sets the selection item by item so that several rows can be selected together. The order of
    // the arguments does not change the order of the rows.
    void SelectRows(std::initializer_list<QString> numbers)
    {
        List()->clearSelection();
        for (const QString& number : numbers)
            List()->topLevelItem(RowOf(number))->setSelected(true);
    }
    PhotoFrame* Frame() const { return Item<PhotoFrame>(kPhotoFrame); }
    // A file that can't be opened is reported by EXPECT and gives empty bytes. ASSERT would not
    // compile here, because it returns without a value and this function must return one.
    static std::vector<std::uint8_t> PhotoBytes(const char* name)
    {
        QFile f(SourceDir() + "/tests/data/photos/" + name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray all = f.readAll();
        return {all.begin(), all.end()};
    }
    // The path has to be queued before the click, as the file chooser asks for it while the click
    // is being handled.
    void Upload(const char* name)
    {
        boxes.QueueFilePath(SourceDir() + "/tests/data/photos/" + name);
        Click(kUploadPhotoButton);
    }
    // Writes the number as four bytes, highest first: 301 becomes 00 00 01 2D. Photo payloads
    // start with the user number in this form.
    static std::vector<std::uint8_t> Int32BE(int value)
    {
        std::vector<std::uint8_t> bytes;
        wire::ByteWriter(bytes).I32BE(value);
        return bytes;
    }
    // The first argument is taken by value, so appending to it leaves the caller's vector
    // unchanged.
    static std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    // Reads the server's side rather than the dialog's. An empty result means that the store holds
    // no such user, which the deletion test relies on.
    std::optional<kov_protocol::wkUser> Stored(int number) const
    {
        for (const auto& u : store.Users())
            if (u.user_number == number)
                return u;
        return std::nullopt;
    }
};

} // namespace

TEST_F(DlgUserUpdateTest, ListsTheUsersWhoHaveNotLeftWithTheirDepartmentNames)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_11"));
    EXPECT_EQ(Numbers(), (QStringList{"301", "302", "304"}));
    // The department name stands in column 2 and its code in the last column, so a row keeps the
    // code even when no name can be found for it.
    EXPECT_EQ(List()->GetItemData(0),
              (QStringList{"301", "Kim", "Sales", "x1", "y1", "z1", "first", "010-1", "1111", "N", "D1"}));
    EXPECT_EQ(List()->GetItemText(2, 2), ""); // a code that names no department
    EXPECT_EQ(List()->GetColumnCount(), 11);
    EXPECT_TRUE(List()->IsColumnHideable(0));
    EXPECT_EQ(Item<QLabel>(kCountLabel)->text(), FormatUiText(Text("IDS_S_USER_BRACE_COUNT"), {3}));
    EXPECT_EQ(Item<QComboBox>(kSearchFieldCombo)->count(), 5);
    EXPECT_EQ(Sent(20044), 1u);
    EXPECT_EQ(Sent(20054), 1u);
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100})); // the fill only

    Item<QCheckBox>(kIncludeRetiredCheck)->setChecked(true);
    // No search text was typed, so Enter asks for the full list with 20054 and not for a search
    // with 20056, as the count below confirms.
    QTest::keyClick(Edit(kSearchTextEdit), Qt::Key_Return); // Enter fills again
    EXPECT_EQ(Numbers(), (QStringList{"301", "302", "303", "304"}));
    EXPECT_EQ(Sent(20056), 0u);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DlgUserUpdateTest, SearchesByEachFieldAndEmptiesTheSearchText)
{
    // The field is the index in the search combo box, and the same number travels as the last byte
    // of the request.
    struct Case {
        int field;
        QString text;
        bool includeRetired;
        QStringList found;
    };
    // The last case matches nobody: the list must become empty without a message box.
    const std::vector<Case> cases = {
        {0, "Ki", false, {"301"}},        {1, "Sal", false, {"301"}}, // the department's name
        {1, "Sal", true, {"301", "303"}},                             // with those who have left
        {1, "D2", false, {"302"}},                                    // or its code
        {2, "x", false, {"301", "302"}},  {3, "y1", false, {"301"}},
        {4, "z", false, {"301"}},         {0, QString::fromUtf8("없음"), false, {}},
    };
    Open();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // Clearing the log here makes the counts below hold for one case alone; otherwise they
        // would add up from case to case.
        server.ClearReceived();
        Item<QComboBox>(kSearchFieldCombo)->setCurrentIndex(c.field);
        Item<QCheckBox>(kIncludeRetiredCheck)->setChecked(c.includeRetired);
        Edit(kSearchTextEdit)->setText(c.text);
        Click(kSearchButton);
        ASSERT_EQ(Sent(20056), 1u) << "case " << i;
        EXPECT_EQ(Sent(20054), 0u);
        // The request has a fixed size of 69 bytes: the flag at 0, the text from 1 padded with
        // zeros, and the field index at 68. For "Sal" with those who have left, that is 'A', then
        // "Sal%" in bytes 1 to 4, zeros up to byte 67, and 1 at the end.
        std::vector<std::uint8_t> expected(69, 0);
        expected[0] = c.includeRetired ? 'A' : 'N';
        // The dialog adds the "%" itself, and the text is converted to the narrow encoding first.
        // A Korean syllable takes two bytes there, so the last case fills five bytes with the "%".
        const std::string text = ToNarrow(c.text + "%");
        std::copy(text.begin(), text.end(), expected.begin() + 1);
        expected[68] = static_cast<std::uint8_t>(c.field);
        EXPECT_EQ(server.ReceivedFor(20056)[0].payload, expected) << "case " << i;
        EXPECT_EQ(Numbers(), c.found) << "case " << i;
        EXPECT_EQ(Edit(kSearchTextEdit)->text(), "") << "case " << i;
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DlgUserUpdateTest, ASearchTextTooLongForItsFieldIsRefusedOnItsEdit)
{
    Open();
    // One character over the limit of 63. The message names both the limit and the actual length.
    Edit(kSearchTextEdit)->setText(QString(64, QLatin1Char('k')));
    // Puts the focus elsewhere first, so that the check below proves that the refusal moved it to
    // the edit.
    Item<QWidget>(kRefreshButton)->setFocus();
    Click(kSearchButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_DIGIT_SEARCH_TEXT", 63, 64)});
    EXPECT_EQ(dlg->focusWidget(), Edit(kSearchTextEdit));
    EXPECT_EQ(Sent(20056), 0u);
    EXPECT_EQ(Numbers(), (QStringList{"301", "302", "304"}));
}

TEST_F(DlgUserUpdateTest, SelectingARowLoadsTheFormOnce)
{
    Open();
    // The number can be typed while no user is loaded; loading one disables the edit, so the form
    // stays tied to that user.
    EXPECT_TRUE(Edit(kIdEdit)->isEnabled());
    Load("301");
    EXPECT_EQ(Edit(kIdEdit)->text(), "301");
    EXPECT_FALSE(Edit(kIdEdit)->isEnabled());
    EXPECT_EQ(Edit(kNameEdit)->text(), "Kim");
    EXPECT_EQ(Edit(kPinEdit)->text(), "1111");
    EXPECT_EQ(Edit(kPhoneEdit)->text(), "010-1");
    // Joining the three edits checks them in one comparison, including that no two of them were
    // swapped.
    EXPECT_EQ(Edit(kColumn1Edit)->text() + Edit(kColumn2Edit)->text() + Edit(kColumn3Edit)->text(), "x1y1z1");
    EXPECT_EQ(Edit(kRemarkEdit)->text(), "first");
    EXPECT_EQ(Edit(kDeptNameEdit)->text(), "Sales");
    EXPECT_FALSE(Item<QCheckBox>(kRetiredCheck)->isChecked());
    // These fields are display only. The remark can be typed, while the department changes through
    // its picker button.
    for (int id : {kIdEdit, kNameEdit, kPinEdit, kPhoneEdit, kColumn1Edit, kDeptNameEdit})
        EXPECT_TRUE(Edit(id)->isReadOnly());
    EXPECT_FALSE(Edit(kRemarkEdit)->isReadOnly());

    // The row already loaded does not load again over what was typed.
    Edit(kRemarkEdit)->setText("typed");
    // Raises the list's signal directly for the row that is already loaded. A second load would
    // put "first" back and lose the typed text.
    emit List()->rowSelected(RowOf("301"));
    EXPECT_EQ(Edit(kRemarkEdit)->text(), "typed");

    // After a search the marker is reset.
    Click(kSearchButton);
    // The search also empties the form. The typed remark was never sent, so loading 301 again must
    // bring back "first" from the list.
    EXPECT_EQ(Edit(kNameEdit)->text(), "");
    Load("301");
    EXPECT_EQ(Edit(kRemarkEdit)->text(), "first");
    // 303 has left, so it must be included in the search before its row can be selected.
    Item<QCheckBox>(kIncludeRetiredCheck)->setChecked(true);
    Click(kSearchButton);
    Load("303");
    EXPECT_TRUE(Item<QCheckBox>(kRetiredCheck)->isChecked());
}

TEST_F(DlgUserUpdateTest, UpdateSendsTheFormAndShowsTheServersList)
{
    Open();
    Load("302");
    Edit(kRemarkEdit)->setText(QString::fromUtf8("야간 근무"));
    Item<QCheckBox>(kRetiredCheck)->setChecked(true);

    // Answering No must stop the update before anything is sent. The second click then starts
    // again from the same form, with the typed remark still in it.
    boxes.QueueAnswer(MessageAnswer::No);
    Click(kUpdateButton);
    EXPECT_EQ(Sent(20052), 0u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text("IDS_Q_UPDATE_USER"));
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Question);

    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(kUpdateButton);
    ASSERT_EQ(Sent(20052), 1u);
    // Only the retired flag and the remark differ from the seeded user. The other fields must go
    // back unchanged, because the request carries the whole record and not just the edits.
    auto expected = User({302, "Lee", "D2", "Y", "x2", "", "", ToNarrow(QString::fromUtf8("야간 근무"))});
    EXPECT_EQ(server.ReceivedFor(20052)[0].payload, Encoded(expected));
    EXPECT_EQ(Sent(20059), 0u); // the photo was not touched
    // Both boxes are the questions of the two clicks; a successful update raises no box of its
    // own.
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(Stored(302)->retired.str(), "Y");

    // Refilled without the user who has now left; the form is empty.
    EXPECT_EQ(Sent(20054), 2u);
    // The second 20054 brings the list from the server again. 302 is now stored with "Y" and the
    // check box for those who have left is off, so its row disappears.
    EXPECT_EQ(Numbers(), (QStringList{"301", "304"}));
    EXPECT_EQ(Edit(kIdEdit)->text(), "");
    EXPECT_EQ(Edit(kRemarkEdit)->text(), "");
    EXPECT_FALSE(Item<QCheckBox>(kRetiredCheck)->isChecked());
}

TEST_F(DlgUserUpdateTest, UpdateRefusesEachBadFormWithItsMessageAndFocus)
{
    // Server data that does not fit the fields it must go back in.
    store.AddUser(User({305, ToNarrow(QString::fromUtf8("가").repeated(32)) + "a", "D1"}));
    // One digit more than the 30 that the PIN field takes.
    store.AddUser(User({306, "Nam", "D1", "N", "", std::string(31, '9')}));
    store.AddUser(User({307, "Oh"})); // no department
    struct Case {
        QString load;   // empty: nothing loaded
        QString remark; // set after loading, unless empty
        QString text;
        int focus; // 0: not checked
    };
    // The remark cases test two different rules: 129 letters exceed the length of 128, while the
    // emoji is short enough but has no form in CP949, so its message quotes the text itself.
    const std::vector<Case> cases = {
        {"", "", Text("IDS_S_INPUT_USER"), kUserList},
        {"305", "", Text("IDS_S_DIGIT_USER_NAME", 64, 65), kNameEdit},
        {"306", "", Text("IDS_S_DIGIT_PIN", 30, 31), kPinEdit},
        {"301", QString(129, QLatin1Char('r')), Text("IDS_S_DIGIT_REMARK", 128, 129), kRemarkEdit},
        {"301", QString::fromUtf8("😀"), FormatUiText(Text("IDS_S_TEXT_NOT_CP949"), {QString::fromUtf8("😀")}),
         kRemarkEdit},
        {"307", "", Text("IDS_S_CHOOSE_DEPT"), kPickDeptButton},
    };
    Open();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        boxes.Clear();
        // Refreshing refills the list and empties the form, so a case starts without the user or
        // remark of the one before.
        Click(kRefreshButton);
        if (!c.load.isEmpty())
            Load(c.load);
        if (!c.remark.isEmpty())
            Edit(kRemarkEdit)->setText(c.remark);
        Item<QWidget>(kRefreshButton)->setFocus();
        Click(kUpdateButton);
        // Exactly one box appears, so the form is checked before the question is asked. That is
        // why no answer is queued here.
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{c.text}) << "case " << i;
        if (c.focus) {
            EXPECT_EQ(dlg->focusWidget(), Item<QWidget>(c.focus)) << "case " << i;
        }
        EXPECT_EQ(Edit(kIdEdit)->text(), c.load) << "case " << i; // the form stays
    }
    EXPECT_EQ(Sent(20052), 0u);
}

TEST_F(DlgUserUpdateTest, ThePickedDepartmentGoesWithTheUpdateAndACancelledPickerEmptiesIt)
{
    Open();
    Load("302");
    Edit(kRemarkEdit)->setText("moved");
    ModalAnswers modals;
    // The picker runs inside the click on the button, so its script must be registered beforehand.
    // The script selects a department and presses OK, after which the click returns.
    modals.Next<CDlgSearchDcCode>([](CDlgSearchDcCode& picker) {
        auto* tree = picker.Control<QTreeWidget>(CDlgSearchDcCodeIds::kDepartmentTree);
        // Items are labelled with name and code together, and the recursive flag also searches
        // below the top level of the tree.
        tree->findItems("Sales [D1]", Qt::MatchExactly | Qt::MatchRecursive).front()->setSelected(true);
        picker.Control<QPushButton>(IDOK)->click();
    });
    Click(kPickDeptButton);
    EXPECT_EQ(Edit(kDeptNameEdit)->text(), "Sales");
    EXPECT_EQ(Edit(kRemarkEdit)->text(), "moved"); // what was typed stays
    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(kUpdateButton);
    ASSERT_EQ(Sent(20052), 1u);
    // The form shows the department's name, but its code is what must be sent and stored.
    EXPECT_EQ(Decoded<kov_protocol::wkUser>(server.ReceivedFor(20052)[0].payload).dept_code.str(), "D1");
    EXPECT_EQ(Stored(302)->dept_code.str(), "D1");

    Load("301");
    // Cancelling does not keep the former department D1: the name is emptied, and the next update
    // is refused until one is chosen. The count of 20052 therefore stays at 1.
    modals.Next<CDlgSearchDcCode>(
        [](CDlgSearchDcCode& picker) { picker.Control<QPushButton>(IDCANCEL)->click(); });
    Click(kPickDeptButton);
    EXPECT_EQ(Edit(kDeptNameEdit)->text(), "");
    boxes.Clear();
    Click(kUpdateButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_CHOOSE_DEPT")});
    EXPECT_EQ(dlg->focusWidget(), Item<QWidget>(kPickDeptButton));
    EXPECT_EQ(Sent(20052), 1u);
    // Confirms that both scripts were used, so neither picker was skipped unnoticed.
    EXPECT_TRUE(modals.AllAnswered());
}

TEST_F(DlgUserUpdateTest, AFailedUpdateKeepsTheFormAndTheListAndSendsNoPhoto)
{
    Open();
    // Covers two kinds of failure: an answer with an error code, which has a text of its own, and
    // a connection closed without an answer. For the latter only the presence of a box is checked.
    struct Fault {
        peer::AnswerFault fault;
        QString text; // empty: the transport's own
    };
    for (const Fault& f :
         {Fault{{.code = 1}, Text("IDS_FAIL_UPDATE_USER")}, Fault{{.closeWithoutAnswer = true}, QString()}}) {
        boxes.Clear();
        server.SetFault(20052, f.fault);
        Load("301");
        Edit(kRemarkEdit)->setText("changed");
        boxes.QueueAnswer(MessageAnswer::Yes);
        Click(kUpdateButton);
        // The question comes first and the failure second, so index 1 is the text of the failure.
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        if (!f.text.isEmpty()) {
            EXPECT_EQ(boxes.Texts()[1], f.text);
        }
        EXPECT_EQ(Edit(kRemarkEdit)->text(), "changed");
        EXPECT_EQ(Edit(kIdEdit)->text(), "301");
        // The one list request is that of the opening. A failed update must not refill, because
        // that would wipe the form the user may want to send again.
        EXPECT_EQ(Sent(20054), 1u);
        EXPECT_EQ(Sent(20059), 0u);
    }
}

TEST_F(DlgUserUpdateTest, ThePhotoRequestGoesWithTheUpdateOnlyWhenThatUsersPhotoChanged)
{
    // The stored photo is a PNG and the replacement a JPEG, so the payload shows which of the two
    // was sent.
    store.SetPicture(301, PhotoBytes("photo.png"));
    const std::vector<std::uint8_t> jpeg = PhotoBytes("photo.jpg");
    struct Case {
        const char* what;
        bool show;
        std::function<void()> act;                      // after loading 301
        QString updated;                                // the user updated
        std::optional<std::vector<std::uint8_t>> photo; // the 20059 payload; none: not sent
    };
    // A replacement sends the number followed by the image bytes, and an erased photo sends the
    // four bytes of the number alone. In the last two cases the change is dropped: it belonged to
    // 301 and not to 302, or the photo was switched off before the update.
    const std::vector<Case> cases = {
        {"untouched, not shown", false, [] {}, "301", std::nullopt},
        {"untouched, shown", true, [] {}, "301", std::nullopt},
        {"replaced", true, [this] { Upload("photo.jpg"); }, "301", Concat(Int32BE(301), jpeg)},
        {"replaced while not shown", false, [this] { Upload("photo.jpg"); }, "301",
         Concat(Int32BE(301), jpeg)},
        {"erased", true, [this] { Click(kErasePhotoButton); }, "301", Int32BE(301)},
        {"replaced, then another user loaded", true,
         [this] {
             Upload("photo.jpg");
             Load("302");
         },
         "302", std::nullopt},
        {"replaced, then no longer shown", true,
         [this] {
             Upload("photo.jpg");
             Item<QCheckBox>(kShowPhotoCheck)->click();
         },
         "301", std::nullopt},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Clear();
        // Earlier cases replace or erase the stored photo, so it is put back before each one.
        store.SetPicture(301, PhotoBytes("photo.png"));
        Click(kRefreshButton);
        // Comes after the refresh, so that the refresh's own requests are not counted in the case.
        server.ClearReceived();
        // Must be set before the load, because the photo is requested with 20058 as a user is
        // loaded and only while this box is ticked.
        Item<QCheckBox>(kShowPhotoCheck)->setChecked(c.show);
        Load("301");
        EXPECT_EQ(Sent(20058), c.show ? 1u : 0u);
        EXPECT_EQ(Frame()->image().isNull(), !c.show);
        c.act();
        boxes.QueueAnswer(MessageAnswer::Yes);
        Click(kUpdateButton);
        ASSERT_EQ(Sent(20052), 1u);
        // The update payload begins with the user number, which shows whose record was sent after
        // a change of row.
        EXPECT_EQ(Int32(server.ReceivedFor(20052)[0].payload), c.updated.toInt());
        if (c.photo) {
            ASSERT_EQ(Sent(20059), 1u);
            EXPECT_EQ(server.ReceivedFor(20059)[0].payload, *c.photo);
        } else {
            EXPECT_EQ(Sent(20059), 0u);
        }
        EXPECT_EQ(boxes.Texts().size(), 1u);    // the question only
        EXPECT_TRUE(Frame()->image().isNull()); // the form is cleared
        EXPECT_FALSE(Item<QWidget>(kUploadPhotoButton)->isEnabled());
    }
}

TEST_F(DlgUserUpdateTest, ARefusedPhotoShowsItsBoxAfterTheUserWasUpdated)
{
    Open();
    Load("301");
    Upload("photo.png");
    // Only the photo request fails. The user record goes first and is accepted, so it stays
    // changed on the server although the photo is refused.
    server.SetFault(20059, {.code = 1});
    boxes.QueueAnswer(MessageAnswer::Yes);
    Edit(kRemarkEdit)->setText("changed");
    Click(kUpdateButton);
    EXPECT_EQ(Sent(20059), 1u);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], Text("IDS_FAIL_ENROLL_USER_PICTURE"));
    EXPECT_EQ(Stored(301)->remark.str(), "changed");
    EXPECT_EQ(Sent(20054), 2u); // the list shows the server's data
}

TEST_F(DlgUserUpdateTest, TheFrameOpensTheViewerOnlyWithAPhoto)
{
    store.SetPicture(301, PhotoBytes("photo.png"));
    Open();
    Frame()->clicked(); // nothing held: nothing opens
    Item<QCheckBox>(kShowPhotoCheck)->setChecked(true);
    Load("301");
    ModalAnswers modals;
    // Closes the viewer from inside, so that the modal call ends and the click returns.
    modals.Next<CDlgPicture>([](CDlgPicture& viewer) { viewer.close(); });
    Frame()->clicked();
    EXPECT_TRUE(modals.AllAnswered());
    // No photo on the server: blank, no box.
    Load("302");
    EXPECT_TRUE(Frame()->image().isNull());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DlgUserUpdateTest, DeletesTheSelectedUsersTopRowFirst)
{
    Open();
    // Selected in reverse, to show that the requests follow the rows from the top and not the
    // order of selection.
    SelectRows({"304", "301"});
    boxes.QueueAnswer(MessageAnswer::No);
    Click(kDeleteButton);
    EXPECT_EQ(Sent(20053), 0u);

    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(kDeleteButton);
    const auto sent = server.ReceivedFor(20053);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Int32(sent[0].payload), 301);
    EXPECT_EQ(Int32(sent[1].payload), 304);
    EXPECT_EQ(Numbers(), (QStringList{"302"}));
    EXPECT_FALSE(Stored(301) || Stored(304));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    // Index 0 is the question answered with No and index 1 the one answered with Yes: one question
    // covers both users.
    EXPECT_EQ(boxes.Boxes()[1].text, Text("IDS_Q_DELETE_USER"));
    EXPECT_EQ(owner.busy.back(), 100);
}

TEST_F(DlgUserUpdateTest, ARefusedDeletionShowsItsBoxAndTheNextUserFollows)
{
    // Replaces the store's own handler. 301 is refused with code 2, and 302 is accepted but not
    // removed, which is why both are still listed at the end.
    server.Handle(20053, [this](const peer::ReceivedRequest& r) {
        if (Int32(r.payload) == 301)
            return peer::PeerAnswer{2};
        // A user added during the run can appear only if the list is requested again, not if
        // deleted rows are merely taken out of it.
        store.AddUser(User({399, "Unrelated"})); // the server changed meanwhile
        return peer::PeerAnswer{0};
    });
    Open();
    SelectRows({"301", "302"});
    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(kDeleteButton);
    EXPECT_EQ(Sent(20053), 2u);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], Text("IDS_S_NO_USER"));
    // The list is the server's after the run.
    EXPECT_EQ(Numbers(), (QStringList{"301", "302", "304", "399"}));
}

TEST_F(DlgUserUpdateTest, DeleteNeedsASelectionAndAFailedOneChangesNothing)
{
    Open();
    List()->clearSelection();
    boxes.QueueAnswer(MessageAnswer::Yes);
    Item<QWidget>(kRefreshButton)->setFocus();
    Click(kDeleteButton);
    EXPECT_EQ(boxes.Texts().back(), Text("IDS_S_CHOOSE_USER"));
    EXPECT_EQ(dlg->focusWidget(), List());
    EXPECT_EQ(Sent(20053), 0u);

    boxes.Clear();
    // A lost connection differs from a refusal: after a refusal the next user is still tried, but
    // here the run stops at 301 and 302 is not requested.
    server.SetFault(20053, {.closeWithoutAnswer = true});
    // Fills the form before the run, so that the last check can show that the failure left it
    // alone.
    Load("302");
    SelectRows({"301", "302"});
    boxes.QueueAnswer(MessageAnswer::Yes);
    Click(kDeleteButton);
    EXPECT_EQ(Sent(20053), 1u); // the failure ends the run
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(Sent(20054), 1u);
    EXPECT_EQ(Numbers(), (QStringList{"301", "302", "304"}));
    EXPECT_EQ(Edit(kIdEdit)->text(), "302");
}

TEST_F(DlgUserUpdateTest, CloseReportsItsCloseCode)
{
    Open();
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgUserUpdate::kCloseCode));
}
