#include "platform/ui/CDialog.h"
#include "support/DialogOwner.h"
#include "support/ModalAnswers.h"
#include "support/ScriptedMessageBox.h"
#include "text/UiText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace {

using Owner = DialogOwner;

// The constructor only builds named widgets; OnInitDialog ties them to the members. The members
// are public so that tests can compare them with the fields after a transfer.
class SampleDialog : public CDialog {
public:
    // The number passed to the base is also the code that the owner receives when a modeless
    // instance closes.
    SampleDialog() : CDialog(3025)
    {
        auto* form = new QFormLayout(this);
        auto* group = new QGroupBox(this);
        group->setObjectName("id1058");
        form->addRow(group);
        Add<QLineEdit>(form, 1021);
        Add<QLineEdit>(form, 1009);
        Add<QLineEdit>(form, 1138);
        Add<QLabel>(form, 1060);
        Add<QPushButton>(form, 1016);
        Add<QPushButton>(form, IDOK);
        Add<QPushButton>(form, IDCANCEL);
    }

    // These values reach the fields through UpdateData(false) in OnInitDialog, so a freshly
    // created dialog shows "kim" and "3700".
    QString name = "kim";
    int port = 3700;
    QString host = "ta.example";
    QString label = "label";
    int closeBoxes = 0;
    int destroyed = 0;

protected:
    bool OnInitDialog() override
    {
        // The bindings hold addresses of members, and their order is the transfer order: name is
        // read before port, and host after it. Reordering them changes which members are already
        // updated when the number is rejected.
        BindText(1021, &name);
        BindNumber(1009, &port);
        BindText(1138, &host);
        BindText(1060, &label);
        // Throws from inside a command handler, to show that the base catches the exception and
        // turns it into a box.
        OnCommand(1016, [] { throw std::runtime_error("refused by the server"); });
        // Has to follow the bindings, because they tell it which member goes to which field.
        UpdateData(false);
        return true;
    }
    void OnClose() override
    {
        // Counts only closes that arrive through the window's close box; Cancel and Escape end the
        // dialog without passing here. The base call then does the actual closing.
        ++closeBoxes;
        CDialog::OnClose();
    }
    void OnDestroy() override { ++destroyed; }

private:
    template <class T> void Add(QFormLayout* form, int id)
    {
        auto* w = new T(this);
        // Lookup goes by object name, so a control without this name can't be found by its number.
        // ControlName gives "id1021" for 1021, but "idOK" and "idCancel" for the two standard
        // buttons.
        w->setObjectName(ControlName(id));
        form->addRow(w);
    }
};

QLineEdit* Edit(CDialog& dlg, int id)
{
    return dlg.Control<QLineEdit>(id);
}

} // namespace

TEST(CDialog, FindsControlsByTheirIdsAndSetsTheirTexts)
{
    SampleDialog dlg;
    dlg.Create(nullptr);
    EXPECT_EQ(dlg.GetDlgItem(IDOK)->objectName(), "idOK");
    EXPECT_EQ(dlg.GetDlgItem(IDCANCEL)->objectName(), "idCancel");
    EXPECT_EQ(dlg.GetDlgItem(1021)->objectName(), "id1021");
    // An unknown number yields null, so callers have to check the result when a control may be
    // absent.
    EXPECT_EQ(dlg.GetDlgItem(4711), nullptr);

    dlg.SetDlgItemText(1058, "Server"); // group box: its title
    dlg.SetDlgItemText(IDOK, "Apply");  // button
    EXPECT_EQ(dlg.Control<QGroupBox>(1058)->title(), "Server");
    EXPECT_EQ(dlg.GetDlgItemText(IDOK), "Apply");
    // Here the second item is a text key, not the text itself: the label ends up with the text
    // stored under that key.
    dlg.SetDlgItemTexts({{1060, "IDS_S_APP_WINDOW_TITLE"}});
    EXPECT_EQ(dlg.Control<QLabel>(1060)->text(), "Tessara Work");
}

TEST(CDialog, UpdateDataExchangesInBindingOrderAndStopsAtABadNumber)
{
    ScriptedMessageBox boxes;
    SampleDialog dlg;
    dlg.Create(nullptr);
    EXPECT_EQ(Edit(dlg, 1021)->text(), "kim");
    EXPECT_EQ(Edit(dlg, 1009)->text(), "3700");

    Edit(dlg, 1021)->setText("lee");
    // Blanks around a number are accepted, so " 80 " is stored as 80.
    Edit(dlg, 1009)->setText(" 80 ");
    Edit(dlg, 1138)->setText("other.example");
    EXPECT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.name, "lee");
    EXPECT_EQ(dlg.port, 80);
    EXPECT_EQ(dlg.host, "other.example");
    EXPECT_TRUE(boxes.Boxes().empty());

    dlg.show();
    // Three ways to fail: nothing entered, digits followed by a letter, and a value too large for
    // a 32-bit int.
    for (const char* bad : {"", "12a", "99999999999"}) {
        Edit(dlg, 1021)->setText("park");
        Edit(dlg, 1009)->setText(bad);
        Edit(dlg, 1138)->setText("not read");
        EXPECT_FALSE(dlg.UpdateData(true)) << bad;
        // A failed transfer is not rolled back. After false the members are a mix: name is new,
        // while port and host keep their former values.
        EXPECT_EQ(dlg.name, "park");          // read before the bad number
        EXPECT_EQ(dlg.port, 80);              // kept
        EXPECT_EQ(dlg.host, "other.example"); // not reached
        EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(1009));
    }
    // One warning for each bad value, and none from the successful transfer before the loop.
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Warning);
    EXPECT_FALSE(boxes.Boxes()[0].text.isEmpty());
}

TEST(CDialog, ModelessClosePostsItsCodeToTheOwnerWhichDeletesIt)
{
    // One way for a user to close the dialog, with the number of OnClose calls it should cause.
    struct Road {
        const char* name;
        std::function<void(SampleDialog&)> close;
        int closeBoxes;
    };
    const std::vector<Road> roads = {
        {"cancel button", [](SampleDialog& d) { d.Control<QPushButton>(IDCANCEL)->click(); }, 0},
        {"escape", [](SampleDialog& d) { QTest::keyClick(d.GetDlgItem(1021), Qt::Key_Escape); }, 0},
        {"close box", [](SampleDialog& d) { d.close(); }, 1},
    };
    for (const Road& road : roads) {
        Owner owner;
        // QPointer turns null when the object is deleted, so the test can tell a dialog that is
        // merely hidden from one that is gone. Nothing here deletes it; that is left to the owner.
        QPointer<SampleDialog> dlg = new SampleDialog;
        ASSERT_TRUE(dlg->Create(&owner));
        dlg->show();
        road.close(*dlg);
        // The click or key handler has only just returned, so deleting the dialog during the close
        // would have destroyed an object still running its own code.
        ASSERT_TRUE(dlg) << road.name << ": deleted inside its own handler";
        EXPECT_FALSE(dlg->isVisible()) << road.name;
        EXPECT_EQ(dlg->closeBoxes, road.closeBoxes) << road.name;
        // OnDestroy has already run while the object still exists, so it belongs to the close and
        // not to the destructor.
        EXPECT_EQ(dlg->destroyed, 1) << road.name;
        dlg->close(); // a second close posts nothing more
        // Delivers what the close posted to the owner. Only then does the owner record the code
        // and delete the dialog.
        QCoreApplication::sendPostedEvents(&owner);
        EXPECT_TRUE(dlg.isNull()) << road.name;
        EXPECT_EQ(owner.closeCodes, std::vector<int>{3025}) << road.name;
    }
}

TEST(CDialog, ModalRunEndsWithTheCodeOfEndDialog)
{
    ScriptedMessageBox boxes;
    {
        SampleDialog dlg;
        ModalAnswers modals;
        // Queued first, because DoModal blocks and the action has to run while the dialog is open.
        modals.Next<SampleDialog>([](SampleDialog& d) {
            Edit(d, 1021)->setText("choi");
            QTest::keyClick(d.GetDlgItem(1021), Qt::Key_Return); // Enter on an edit: IDOK
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // The member was updated without an explicit UpdateData in the test: ending with IDOK
        // reads the fields first.
        EXPECT_EQ(dlg.name, "choi");
        EXPECT_EQ(dlg.destroyed, 1);
    }
    {
        SampleDialog dlg;
        ModalAnswers modals;
        modals.Next<SampleDialog>([](SampleDialog& d) { d.close(); });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL); // the close box defaults to IDCANCEL
        EXPECT_EQ(dlg.closeBoxes, 1);
    }
    {
        // OK with a bad number stays open; Enter on a button presses that button.
        SampleDialog dlg;
        ModalAnswers modals;
        modals.Next<SampleDialog>([](SampleDialog& d) {
            Edit(d, 1009)->setText("x");
            // The transfer stops at "x", shows one warning and leaves the dialog open.
            d.Control<QPushButton>(IDOK)->click();
            EXPECT_TRUE(d.isVisible());
            d.Control<QPushButton>(IDOK)->setEnabled(false);
            // Field 1009 still holds "x", so if Enter got through to the disabled OK button, a
            // second warning would appear and the count at the end would be 2.
            QTest::keyClick(d.GetDlgItem(1021), Qt::Key_Return); // OK disabled: nothing
            EXPECT_TRUE(d.isVisible());
            d.GetDlgItem(IDCANCEL)->setFocus();
            QTest::keyClick(d.GetDlgItem(IDCANCEL), Qt::Key_Return);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(boxes.Boxes().size(), 1u); // the one bad number
    }
}

TEST(CDialog, HandlerExceptionShowsTheErrorBoxAndKeepsTheDialog)
{
    ScriptedMessageBox boxes;
    Owner owner;
    SampleDialog dlg;
    dlg.Create(&owner);
    dlg.show();
    dlg.Control<QPushButton>(1016)->click();
    // The box text is the exception's what(). That click() returned at all shows the exception did
    // not travel on through Qt's event code.
    ASSERT_EQ(boxes.Texts(), std::vector<QString>{"refused by the server"});
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(dlg.isVisible());
}

TEST(ScopedBusy, StopsOnEveryWayOut)
{
    Owner owner;
    try {
        ScopedBusy busy(&owner);
        // Leaves the scope by unwinding, so the destructor has to stop the indicator.
        throw std::runtime_error("lost");
    } catch (const std::exception&) {
    }
    {
        ScopedBusy busy(&owner);
        // After an explicit Stop the destructor must not report again, or a third 100 would appear
        // in the list.
        busy.Stop();
    }
    // A null owner is allowed and records nothing. The four entries come from the two scopes
    // above: 1 at the start and 100 at the stop of each.
    ScopedBusy none(nullptr);
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100, 1, 100}));
}

TEST(CDialog, StaysCentredOverItsOwnerWhenItsTextsGrowAfterTheCentring)
{
    // As every dialog does: centre first, then set the texts of its keys.
    class WideningDialog : public CDialog {
    public:
        WideningDialog() : CDialog(3026)
        {
            auto* layout = new QVBoxLayout(this);
            auto* label = new QLabel(QStringLiteral("x"), this);
            label->setObjectName(ControlName(1061));
            layout->addWidget(label);
        }

    protected:
        bool OnInitDialog() override
        {
            CenterWindow();
            // The text makes the dialog much wider after it was centred. If its left edge stayed
            // put, growing by 800 pixels would move its centre 400 to the right.
            SetDlgItemText(1061, QString(120, QLatin1Char('w')));
            return true;
        }
    };
    Owner owner;
    owner.setGeometry(100, 80, 1000, 700);
    owner.show();
    WideningDialog dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    dlg.show();
    const QPoint offset = dlg.frameGeometry().center() - owner.frameGeometry().center();
    EXPECT_LE(std::abs(offset.x()), 4) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 4) << offset.y();
    // Guards the test itself: without real growth the offset checks would pass and prove nothing.
    EXPECT_GT(dlg.width(), 400);
}

TEST(CDialog, ClickingTheTextBesideACheckBoxTogglesIt)
{
    // A check box without a text of its own and the label that carries it.
    class OptionDialog : public CDialog {
    public:
        OptionDialog()
        {
            auto* layout = new QHBoxLayout(this);
            box = new QCheckBox(this);
            box->setObjectName(ControlName(1007));
            text = new QLabel(QStringLiteral("Count the scheduled start"), this);
            text->setObjectName(ControlName(1061));
            // The buddy link is what connects the label to its check box.
            text->setBuddy(box);
            layout->addWidget(box);
            layout->addWidget(text);
        }
        QCheckBox* box;
        QLabel* text;
        int clicks = 0;

    protected:
        bool OnInitDialog() override
        {
            OnCommand(1007, [this] { ++clicks; });
            return true;
        }
    };
    OptionDialog dlg;
    ASSERT_TRUE(dlg.Create(nullptr));
    dlg.show();
    QTest::mouseClick(dlg.text, Qt::LeftButton);
    EXPECT_TRUE(dlg.box->isChecked());
    EXPECT_EQ(dlg.clicks, 1); // the box's own handler runs as for a click on the box
    EXPECT_EQ(dlg.focusWidget(), dlg.box);
    // The right click must do nothing. If it toggled the box, the left click after it would leave
    // the box checked and the count at 3.
    QTest::mouseClick(dlg.text, Qt::RightButton);
    QTest::mouseClick(dlg.text, Qt::LeftButton);
    EXPECT_FALSE(dlg.box->isChecked());
    EXPECT_EQ(dlg.clicks, 2);

    dlg.box->setEnabled(false);
    QTest::mouseClick(dlg.text, Qt::LeftButton);
    EXPECT_FALSE(dlg.box->isChecked());
    EXPECT_EQ(dlg.clicks, 2);
}

TEST(CDialog, AnExchangeShowsOneBoxAfterTheBusyIndicatorStopped)
{
    // Makes Exchange callable from the table of cases, outside the class.
    class ExchangingDialog : public CDialog {
    public:
        using CDialog::Exchange;
    };
    // Notes the busy states that came before each box.
    class BusyAtBox final : public MessageBoxService {
    public:
        // Takes over as the message box service for the lifetime of this object and remembers the
        // previous one, which the destructor puts back. Nested instances must therefore end in
        // reverse order.
        explicit BusyAtBox(const Owner& owner) : owner_(owner) { previous_ = InstallMessageBoxService(this); }
        ~BusyAtBox() override { InstallMessageBoxService(previous_); }
        MessageAnswer Show(const MessageBoxRequest& request) override
        {
            boxes.push_back(request);
            // Copies the list at the moment the box is requested, so states added later can't hide
            // a wrong order.
            busyBefore.push_back(owner_.busy);
            return MessageAnswer::Ok;
        }
        QString AskFilePath(const FileDialogRequest&) override { return {}; }
        std::vector<MessageBoxRequest> boxes;
        std::vector<std::vector<int>> busyBefore;

    private:
        const Owner& owner_;
        MessageBoxService* previous_ = nullptr;
    };

    Owner owner;
    ExchangingDialog dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    const auto fails = [] { throw std::runtime_error("connection lost"); };
    // Each case gives the request, the expected result, the busy states and the box, if there is
    // one. A request that returns nothing counts as success when it completes, while one that
    // returns bool decides the result itself.
    const struct {
        const char* name;
        std::function<bool(ExchangingDialog&)> run;
        bool result;
        std::vector<int> busy;
        QString caption; // empty: no box
        MessageIcon icon;
    } cases[] = {
        {"done",
         [](ExchangingDialog& d) { return d.Exchange([] {}); },
         true,
         {1, 100},
         {},
         MessageIcon::None},
        {"refused: the request's own box only",
         [](ExchangingDialog& d) { return d.Exchange([] { return false; }); },
         false,
         {1, 100},
         {},
         MessageIcon::None},
        {"thrown",
         [&](ExchangingDialog& d) { return d.Exchange(fails); },
         false,
         {1, 100},
         LoadUiText("IDS_S_APP_WINDOW_TITLE"),
         MessageIcon::Error},
        {"thrown, without the indicator, in the program's box",
         [&](ExchangingDialog& d) { return d.Exchange(fails, {.busy = false, .box = ErrorBox::Program}); },
         false,
         {},
         "Tessara Work",
         MessageIcon::Error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The owner is shared by the cases, so states left from the previous one have to go first.
        owner.busy.clear();
        BusyAtBox boxes(owner);
        EXPECT_EQ(c.run(dlg), c.result);
        EXPECT_EQ(owner.busy, c.busy);
        if (c.caption.isEmpty()) {
            EXPECT_TRUE(boxes.boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].text, "connection lost");
        EXPECT_EQ(boxes.boxes[0].caption, c.caption);
        EXPECT_EQ(boxes.boxes[0].icon, c.icon);
        // With the indicator on, the snapshot must be {1, 100}; a box shown too early would have
        // seen only {1}.
        EXPECT_EQ(boxes.busyBefore[0], c.busy); // the indicator had stopped
    }
}

TEST(CDialog, EveryDialogGetsTheHouseLookFromTheBase)
{
    // A template as a new dialog would bring it: a group box, a read-only
    // field first in the tab order, a label beside each field.
    class FormDialog : public CDialog {
    public:
        // Sets none of the look itself, so what is checked below comes from the base class.
        FormDialog() : CDialog(3027)
        {
            auto* layout = new QVBoxLayout(this);
            group = new QGroupBox(QStringLiteral("Server"), this);
            form = new QFormLayout(group);
            shown = new QLineEdit(QStringLiteral("20260101123456789"), group);
            shown->setReadOnly(true);
            typed = new QLineEdit(group);
            form->addRow(QStringLiteral("Terminal ID"), shown);
            form->addRow(QStringLiteral("비밀번호 확인"), typed);
            layout->addWidget(group);
            ok = new QPushButton(QStringLiteral("OK"), this);
            ok->setObjectName(ControlName(IDOK));
            layout->addWidget(ok);
        }
        QGroupBox* group;
        QFormLayout* form;
        QLineEdit* shown;
        QLineEdit* typed;
        QPushButton* ok;
    };
    Owner owner;
    owner.show();
    FormDialog dlg;
    ASSERT_TRUE(dlg.Create(&owner));
    dlg.show();

    EXPECT_TRUE(dlg.group->isFlat()); // drawn as a caption with a rule, as cdxCRotBevelLine is
    EXPECT_EQ(dlg.form->horizontalSpacing(), CDialog::LabelSpacing(&dlg));
    EXPECT_GE(CDialog::LabelSpacing(&dlg), 12);
    // Read-only reads as read-only and does not take the first focus.
    EXPECT_EQ(dlg.shown->palette().color(QPalette::Base), dlg.palette().color(QPalette::Window));
    // The counterpart to the check above: an editable field must differ from the window colour, or
    // the read-only look would mean nothing.
    EXPECT_NE(dlg.typed->palette().color(QPalette::Base), dlg.palette().color(QPalette::Window));
    EXPECT_EQ(dlg.focusWidget(), dlg.typed);
    EXPECT_EQ(dlg.FirstEditableField(), dlg.typed);
    // The look follows the field when it changes later.
    dlg.shown->setReadOnly(false);
    EXPECT_EQ(dlg.shown->palette().color(QPalette::Base), dlg.typed->palette().color(QPalette::Base));
    dlg.typed->setReadOnly(true);
    EXPECT_EQ(dlg.typed->palette().color(QPalette::Base), dlg.palette().color(QPalette::Window));
    // The two fields have swapped roles, and the answer follows their current state, not the one
    // at creation.
    EXPECT_EQ(dlg.FirstEditableField(), dlg.shown);
}

TEST(CDialog, AFocusChosenInOnInitDialogStaysUnlessItIsOnAReadOnlyField)
{
    class FocusDialog : public CDialog {
    public:
        explicit FocusDialog(bool readOnlyChoice) : readOnlyChoice_(readOnlyChoice)
        {
            auto* layout = new QVBoxLayout(this);
            // Iterates by reference to the pointers, so the loop fills the array itself.
            for (QLineEdit*& edit : edits) {
                edit = new QLineEdit(this);
                layout->addWidget(edit);
            }
            edits[0]->setReadOnly(true);
        }
        std::array<QLineEdit*, 3> edits{};

    protected:
        bool OnInitDialog() override
        {
            // The editable choice is the last field, not the middle one, because the middle one is
            // where focus goes by default and the test could not tell the two apart.
            edits[readOnlyChoice_ ? 0 : 2]->setFocus();
            return true;
        }

    private:
        bool readOnlyChoice_;
    };
    FocusDialog chosen(false);
    chosen.Create(nullptr);
    chosen.show();
    EXPECT_EQ(chosen.focusWidget(), chosen.edits[2]);
    FocusDialog readOnly(true);
    readOnly.Create(nullptr);
    readOnly.show();
    // Focus on the read-only field is not kept; it moves to the first editable one, which is index
    // 1.
    EXPECT_EQ(readOnly.focusWidget(), readOnly.edits[1]);
}
