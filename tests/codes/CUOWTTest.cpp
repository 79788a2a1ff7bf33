/*
 * Drives the working-time rules dialog against a test server and checks what it shows, sends and
 * refuses. The fixture seeds four time codes and one stored rule set, then each test opens a
 * dialog, acts through its controls, and compares boxes, focus and sent requests. Request 20129
 * loads the rules of the chosen code and 20128 applies them, so counts of these two show when the
 * dialog talks to the server. Faults and modal answers have to be set before the step that
 * triggers them.
 */
#include "codes/CUOWT.h"
#include "codes/CUOWTIds.h"

#include "CodeDialogFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace CUOWTIds;

namespace {

class UowtDialogTest : public CodeDialogFixture<CUOWT> {
public:
    // The last argument of Code is the kind: "10", "20" and "40" codes reach the combo, the "30"
    // one does not. Only code 10 has stored rules, so the other two show defaults. "12" and "0012"
    // are equal as numbers, which catches a lookup that compares values instead of text.
    UowtDialogTest()
    {
        store.AddTimeCode(Code("10", "Day", "10"));
        store.AddTimeCode(Code("12", "Holiday", "20"));
        store.AddTimeCode(Code("0012", "Trip", "40"));
        store.AddTimeCode(Code("V", "Leave", "30"));
        rules.Set(DayRules());
    }
    static UnitsOfWorkingTime DayRules()
    {
        UnitsOfWorkingTime u;
        // The rules are keyed by the code padded on the left to eight characters, whereas the
        // combo texts pad it to ten. Find further down needs this exact key.
        u.code = "      10";
        u.name = "Day";
        u.SelectOption(RoundingCategory::Late, RoundingOption::OffToTen);
        // Index 2 is the Late row: this 5 shows up in kLateBasisEdit.
        u.basis[2] = 5;
        u.early_time_number = 1.5;
        // Four HHMM times in a row: lunch 12:00 to 13:00, then night 22:00 to 06:00. Moving the
        // lunch end to 13:30 therefore changes only the second group, giving "1200133022000600".
        u.lunch_night_times = "1200130022000600";
        u.late_calculation = 1;
        return u;
    }
    QComboBox* Combo() const { return Item<QComboBox>(kCodeCombo); }
    bool Checked(int id) const { return Item<QRadioButton>(id)->isChecked(); }
    QString TextOf(int id) const { return Item<QLineEdit>(id)->text(); }
    // Types into an edit and leaves it.
    void Enter(int id, const QString& text) const
    {
        Type(id, text);
        // setText does not emit editingFinished, so the signal is raised by hand; the tests expect
        // out-of-range values to be corrected at this point.
        Q_EMIT Item<QLineEdit>(id)->editingFinished();
    }
    // click() emits clicked as a user's press does, even on a button already checked; setChecked
    // would not.
    void ClickRadio(int id) const { Item<QRadioButton>(id)->click(); }
};

} // namespace

TEST_F(UowtDialogTest, FromTheMenuTheFirstCodesRulesLoadAndApplyBack)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_UOWT"));
    EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint);
    // Work, holiday and trip codes in the server's order; vacation codes have no rules.
    ASSERT_EQ(Combo()->count(), 3);
    EXPECT_EQ(Combo()->itemText(0), "      0012-Trip");
    EXPECT_EQ(Combo()->currentIndex(), 0);
    EXPECT_TRUE(Item<QWidget>(kCloseButton)->isEnabled());
    EXPECT_TRUE(Item<QWidget>(kApplyButton)->isEnabled()); // loaded, with no stored rules
    EXPECT_TRUE(owner.busy.empty());

    Combo()->setCurrentIndex(1); // "10", with stored rules
    // One load for the code selected on opening and one for this change of selection.
    ASSERT_EQ(Sent(20129), 2u);
    EXPECT_TRUE(Checked(kEarlyWorkRadio));
    EXPECT_TRUE(Checked(kNoRoundingRadio));
    EXPECT_EQ(TextOf(kEarlyNumberEdit), "1.5");
    EXPECT_EQ(Item<QTimeEdit>(kLunchStartPicker)->time(), QTime(12, 0));
    EXPECT_EQ(Item<QTimeEdit>(kNightEndPicker)->time(), QTime(6, 0));
    EXPECT_TRUE(Item<QCheckBox>(kLateCalculationBox)->isChecked());
    EXPECT_TRUE(Item<QWidget>(kLateBasisEdit)->isEnabled()); // its row rounds off to ten minutes
    EXPECT_FALSE(Item<QWidget>(kEarlyWorkBasisEdit)->isEnabled());

    // The rounding radios are shared by the rows, so choosing another row must move the check to
    // that row's own option.
    ClickRadio(kLateRadio);
    EXPECT_TRUE(Checked(kOffToTenRadio));
    EXPECT_FALSE(Checked(kNoRoundingRadio));
    EXPECT_EQ(TextOf(kLateBasisEdit), "5");
    // Rounding off to ten minutes takes a basis of at most 9, so 12 becomes 9. With the hour
    // option chosen next, the range is 1 to 59: 75 becomes 59 and 0 becomes 1.
    Enter(kLateBasisEdit, "12");
    EXPECT_EQ(TextOf(kLateBasisEdit), "9");
    ClickRadio(kOffToHourRadio);
    // Changing the option resets the basis to 30 instead of keeping the 9.
    EXPECT_EQ(TextOf(kLateBasisEdit), "30");
    Enter(kLateBasisEdit, "75");
    EXPECT_EQ(TextOf(kLateBasisEdit), "59");
    Enter(kLateBasisEdit, "0");
    EXPECT_EQ(TextOf(kLateBasisEdit), "1");
    ClickRadio(kDownToHourRadio);
    EXPECT_EQ(TextOf(kLateBasisEdit), "30");
    EXPECT_FALSE(Item<QWidget>(kLateBasisEdit)->isEnabled());
    ClickRadio(kDownToHourRadio); // a second click keeps the option
    EXPECT_TRUE(Checked(kDownToHourRadio));
    Enter(kEarlyNumberEdit, "150");
    EXPECT_EQ(TextOf(kEarlyNumberEdit), "99.9");
    Enter(kEarlyNumberEdit, "-1");
    EXPECT_EQ(TextOf(kEarlyNumberEdit), "0");
    Enter(kNightNumberEdit, "2.25");
    Item<QTimeEdit>(kLunchEndPicker)->setTime(QTime(13, 30));
    Item<QCheckBox>(kEarlyCalculationBox)->setChecked(true);

    Click(kApplyButton);
    // Starts from the stored rules and repeats only the edits made above, so the payload
    // comparison also proves that untouched fields go back unchanged.
    UnitsOfWorkingTime want = DayRules();
    want.SelectOption(RoundingCategory::Late, RoundingOption::DownToHour);
    want.basis[2] = 30;
    want.early_time_number = 0;
    want.night_work_time_number = 2.25;
    want.lunch_night_times = "1200133022000600";
    want.early_calculation = 1;
    // An assertion that stops the test, because the next line indexes the first received request.
    ASSERT_EQ(Sent(20128), 1u);
    EXPECT_EQ(server.ReceivedFor(20128)[0].payload, Encoded(want));
    EXPECT_EQ(rules.Find("      10"), want);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Text("IDS_S_UOWT_SUCCESS"));
    EXPECT_EQ(boxes.Boxes()[0].caption, Text("IDS_S_UOWT_SUCCESS"));

    // Another code drops what was not applied and shows its own rules (none: the defaults).
    Enter(kBasicNumberEdit, "3");
    // The 3 typed above was never applied, so the default 1 must replace it.
    Combo()->setCurrentIndex(2);
    EXPECT_EQ(TextOf(kBasicNumberEdit), "1");
    EXPECT_EQ(TextOf(kLateBasisEdit), "30");
    EXPECT_EQ(Item<QTimeEdit>(kLunchEndPicker)->time(), QTime(0, 0));
    EXPECT_FALSE(Item<QCheckBox>(kLateCalculationBox)->isChecked());
    EXPECT_TRUE(Checked(kEarlyWorkRadio));
    EXPECT_TRUE(Checked(kNoRoundingRadio));

    QTest::keyClick(Item<QLineEdit>(kBasicNumberEdit), Qt::Key_Return); // Enter does nothing
    EXPECT_TRUE(dlg->isVisible());
    Click(kCloseButton);
    EXPECT_TRUE(ClosedWith(CUOWT::kCloseCode));
}

TEST_F(UowtDialogTest, ApplyWaitsForTheRulesAndRefusesWhatTheyCannotHold)
{
    // A refused load shows its box and the defaults; nothing may be applied over rules unseen.
    server.SetFault(20129, {.code = 1});
    Open();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_FAIL_BRING_USER_LIST")});
    EXPECT_FALSE(Item<QWidget>(kApplyButton)->isEnabled());
    EXPECT_EQ(TextOf(kEarlyWorkBasisEdit), "30");

    // A lost connection: its text, and still nothing to apply.
    server.SetFault(20129, {.closeWithoutAnswer = true});
    boxes.Clear();
    Combo()->setCurrentIndex(1);
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(Item<QWidget>(kApplyButton)->isEnabled());

    // Clearing the fault alone loads nothing; selecting another code sends the new request that
    // enables Apply.
    server.ClearFaults();
    Combo()->setCurrentIndex(2);
    ASSERT_TRUE(Item<QWidget>(kApplyButton)->isEnabled());

    // Bad values typed and Apply pressed at once: the box, the focus, nothing sent.
    ClickRadio(kEarlyLeaveRadio);
    ClickRadio(kOffToHourRadio);
    // Type leaves out editingFinished, so 75 is still in the edit when Apply runs its own check.
    // Enter would already have turned it into 59.
    Type(kEarlyLeaveBasisEdit, "75");
    boxes.Clear();
    Click(kApplyButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_UOWT_BASIS_RANGE", 1, 59)});
    EXPECT_TRUE(FocusIs(kEarlyLeaveBasisEdit));
    // A valid basis is put back so that the next refusal comes from the number field alone.
    Enter(kEarlyLeaveBasisEdit, "20");
    Type(kExtensionNumberEdit, "-");
    boxes.Clear();
    Click(kApplyButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_UOWT_NUMBER_RANGE")});
    EXPECT_TRUE(FocusIs(kExtensionNumberEdit));
    EXPECT_EQ(Sent(20128), 0u);
}

TEST_F(UowtDialogTest, AfterAnAddTheNewCodeIsChosenAndCloseWaitsForApply)
{
    CUOWT rulesDialog;
    rulesDialog.SetPreselectedCode("12"); // exactly "12", not "0012" of the same value
    server.SetFault(20128, {.code = 1});
    // The answer is queued before DoModal, which does not return until the window closes.
    modals.Next<CUOWT>([this](CUOWT& d) {
        EXPECT_EQ(d.Control<QComboBox>(kCodeCombo)->currentText(), "        12-Holiday");
        auto* close = d.Control<QPushButton>(kCloseButton);
        EXPECT_FALSE(close->isEnabled());
        QTest::keyClick(&d, Qt::Key_Escape); // no way out but Close
        EXPECT_TRUE(d.isVisible());
        d.Control<QPushButton>(kApplyButton)->click();
        EXPECT_EQ(boxes.Texts(),
                  (std::vector<QString>{Text("IDS_FAIL_INSERT_USER"), Text("IDS_S_UOWT_FAILURE")}));
        EXPECT_TRUE(close->isEnabled()); // whatever the outcome
        // click() does nothing on a disabled button, so this ends the modal loop only because the
        // failed apply has released Close.
        close->click();
    });
    EXPECT_EQ(rulesDialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_TRUE(owner.closeCodes.empty());

    // When the list cannot be loaded there is nothing to apply: Close is not held back.
    server.ClearFaults();
    server.SetFault(20061, {.code = 1});
    boxes.Clear();
    CUOWT empty;
    empty.SetPreselectedCode("12");
    modals.Next<CUOWT>([](CUOWT& d) {
        EXPECT_EQ(d.Control<QComboBox>(kCodeCombo)->count(), 0);
        EXPECT_FALSE(d.Control<QWidget>(kApplyButton)->isEnabled());
        d.Control<QPushButton>(kCloseButton)->click();
    });
    empty.DoModal();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_FAIL_BRING_USER_LIST")});
}
