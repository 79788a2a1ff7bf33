/*
 * Checks the four dialogs that edit time codes, which share one store and are told apart by a kind
 * of "10", "20", "30" or "40". Typed tests run the common behaviour on each dialog and take the
 * differences from a Kind trait; plain fixtures then cover what a single dialog adds. A test fills
 * the store, opens the dialog, types and clicks, and then looks at the stored codes, the message
 * boxes and the requests the server received. Request 20061 loads the list, 20062 adds, 20063
 * updates and 20064 deletes. A code put in the store after Open stays unknown to the dialog until
 * its next load.
 */
#include "codes/CDlgBusinessTour.h"
#include "codes/CDlgHoliday.h"
#include "codes/CDlgVacation.h"
#include "codes/CDlgWorkTime.h"

#include "CodeDialogFixture.h"
#include "text/TextConversion.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>

using namespace CDlgTimeCodeIds;

namespace {

// What sets each dialog apart in the tests that all four share.
template <class Dialog> struct Kind;
// text is the kind as stored, title the key of the window title and columns the width of the list.
// The primary template is only declared, so a dialog without a specialization does not compile.
template <> struct Kind<CDlgWorkTime> {
    static constexpr const char* text = "10";
    static constexpr const char* title = "IDS_S_TIME_ENROLLMENT";
    static constexpr int columns = 19;
};
template <> struct Kind<CDlgHoliday> {
    static constexpr const char* text = "20";
    static constexpr const char* title = "IDS_S_HOLIDAY_SETUP";
    static constexpr int columns = 20;
};
template <> struct Kind<CDlgVacation> {
    static constexpr const char* text = "30";
    static constexpr const char* title = "IDS_S_MENU_14";
    static constexpr int columns = 2;
};
template <> struct Kind<CDlgBusinessTour> {
    static constexpr const char* text = "40";
    static constexpr const char* title = "IDS_S_BUSINEESS_ADD";
    static constexpr int columns = 6;
};

template <class Dialog> class TimeCodeDialogTest : public CodeDialogFixture<Dialog> {
public:
    using K = Kind<Dialog>;

    // Stores one code of each kind, one of kind "99" that no dialog here owns, and a second code
    // of the dialog's own kind. The holiday dialog, for example, must list A20 and B out of these
    // six.
    TimeCodeDialogTest()
    {
        // this-> is needed throughout because the base class depends on the template parameter, so
        // its members are not found by plain name.
        for (const char* kind : {"10", "20", "30", "40", "99"})
            this->store.AddTimeCode(this->Code((std::string("A") + kind).c_str(), "first", kind));
        this->store.AddTimeCode(this->Code("B", "second", K::text));
    }
    // Answers the rules dialog a work-time or holiday add opens.
    void ExpectRulesDialog(const char* code)
    {
        // The other two kinds open no rules dialog, so nothing is queued for them and
        // AllAnswered() holds without an answer.
        if (std::string(K::text) != "10" && std::string(K::text) != "20")
            return;
        this->modals.template Next<CUOWT>([code](CUOWT& rules) {
            // The combo shows the code right-aligned to ten places: "N1" gives eight spaces
            // followed by "N1-new".
            EXPECT_EQ(rules.template Control<QComboBox>(CUOWTIds::kCodeCombo)->currentText(),
                      QStringLiteral("%1-new").arg(code, 10));
            // Apply comes first because Close is disabled when the rules dialog opens.
            rules.template Control<QPushButton>(CUOWTIds::kApplyButton)->click();
            rules.template Control<QPushButton>(CUOWTIds::kCloseButton)->click();
        });
    }
};

using AllDialogs = ::testing::Types<CDlgWorkTime, CDlgHoliday, CDlgVacation, CDlgBusinessTour>;
TYPED_TEST_SUITE(TimeCodeDialogTest, AllDialogs);

} // namespace

TYPED_TEST(TimeCodeDialogTest, ListsOnlyTheCodesOfItsKind)
{
    using K = typename TestFixture::K;
    this->Open();
    EXPECT_EQ(this->dlg->windowTitle(), this->Text(K::title));
    EXPECT_EQ(this->List()->GetColumnCount(), K::columns);
    EXPECT_EQ(this->Column(0), (QStringList{QStringLiteral("A") + K::text, "B"}));
    EXPECT_TRUE(this->Edit(kCodeEdit)->isEnabled());
    // Opening costs exactly one load; later counts of 20061 build on this one.
    EXPECT_EQ(this->Sent(20061), 1u);

    this->Click(IDCANCEL);
    EXPECT_TRUE(this->ClosedWith(TypeParam::kCloseCode));
}

TYPED_TEST(TimeCodeDialogTest, AddsAnUpdatesAndDeletesCodesOfItsKind)
{
    using K = typename TestFixture::K;
    this->Open();
    this->Type(kCodeEdit, "N1");
    this->Type(kNameEdit, "new");
    // Has to be queued before the click, which does not return while the modal rules dialog is
    // open.
    this->ExpectRulesDialog("N1");
    this->Click(kAddButton);
    EXPECT_TRUE(this->modals.AllAnswered());
    ASSERT_TRUE(this->Stored("N1"));
    EXPECT_EQ(this->Stored("N1")->kind.str(), K::text);
    EXPECT_EQ(this->Stored("N1")->name.str(), "new");
    // Written to fit all four dialogs: a vacation add shows no box, while applying the rules may
    // show its success text.
    EXPECT_TRUE(this->boxes.Texts().empty() ||
                this->boxes.Texts() == std::vector<QString>{this->Text("IDS_S_UOWT_SUCCESS")});
    EXPECT_EQ(this->Column(0), (QStringList{QStringLiteral("A") + K::text, "B", "N1"}));
    EXPECT_EQ(this->Edit(kCodeEdit)->text(), ""); // the reload clears the form

    // A row taken into the form fixes its code; Update sends the new name.
    this->List()->SelectRow(this->RowOf("N1"));
    EXPECT_FALSE(this->Edit(kCodeEdit)->isEnabled());
    EXPECT_EQ(this->Edit(kNameEdit)->text(), "new");
    this->Type(kNameEdit, "renamed");
    this->boxes.Clear();
    this->Click(kUpdateButton);
    ASSERT_EQ(this->Sent(20063), 1u);
    EXPECT_EQ(this->Stored("N1")->name.str(), "renamed");
    EXPECT_EQ(this->Stored("N1")->kind.str(), K::text);
    EXPECT_EQ(this->Column(1)[this->RowOf("N1")], "renamed");

    // Delete asks first: No sends nothing, Yes deletes the selected codes in list order.
    this->SelectRows({this->RowOf("N1"), this->RowOf("B")});
    this->boxes.Clear();
    // Only the first question gets No. With the queue empty again, the second click is answered
    // Yes.
    this->boxes.QueueAnswer(MessageAnswer::No);
    this->Click(kDeleteButton);
    EXPECT_EQ(this->Sent(20064), 0u);
    this->Click(kDeleteButton);
    ASSERT_EQ(this->Sent(20064), 2u);
    // N1 was selected first, yet B is sent first because it stands higher in the list. The payload
    // starts with the code.
    EXPECT_EQ(this->server.ReceivedFor(20064)[0].payload[0], 'B');
    EXPECT_EQ(this->Column(0), (QStringList{QStringLiteral("A") + K::text}));
    // Six codes at the start and N1 make seven; the two deletions leave five, so the codes of
    // other kinds are untouched.
    EXPECT_EQ(this->store.TimeCodes().size(), 5u);
}

TYPED_TEST(TimeCodeDialogTest, RefusedChangesReportNoSuccessAndShowTheServersList)
{
    // The list is loaded here, before the other client's code arrives, so the dialog's own
    // duplicate check finds nothing and the request reaches the server.
    this->Open();
    // 7: another client added the code after the last load. No rules dialog opens.
    this->store.AddTimeCode(this->Code("N1", "theirs", "30"));
    this->Type(kCodeEdit, "N1");
    this->Type(kNameEdit, "mine");
    this->Click(kAddButton);
    EXPECT_EQ(this->boxes.Texts(), std::vector<QString>{this->Text("IDS_DUPULICATE_USER_ID")});
    EXPECT_EQ(this->Stored("N1")->name.str(), "theirs");
    EXPECT_EQ(this->Sent(20061), 2u);               // reloaded: the list is the server's
    EXPECT_EQ(this->Edit(kCodeEdit)->text(), "N1"); // and the form as typed
    EXPECT_EQ(this->Edit(kNameEdit)->text(), "mine");

    // 2: the server no longer has the code.
    this->List()->SelectRow(this->RowOf("B"));
    this->Type(kNameEdit, "renamed");
    // Replaces the server's normal handling of updates, so the store keeps "second" although the
    // dialog sends "renamed".
    this->server.Handle(20063, [](const peer::ReceivedRequest&) { return peer::PeerAnswer::Code(2); });
    this->boxes.Clear();
    this->Click(kUpdateButton);
    // Looks at the last box, since some of the dialogs ask a question before they update.
    EXPECT_EQ(this->boxes.Texts().back(), this->Text("IDS_FAIL_INSERT_USER"));
    EXPECT_EQ(this->Stored("B")->name.str(), "second");
    EXPECT_EQ(this->Sent(20061), 3u);
    EXPECT_EQ(this->Column(1)[this->RowOf("B")], "second");
    EXPECT_EQ(this->Edit(kNameEdit)->text(), "renamed");

    // A delete refused at once changes nothing and reloads nothing; one
    // refused partway reloads, so the codes already deleted leave the list.
    const int rows = this->List()->GetItemCount();
    this->SelectRows({0, 1});
    this->server.Handle(20064, [](const peer::ReceivedRequest&) { return peer::PeerAnswer::Code(2); });
    this->boxes.Clear();
    this->Click(kDeleteButton);
    // The first box is the question, the second the refusal.
    ASSERT_EQ(this->boxes.Texts().size(), 2u);
    EXPECT_EQ(this->boxes.Texts()[1], this->Text("IDS_S_FAIL_DELETE_ADMINISTRATOR"));
    EXPECT_EQ(this->Sent(20061), 3u);
    EXPECT_EQ(this->List()->GetItemCount(), rows);

    // The counter lives in the lambda, hence mutable: the first code is deleted with answer 0 and
    // the second refused with 7.
    this->server.Handle(20064, [calls = 0](const peer::ReceivedRequest&) mutable {
        return peer::PeerAnswer::Code(++calls == 1 ? 0 : 7);
    });
    this->SelectRows({0, 1});
    this->Click(kDeleteButton);
    // One request came from the delete refused at once, which did not go on to its second code,
    // and two come from this one.
    EXPECT_EQ(this->Sent(20064), 3u);
    // The loads so far: on opening, after the refused add, after the refused update and after this
    // partial delete.
    EXPECT_EQ(this->Sent(20061), 4u);

    // A lost connection: its box, the form and the list as they were, nothing opened.
    this->server.SetFault(20062, {.closeWithoutAnswer = true});
    // N2 is not taken, so the add passes the dialog's checks and fails only when the connection
    // closes without an answer.
    this->Type(kCodeEdit, "N2");
    this->Type(kNameEdit, "lost");
    this->boxes.Clear();
    this->Click(kAddButton);
    EXPECT_EQ(this->boxes.Texts().size(), 1u);
    EXPECT_EQ(this->Sent(20061), 4u);
    EXPECT_EQ(this->Edit(kNameEdit)->text(), "lost");
}

TYPED_TEST(TimeCodeDialogTest, RefusesBadCodesAndNamesWithTheFocusOnTheField)
{
    // A character that CP949 cannot hold. It takes two code units in a QString, and the message
    // has to quote it whole.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // text is the one message expected, and focus the id of the control that must have the focus
    // afterwards.
    struct Case {
        QString code, name, text;
        int focus;
    };
    // Lengths count in CP949 bytes, up to 8 for a code and 128 for a name. The nine digits are one
    // byte too many, and 65 Hangul syllables of two bytes each make 130, although they are only 65
    // characters.
    const std::vector<Case> cases = {
        {"", "x", this->Text("IDS_S_INPUT_WORK_CODE"), kCodeEdit},
        {"123456789", "x", this->Text("IDS_S_DIGIT_WORK_CODE", 8, 9), kCodeEdit},
        {"C" + emoji, "x", FormatUiText(this->Text("IDS_S_TEXT_NOT_CP949"), {emoji}), kCodeEdit},
        {"N1", "", this->Text("IDS_S_INPUT_WORK_NAME"), kNameEdit},
        {"N1", QString(65, QChar(0xAC00)), this->Text("IDS_S_DIGIT_WORK_NAME", 128, 130), kNameEdit},
        {"N1", "x" + emoji, FormatUiText(this->Text("IDS_S_TEXT_NOT_CP949"), {emoji}), kNameEdit},
        {"B", "x", this->Text("IDS_DUPULICATE_USER_ID"), kCodeEdit},   // taken, by the last load
        {"A99", "x", this->Text("IDS_DUPULICATE_USER_ID"), kCodeEdit}, // of any kind
    };
    this->Open();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        this->boxes.Clear();
        // Parks the focus elsewhere, so that FocusIs can pass only if the refusal moved it to the
        // field.
        this->Widget(kRefreshButton)->setFocus();
        this->Type(kCodeEdit, c.code);
        this->Type(kNameEdit, c.name);
        this->Click(kAddButton);
        ASSERT_EQ(this->boxes.Texts(), std::vector<QString>{c.text}) << "case " << i;
        EXPECT_TRUE(this->FocusIs(c.focus)) << "case " << i;
        EXPECT_EQ(this->Edit(kNameEdit)->text(), c.name) << "case " << i;
    }
    // All the cases are refused inside the dialog, before any add request.
    EXPECT_EQ(this->Sent(20062), 0u);

    // Update: two rows is one too many; a code of another kind is not turned into this one.
    this->boxes.Clear();
    this->SelectRows({0, 1});
    this->Click(kUpdateButton);
    EXPECT_EQ(this->boxes.Texts(), std::vector<QString>{this->Text("IDS_S_CHOOSE_ONE_WORK_CODE")});
    // With no row selected, the update goes by the typed code. A99 exists in the store, but under
    // kind "99".
    this->List()->clearSelection();
    this->boxes.Clear();
    this->Type(kCodeEdit, "A99");
    this->Type(kNameEdit, "x");
    this->Click(kUpdateButton);
    EXPECT_EQ(this->boxes.Texts(), std::vector<QString>{this->Text("IDS_S_WORK_CODE_OTHER_KIND")});
    EXPECT_EQ(this->Sent(20063), 0u);

    // Delete without a selection asks, then says what is missing.
    this->boxes.Clear();
    this->Click(kDeleteButton);
    ASSERT_EQ(this->boxes.Boxes().size(), 2u);
    EXPECT_EQ(this->boxes.Boxes()[0].icon, MessageIcon::Question);
    EXPECT_EQ(this->boxes.Boxes()[1].text, this->Text("IDS_S_CHOOSE_WORK_CODE"));
    EXPECT_EQ(this->Sent(20064), 0u);
}

// ---- work-time codes ----

class WorkTimeTest : public CodeDialogFixture<CDlgWorkTime> {};

TEST_F(WorkTimeTest, WritesTheFormAsTheServerKeepsIt)
{
    using namespace CDlgWorkTimeIds;
    // Needed at the end, where deleting it must be refused.
    store.AddTimeCode(Code(kDefaultTimeCode, "default", "10"));
    Open();
    // The overtime controls are hidden in this dialog, yet their fields are still sent, as
    // overtime_max shows below.
    EXPECT_TRUE(Item<QWidget>(kOvertimeMinPicker)->isHidden());
    EXPECT_TRUE(Item<QWidget>(kOvertimeMaxEdit)->isHidden());
    EXPECT_TRUE(Item<QWidget>(kOvertimeLabel)->isHidden());
    EXPECT_TRUE(owner.busy.empty()); // no busy indicator around the load

    Type(kCodeEdit, "0012");
    Type(kNameEdit, "night");
    // A shift across midnight. With the next-day box set, the end at 06:00 travels as "+0600";
    // without the box it would lie before the start and be refused.
    SetTime(kWorkStartPicker, 22, 0);
    SetTime(kWorkEndPicker, 6, 0);
    Item<QCheckBox>(kWorkEndNextDayBox)->setChecked(true);
    SetTime(kInFromPicker, 20, 30);
    // Cleared so that 20:30 travels as plain "2030". With the box set, a time carries a minus
    // sign, as in "-2200".
    Item<QCheckBox>(kInFromDayBeforeBox)->setChecked(false);
    SetTime(kInToPicker, 23, 0);
    SetTime(kMealInPicker, 0, 30);
    SetTime(kEarlyMinPicker, 0, 30);
    modals.Next<CUOWT>([](CUOWT& rules) {
        // The new code exactly, not the other code of value 12.
        EXPECT_EQ(rules.Control<QComboBox>(CUOWTIds::kCodeCombo)->currentText(), "      0012-night");
        EXPECT_FALSE(rules.Control<QWidget>(CUOWTIds::kCloseButton)->isEnabled());
        rules.Control<QPushButton>(CUOWTIds::kApplyButton)->click();
        rules.Control<QPushButton>(CUOWTIds::kCloseButton)->click();
    });
    // Stored after the dialog's first load. "12" and "0012" are equal as numbers, so a lookup by
    // value could pick the wrong one once both are loaded.
    store.AddTimeCode(Code("12", "twelve", "10"));
    Click(kAddButton);
    EXPECT_TRUE(modals.AllAnswered());
    // The indicator runs once, from 1 to 100, although the add leads to several loads.
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));

    // Every field is spelled out because the encoded bytes are compared as a whole. Limits nobody
    // touched go out as "0000" for a minimum and "2359" for a maximum.
    kov_protocol::wkTimeCode want;
    want.code = "0012";
    want.name = "night";
    want.kind = "10";
    want.work_start = "2200";
    want.work_end = "+0600";
    want.in_from = "2030";
    want.in_to = "2300";
    want.out_from = want.out_to = "0000";
    want.early_min = "0030";
    want.early_max = want.extension_max = "2359";
    want.early_deduction = want.extension_min = want.extension_deduction = want.overtime_min = "0000";
    want.overtime_max = "9999";
    want.overtime_deduction = "000-00";
    // The first two digits are the 30 minutes set in the meal picker above; the other two stay
    // "00".
    want.meal_deductions = "3000";
    ASSERT_EQ(Sent(20062), 1u);
    EXPECT_EQ(server.ReceivedFor(20062)[0].payload, Encoded(want));
    // The rules are filed under the code right-aligned to eight places, here four spaces and
    // "0012".
    ASSERT_TRUE(rules.Find("    0012"));
    EXPECT_EQ(rules.Find("    0012")->name, "night");
    EXPECT_EQ(Sent(20061), 4u); // on opening, after the add, in the rules dialog and after it

    // The row shows the signs and the meal minutes, and reads back into the form.
    const int row = RowOf("0012");
    // Column 3 holds the work end: the stored "+0600" keeps its sign and gains a colon.
    EXPECT_EQ(List()->GetItemText(row, 3), "+06:00");
    EXPECT_EQ(List()->GetItemText(row, 17), "30");
    List()->SelectRow(RowOf("12"));
    // The minus sign of the stored time sets the box, and the picker gets only the 22:00.
    EXPECT_TRUE(Item<QCheckBox>(kInFromDayBeforeBox)->isChecked()); // -22:00
    EXPECT_EQ(TimeOf(kInFromPicker), QTime(22, 0));
    EXPECT_EQ(Item<QLineEdit>(kOvertimeMaxEdit)->text(), "800"); // the hidden row, as its cell
    List()->SelectRow(row);
    EXPECT_FALSE(Item<QCheckBox>(kInFromDayBeforeBox)->isChecked());
    EXPECT_TRUE(Item<QCheckBox>(kWorkEndNextDayBox)->isChecked());
    EXPECT_EQ(TimeOf(kMealInPicker).minute(), 30);

    // The default code is never deleted, nor anything selected with it.
    SelectRows({RowOf(kDefaultTimeCode), row});
    boxes.Clear();
    Click(kDeleteButton);
    // The question comes first, so the refusal is the last box. The other selected row is not
    // deleted either, hence no request at all.
    EXPECT_EQ(boxes.Texts().back(), Text("IDS_S_CAN_NOT_DELETE_DEFAULT_TIME"));
    EXPECT_EQ(Sent(20064), 0u);
}

TEST_F(WorkTimeTest, RefusesWindowsOutOfOrderAndLimitsAboveTheirMaximum)
{
    using namespace CDlgWorkTimeIds;
    // set changes one pair of fields on an otherwise untouched form, key names the expected
    // message and focus the control that must be pointed out.
    struct Case {
        std::function<void(WorkTimeTest&)> set;
        const char* key;
        int focus;
    };
    const std::vector<Case> cases = {
        {[](WorkTimeTest& t) {
             // The next-day box is off, so 08:00 counts as earlier than 09:00 on the same day. The
             // focus goes to the end of the window.
             t.SetTime(kWorkStartPicker, 9, 0);
             t.SetTime(kWorkEndPicker, 8, 0);
         },
         "IDS_S_TIME_WINDOW_ORDER", kWorkEndPicker},
        {[](WorkTimeTest& t) {
             t.SetTime(kOutFromPicker, 17, 0);
             t.SetTime(kOutToPicker, 3, 0); // the next day only with its box
         },
         "IDS_S_TIME_WINDOW_ORDER", kOutToPicker},
        {[](WorkTimeTest& t) {
             // A minimum of 3:00 against a maximum of 2:00; here the focus goes to the minimum.
             t.SetTime(kEarlyMinPicker, 3, 0);
             t.SetTime(kEarlyMaxPicker, 2, 0);
         },
         "IDS_S_LIMIT_MIN_ABOVE_MAX", kEarlyMinPicker},
        {[](WorkTimeTest& t) {
             // The deduction of 23:59 is measured against the lowered maximum of 4:00, and the
             // focus goes to the deduction.
             t.SetTime(kExtensionDeductionPicker, 23, 59);
             t.SetTime(kExtensionMaxPicker, 4, 0);
         },
         "IDS_S_DEDUCTION_ABOVE_MAX", kExtensionDeductionPicker},
    };
    Open();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Click(kRefreshButton); // back to the untouched form
        Type(kCodeEdit, "N1");
        Type(kNameEdit, "x");
        cases[i].set(*this);
        // Cleared after the refresh and the input, so that only the boxes of the add are compared.
        boxes.Clear();
        Click(kAddButton);
        ASSERT_EQ(boxes.Texts(), std::vector<QString>{Text(cases[i].key)}) << "case " << i;
        EXPECT_TRUE(FocusIs(cases[i].focus)) << "case " << i;
    }
    EXPECT_EQ(Sent(20062), 0u);

    // Update asks first; No sends nothing.
    store.AddTimeCode(Code("B", "b", "10"));
    // Loads the code just stored, so that row 0 exists for the update.
    Click(kRefreshButton);
    List()->SelectRow(0);
    boxes.Clear();
    boxes.QueueAnswer(MessageAnswer::No);
    Click(kUpdateButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_Q_UPDATE_WORK_CODE")});
    EXPECT_EQ(Sent(20063), 0u);
}

// ---- holiday codes ----

class HolidayTest : public CodeDialogFixture<CDlgHoliday> {};

TEST_F(HolidayTest, TheApplyModeEnablesItsGroupAndTravelsAsItsValue)
{
    using namespace CDlgHolidayIds;
    // The last argument is the apply mode. The combo has no item for 5, which makes H5 the unknown
    // case.
    store.AddTimeCode(Code("H1", "one", "20", 1));
    store.AddTimeCode(Code("H2", "two", "20", 2));
    store.AddTimeCode(Code("H5", "five", "20", 5));
    Open();
    auto* combo = Item<QComboBox>(kApplyModeCombo);
    // One control stands for each group: mode 0 enables neither, mode 1 the work-day group and
    // mode 2 the holiday group.
    const auto workDayEnabled = [this] { return Item<QWidget>(kInFromDayBeforeBox)->isEnabled(); };
    const auto holidayEnabled = [this] { return Item<QWidget>(kHolidayMaxPicker)->isEnabled(); };
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(workDayEnabled());
    EXPECT_FALSE(holidayEnabled());
    EXPECT_TRUE(Item<QWidget>(kEarlyLabel)->isEnabled()); // labels never

    // Typed before the mode changes, to show that a change of mode does not clear the form.
    Type(kCodeEdit, "typed");
    combo->setCurrentIndex(1);
    EXPECT_TRUE(workDayEnabled());
    EXPECT_FALSE(holidayEnabled());
    EXPECT_EQ(Item<QLineEdit>(kCodeEdit)->text(), "typed");
    combo->setCurrentIndex(2);
    EXPECT_FALSE(workDayEnabled());
    EXPECT_TRUE(holidayEnabled());

    // A row sets the mode by its value; an unknown one shows as such and gives item 0.
    EXPECT_EQ(List()->GetItemText(RowOf("H5"), 19), Text("IDS_S_UNKNOWN"));
    EXPECT_EQ(List()->GetItemText(RowOf("H2"), 19), Text("IDS_S_HOLIDAY_WORK_APPLY2"));
    List()->SelectRow(RowOf("H1"));
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(workDayEnabled());
    List()->SelectRow(RowOf("H5"));
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(workDayEnabled());
    Click(kUpdateButton); // asks first (answered Yes), then writes mode 0 with the row's times
    ASSERT_EQ(Sent(20063), 1u);
    const auto h5 = Stored("H5");
    // The form writes the item the combo shows, so the stored 5 becomes 0 while the times of the
    // row go back unchanged.
    EXPECT_EQ(h5->apply_mode, 0);
    EXPECT_EQ(h5->in_from.str(), "-2200");
    EXPECT_EQ(h5->overtime_max.str(), "0800");
    EXPECT_EQ(h5->meal_deductions.str(), "3010");
    EXPECT_EQ(combo->currentIndex(), 0); // the reload keeps the combo

    // An add in mode 2 writes every field, the disabled ones as they show.
    combo->setCurrentIndex(2);
    Type(kCodeEdit, "H9");
    Type(kNameEdit, "new");
    // The holiday pickers travel in the overtime fields: 1:00 as the minimum becomes "0100" in
    // overtime_min, and the untouched maximum becomes "2359" in overtime_max.
    SetTime(kHolidayMinPicker, 1, 0);
    modals.Next<CUOWT>([](CUOWT& rules) {
        EXPECT_EQ(rules.Control<QComboBox>(CUOWTIds::kCodeCombo)->currentText(), "        H9-new");
        rules.Control<QPushButton>(CUOWTIds::kApplyButton)->click();
        rules.Control<QPushButton>(CUOWTIds::kCloseButton)->click();
    });
    Click(kAddButton);
    EXPECT_TRUE(modals.AllAnswered());
    const auto h9 = Stored("H9");
    ASSERT_TRUE(h9);
    EXPECT_EQ(h9->apply_mode, 2);
    EXPECT_EQ(h9->overtime_min.str(), "0100");
    EXPECT_EQ(h9->overtime_max.str(), "2359");
    // The work-day group is disabled in mode 2, but its fields are written all the same.
    EXPECT_EQ(h9->early_max.str(), "2359");
    EXPECT_EQ(h9->work_start.str(), "0000");
    EXPECT_EQ(h9->meal_deductions.str(), "0000");
    EXPECT_EQ(combo->currentIndex(), 2);
}

// ---- vacation and business-trip codes ----

class VacationTest : public CodeDialogFixture<CDlgVacation> {};

TEST_F(VacationTest, ACodeCarriesTheFillerAndNoTimes)
{
    Open();
    Type(kCodeEdit, "V01");
    Type(kNameEdit, "annual leave");
    // No answer is queued for a rules dialog, because a vacation add opens none.
    Click(kAddButton);
    const auto v = Stored("V01");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->kind.str(), "30");
    EXPECT_EQ(v->work_start.str(), "0000");
    EXPECT_EQ(v->overtime_deduction.str(), "0000");
    EXPECT_EQ(v->meal_deductions.str(), "0000");
    // These two maximums stay empty, unlike the fields above, which carry "0000". Both forms are
    // part of what is stored.
    EXPECT_EQ(v->early_max.str(), "");
    EXPECT_EQ(v->extension_max.str(), "");
    EXPECT_EQ(v->apply_mode, 0);
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100, 1, 100})); // around each load
    EXPECT_TRUE(boxes.Texts().empty());                        // nothing asked, nothing opened
    // The heading shares the label's text, without its mnemonic mark.
    EXPECT_EQ(dlg->GetDlgItemText(kHeadingLine), QString(Text("IDS_S_VACATION_CODE")).remove('&'));
}

class BusinessTourTest : public CodeDialogFixture<CDlgBusinessTour> {};

TEST_F(BusinessTourTest, TheApplyModeDecidesWhetherTheTripTimesAreWritten)
{
    using namespace CDlgBusinessTourIds;
    Open();
    auto* combo = Item<QComboBox>(kApplyModeCombo);
    EXPECT_EQ(combo->count(), 2);
    // Set before the first add only. In mode 0 the 1:30 is not written, so T0 gets "0000" in both
    // limits. The reload after that add resets the pickers, so T1 in mode 1 gets the defaults
    // "0000" and "2359".
    SetTime(kTripMinPicker, 1, 30);
    EXPECT_TRUE(Item<QWidget>(kTripMinPicker)->isEnabled()); // in both modes
    Type(kCodeEdit, "T0");
    Type(kNameEdit, "ignored");
    Click(kAddButton);
    // Only the mode differs between the two adds as far as the trip times go, since the pickers
    // are not touched again.
    combo->setCurrentIndex(1);
    Type(kCodeEdit, "T1");
    Type(kNameEdit, "applied");
    Click(kAddButton);
    const auto t0 = Stored("T0");
    const auto t1 = Stored("T1");
    ASSERT_TRUE(t0 && t1);
    EXPECT_EQ(t0->overtime_min.str(), "0000");
    EXPECT_EQ(t0->overtime_max.str(), "0000");
    EXPECT_EQ(t0->apply_mode, 0);
    EXPECT_EQ(t1->overtime_min.str(), "0000"); // the reload reset the pickers
    EXPECT_EQ(t1->overtime_max.str(), "2359");
    EXPECT_EQ(t1->apply_mode, 1);
    EXPECT_EQ(t1->meal_deductions.str(), "");
    EXPECT_EQ(t1->work_end.str(), "0000");
    EXPECT_EQ(List()->GetItemText(RowOf("T0"), 5), Text("IDS_S_BUSINESS_WORK_IGNORE"));
    // Column 3 shows the trip maximum, "2359" with its colon.
    EXPECT_EQ(List()->GetItemText(RowOf("T1"), 3), "23:59");
    EXPECT_EQ(combo->currentIndex(), 1); // survives the reloads
    List()->SelectRow(RowOf("T0"));
    // Selecting a row sets the combo from the stored mode, replacing the choice that the reloads
    // had kept.
    EXPECT_EQ(combo->currentIndex(), 0);
}
