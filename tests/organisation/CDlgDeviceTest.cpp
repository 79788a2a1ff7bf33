/*
 * Drives the terminal dialog against a test server and store: loading the list (20031), changing
 * the use flag (20032), refusing records that do not fit, and staying responsive during a slow
 * load. The fixture stores three terminals before a test calls Open. Tests choose a row by its ID,
 * set the check box and click Update, then compare the payload with an encoded record. The last
 * test adds a widget that notes its paints and a second thread that posts input while the dialog
 * waits for its answer.
 */
#include "organisation/CDlgDevice.h"
#include "organisation/CDlgDeviceIds.h"

#include "DialogFixture.h"
#include "platform/ui/CListCtrlEx.h"

#include "platform/ui/UiWait.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <thread>

using namespace CDlgDeviceIds;
using namespace kov_protocol;

namespace {

// Takes raw bytes and does no text conversion, so a test can store a name that is not valid CP949.
wkDevice Device(std::string_view id, std::string_view name, std::string_view flag)
{
    wkDevice d;
    d.terminal_id = id;
    d.terminal_name = name;
    d.use_flag = flag;
    return d;
}

class DlgDeviceTest : public DialogFixture<CDlgDevice> {
public:
    // The third flag is a lower-case y on purpose: it must not count as in use.
    DlgDeviceTest()
    {
        store.AddDevice(Device("1", "Gate", "Y"));
        store.AddDevice(Device("2", "Lobby", "N"));
        store.AddDevice(Device("3", "Back door", "y"));
    }
    CListCtrlEx* List() const { return Item<CListCtrlEx>(kDeviceList); }
    // Tests go by ID so that they do not depend on the sort order. Returns -1 if the ID is not
    // listed.
    int RowOf(const QString& id) const
    {
        for (int row = 0; row < List()->GetItemCount(); ++row)
            if (List()->GetItemText(row, 0) == id)
                return row;
        return -1;
    }
    QCheckBox* Use() const { return Item<QCheckBox>(kUseCheck); }
};

} // namespace

TEST_F(DlgDeviceTest, OpensWithNothingChosen)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_8"));
    EXPECT_EQ(List()->GetItemCount(), 3);
    EXPECT_EQ(List()->GetItemText(1, 2), "N");
    EXPECT_EQ(Item<QLineEdit>(kIdEdit)->text(), "");
    // With nothing chosen the box starts out checked, whatever the stored flags are.
    EXPECT_TRUE(Use()->isChecked());
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));
    Click(kUpdateButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_CHOOSE_TERMINAL")});
    EXPECT_EQ(Sent(20032), 0u);
}

TEST_F(DlgDeviceTest, ChangingTheFlagSendsTheTerminalBackAndReloads)
{
    Open();
    List()->SelectRow(RowOf("2"));
    EXPECT_EQ(Item<QLineEdit>(kIdEdit)->text(), "2");
    EXPECT_EQ(Item<QLineEdit>(kNameEdit)->text(), "Lobby");
    EXPECT_FALSE(Use()->isChecked());
    EXPECT_FALSE(Item<QLineEdit>(kIdEdit)->isEnabled());

    Use()->setChecked(true);
    Click(kUpdateButton);
    ASSERT_EQ(Sent(20032), 1u);
    // The whole record goes back, with ID and name unchanged and only the flag turned from N to Y.
    EXPECT_EQ(server.ReceivedFor(20032)[0].payload, Encoded(Device("2", "Lobby", "Y")));
    EXPECT_EQ(List()->GetItemText(RowOf("2"), 2), "Y");
    EXPECT_EQ(Item<QLineEdit>(kIdEdit)->text(), "");     // the reload clears the form ...
    EXPECT_FALSE(Item<QLineEdit>(kIdEdit)->isEnabled()); // ... and the ID stays disabled
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DlgDeviceTest, OnlyAnUpperCaseYChecksTheBox)
{
    store.AddDevice(Device("4", "Dock", ""));
    Open();
    for (const char* id : {"3", "4"}) {
        List()->SelectRow(RowOf(id));
        EXPECT_FALSE(Use()->isChecked()) << id;
    }
    // Terminal 4 is still chosen, and its empty flag shows as unchecked. Saving without touching
    // the box therefore stores N in place of the empty value.
    Click(kUpdateButton);
    EXPECT_EQ(store.Devices()[3].use_flag.str(), "N");
}

TEST_F(DlgDeviceTest, SendsTheNameBackAsTheBytesItCameWith)
{
    // A name whose bytes are not CP949 cannot survive a round trip through the UI's text.
    store.AddDevice(Device("5", "Hall \xFF\xFE", "N"));
    Open();
    List()->SelectRow(RowOf("5"));
    Use()->setChecked(true);
    Click(kUpdateButton);
    ASSERT_EQ(Sent(20032), 1u);
    EXPECT_EQ(server.ReceivedFor(20032)[0].payload, Encoded(Device("5", "Hall \xFF\xFE", "Y")));
}

TEST_F(DlgDeviceTest, RefusesTerminalsThatDoNotFitTheRecord)
{
    struct Case {
        wkDevice device;
        QString text;
        bool focusOnName;
    };
    // The stored records can be larger than the dialog accepts: a 19-digit ID against 18, and a
    // 65-byte name against 64. A problem with the name moves the focus there, while one with the
    // ID leaves it on Refresh.
    const std::vector<Case> cases = {
        {Device("1234567890123456789", "Gate", "Y"), Text("IDS_S_DIGIT_TERMINAL", 18, 19), false},
        {Device("6", "", "Y"), Text("IDS_S_INPUT_TERMINAL_NAME"), true},
        {Device("7", std::string(65, 'n'), "Y"), Text("IDS_S_DIGIT_TERMINAL_NAME", 64, 65), true},
    };
    // Stored before Open, because ID and name cannot be typed and reach the form only through a
    // chosen row.
    for (const Case& c : cases)
        store.AddDevice(c.device);
    Open();
    for (const Case& c : cases) {
        boxes.Clear();
        List()->SelectRow(RowOf(QString::fromStdString(c.device.terminal_id.str())));
        Item<QWidget>(kRefreshButton)->setFocus();
        Click(kUpdateButton);
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{c.text});
        EXPECT_EQ(dlg->focusWidget(), Item<QWidget>(c.focusOnName ? kNameEdit : kRefreshButton));
    }
    EXPECT_EQ(Sent(20032), 0u);
}

TEST_F(DlgDeviceTest, AFailedChangeKeepsTheFormAndTheList)
{
    Open();
    List()->SelectRow(RowOf("1"));
    Use()->setChecked(false);
    struct Fault {
        peer::AnswerFault fault;
        std::vector<QString> texts; // empty: one box with the transport's own text
    };
    // Code 5 brings two boxes, its own message and then the general one, where code 1 brings the
    // general one alone. A reset connection brings a single box whose text is not compared.
    for (const Fault& f :
         {Fault{{.code = 1}, {Text("IDS_FAIL_INSERT_ENVIRONMENT")}},
          Fault{{.code = 5}, {Text("IDS_S_INVALID_TIMESTAMP"), Text("IDS_FAIL_INSERT_ENVIRONMENT")}},
          Fault{{.resetWithoutAnswer = true}, {}}}) {
        boxes.Clear();
        owner.busy.clear();
        server.SetFault(20032, f.fault);
        Click(kUpdateButton);
        if (f.texts.empty()) {
            EXPECT_EQ(boxes.Texts().size(), 1u);
        } else {
            EXPECT_EQ(boxes.Texts(), f.texts);
        }
        EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));
        EXPECT_EQ(Item<QLineEdit>(kIdEdit)->text(), "1");
        EXPECT_FALSE(Use()->isChecked());
        EXPECT_EQ(Sent(20031), 1u); // not reloaded
    }
}

TEST_F(DlgDeviceTest, AFailedLoadKeepsTheDialogUsable)
{
    server.SetFault(20031, {.code = 1});
    Open();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_FAIL_BRING_USER_LIST")});
    EXPECT_EQ(List()->GetItemCount(), 0);
    server.ClearFaults();
    Click(kRefreshButton);
    EXPECT_EQ(List()->GetItemCount(), 3);
    // Closing the window ends the dialog with its own close code.
    dlg->close();
    EXPECT_TRUE(ClosedWith(CDlgDevice::kCloseCode));
}

TEST_F(DlgDeviceTest, AnEighteenDigitIdShowsWholeAndTheFirstFocusIsOnTheUseFlag)
{
    const std::string longId = "201912310000123456";
    store.AddDevice(Device(longId, "Warehouse north entrance, gate 2", "Y"));
    Open();
    const QFontMetrics metrics = List()->fontMetrics();
    // Strictly wider than the text, since a column that only just equals it leaves no room for the
    // cell's margins.
    EXPECT_GT(List()->columnWidth(0), metrics.horizontalAdvance(QString::fromStdString(longId)));
    EXPECT_GT(List()->columnWidth(1), metrics.horizontalAdvance("Warehouse north entrance, gate 2"));
    // The list asks for room for its columns, so the dialog opens wide enough.
    int columns = 0;
    // If the columns together fit into the viewport, no part of the list has to be scrolled
    // sideways.
    for (int c = 0; c < List()->GetColumnCount(); ++c)
        columns += List()->columnWidth(c);
    EXPECT_GE(List()->viewport()->width(), columns);

    // ID and name are shown, not typed: they read so and the focus starts on the flag.
    for (int id : {kIdEdit, kNameEdit}) {
        EXPECT_TRUE(Item<QLineEdit>(id)->isReadOnly());
        EXPECT_EQ(Item<QLineEdit>(id)->palette().color(QPalette::Base),
                  dlg->palette().color(QPalette::Window));
    }
    EXPECT_EQ(dlg->focusWidget(), Use());
}

namespace {

// Counts its paints and what the program showed while it was painted.
class PaintProbe final : public QWidget {
public:
    using QWidget::QWidget;
    int paintsInWait = 0;
    // Starts as the arrow, so the later check for the wait cursor cannot pass unless a paint took
    // place during the wait.
    Qt::CursorShape cursorInWait = Qt::ArrowCursor;

protected:
    // Paints outside a wait are not counted. overrideCursor returns null when no override is set,
    // hence the test before its shape is read.
    void paintEvent(QPaintEvent*) override
    {
        if (!UiWait::Waiting())
            return;
        ++paintsInWait;
        if (const QCursor* cursor = QApplication::overrideCursor())
            cursorInWait = cursor->shape();
    }
};

} // namespace

TEST_F(DlgDeviceTest, ASlowServerKeepsTheDialogPaintingWithTheWaitCursorAndHoldsInputBack)
{
    UiWait wait; // as the program has from its start
    Open();
    // The dialog is its parent and deletes it.
    auto* probe = new PaintProbe(dlg);
    probe->setGeometry(0, 0, 8, 8);
    probe->show();
    // Lets the first paints happen now, so that those counted later belong to the wait.
    QTest::qWait(20);
    auto* refresh = Item<QPushButton>(kRefreshButton);
    int clicksInWait = 0;
    int clicksAfter = 0;
    int togglesInWait = 0;
    bool callInWait = false;
    // Each click is counted by whether a wait is running when it arrives, which separates input
    // let through too early from input held back.
    QObject::connect(refresh, &QPushButton::clicked,
                     [&] { ++(UiWait::Waiting() ? clicksInWait : clicksAfter); });
    QObject::connect(Use(), &QCheckBox::toggled, [&] { togglesInWait += UiWait::Waiting() ? 1 : 0; });

    // The answer takes 700 ms and the thread below acts after 250 ms, so its work falls well
    // inside the wait.
    server.SetFault(20031, {.delay = std::chrono::milliseconds(700)});
    // While the list loads, something repaints the probe (as a window
    // uncovered does), a call arrives (as a screen reader's do), and a
    // person clicks Refresh and presses Space on the flag.
    // The input is made here: Qt makes its default pointing device on the UI thread.
    const QPointF centre = QRectF(refresh->rect()).center();
    // The events are allocated with new because postEvent takes ownership of them and the event
    // queue deletes them. Press and release come in pairs, as a button reacts to the two together.
    std::vector<std::pair<QObject*, QEvent*>> input;
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        input.emplace_back(refresh, new QMouseEvent(type, centre, refresh->mapToGlobal(centre),
                                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        input.emplace_back(Use(), new QKeyEvent(type, Qt::Key_Space, Qt::NoModifier, " "));
    std::thread during([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        // The queued call runs on the UI thread, where the probe lives, and not on this one. It
        // can set callInWait only if the wait goes on processing such calls.
        QMetaObject::invokeMethod(
            probe,
            [&] {
                callInWait = UiWait::Waiting();
                probe->update();
            },
            Qt::QueuedConnection);
        for (const auto& [receiver, event] : input)
            QCoreApplication::postEvent(receiver, event);
    });
    Click(kRefreshButton);
    // The thread uses locals by reference, so it has to end before they are read or go out of
    // scope.
    during.join();
    // The held click has not been delivered yet, so resetting here does not lose it.
    clicksAfter = 0; // the click that started the wait

    EXPECT_TRUE(callInWait);
    EXPECT_GT(probe->paintsInWait, 0);
    EXPECT_EQ(probe->cursorInWait, Qt::WaitCursor);
    EXPECT_EQ(clicksInWait, 0);
    EXPECT_EQ(togglesInWait, 0);
    // The override must be gone once the answer is in, or the wait cursor would stay on the whole
    // program.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(UiWait::Waiting());
    EXPECT_EQ(List()->GetItemCount(), 3);

    // Held back, not lost: the click arrives once the answer is in.
    server.ClearFaults();
    // qWaitFor runs the event loop, which delivers the held click. The delay was cleared first, so
    // the load it starts is answered promptly.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicksAfter == 1; }, 2000));
    EXPECT_EQ(Sent(20031), 3u); // the open, the refresh that waited, the held click
}
