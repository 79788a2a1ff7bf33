/*
 * Drives the main frame, mostly with stub dialogs in place of real ones, and checks its menu,
 * toolbar, status bar, command enabling and closing. The fixture hands the frame a map from
 * command id to a close code and a factory: OnCommand runs the factory, OpenDialog tells which
 * dialog is open, and a posted DialogClosedEvent with the close code makes the frame delete it.
 * What a command may do depends on AdminAuthority in the application object, so the tests set it
 * before they build a frame. The fixture's session carries the language that the frame's texts
 * follow.
 */
#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CTessaraWorkApp.h"
#include "app/LockIndicators.h"
#include "app/MenuCommands.h"
#include "platform/interaction/DialogClosedEvent.h"
#include "platform/ui/CDialog.h"
#include "protocol/ClientSession.h"
#include "support/ModalAnswers.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"
#include "text/UiText.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A modeless dialog as every registered one behaves: it posts its close code when closed.
class PlainDialog final : public CDialog {
public:
    explicit PlainDialog(int closeCode) : CDialog(closeCode) {}
};

// Pairs a command with the code its stub dialog posts on closing. The two codes below differ, so a
// close notice points to one slot of the frame.
struct Built {
    int command;
    int closeCode;
};
// Enabled only while AdminAuthority is 1, so a test that wants to open it sets that first.
constexpr Built kSettings{32772, 3025}; // changes data
constexpr Built kReport{32794, 6025};   // always allowed

class MainFrameTest : public ::testing::Test {
protected:
    // Covers just the two commands above, so besides them only About is enabled in a frame built
    // from this map. The factories capture this to count their calls and must not be called after
    // the fixture is gone.
    DialogFactories Factories()
    {
        DialogFactories factories;
        for (Built b : {kSettings, kReport}) {
            // b is captured by value because the loop variable is gone by the time the frame calls
            // the factory.
            factories[b.command] = {b.closeCode, [this, b]() -> CDialog* {
                                        ++made[b.command];
                                        return new PlainDialog(b.closeCode);
                                    }};
        }
        return factories;
    }

    // Declared before app, so it is built first and destroyed last.
    ScopedSession session{"server_ip = 127.0.0.1\nLanguage = 0\n"};
    CTessaraWorkApp app;
    // Counts factory calls by command, which tells a reused dialog from a newly built one.
    std::map<int, int> made;
};

QMenu* Popup(CMainFrame& frame, int popup)
{
    return frame.menuBar()->actions().at(popup)->menu();
}

} // namespace

TEST_F(MainFrameTest, MenuHasEveryCommandAtItsPlaceWithItsTitle)
{
    // Each language gets a frame of its own, built after the switch, and LoadUiText on the
    // expected side then reads the same language.
    for (int language : {0, 1}) {
        session.Session().Language = language;
        CMainFrame frame(Factories(), {});
        // An ASSERT, because the at() calls below rely on this many popups.
        ASSERT_EQ(frame.menuBar()->actions().size(), kMenuPopupCount);
        for (int popup = 0; popup < kMenuPopupCount; ++popup)
            EXPECT_EQ(frame.menuBar()->actions().at(popup)->text(), LoadUiText(MenuPopupTitleKey(popup)));
        int items = 0;
        for (const MenuCommand& c : MenuCommands()) {
            const QList<QAction*> actions = Popup(frame, c.popup)->actions();
            // The position indexes the popup's raw action list, so separators count too. The
            // ASSERT keeps at() from running past the end.
            ASSERT_LT(c.position, actions.size()) << c.id;
            QAction* action = actions.at(c.position);
            EXPECT_EQ(action->data().toInt(), c.id);
            EXPECT_EQ(action->text(), LoadUiText(c.titleKey)) << c.id;
            // Without this check a title missing from the texts could pass as two equal empty
            // strings.
            EXPECT_FALSE(action->text().isEmpty()) << c.id;
            ++items;
        }
        // Fixes the size of the command table; the loop visits only what the table lists and would
        // not notice a dropped command.
        EXPECT_EQ(items, 25);
        int separators = 0;
        for (int popup = 0; popup < kMenuPopupCount; ++popup) {
            for (QAction* a : Popup(frame, popup)->actions())
                separators += a->isSeparator();
        }
        EXPECT_EQ(separators, 7);
    }
    // The loop would also pass if both languages gave the same texts. One literal Korean title
    // shows that the switch takes effect.
    session.Session().Language = 1;
    CMainFrame frame(Factories(), {});
    EXPECT_EQ(frame.menuBar()->actions().at(0)->text(), QString::fromUtf8("프로그램 설정"));
}

TEST_F(MainFrameTest, CommandOpensOneDialogFocusesItAndTheCloseNoticeDeletesIt)
{
    app.AdminAuthority = 1;
    CMainFrame frame(Factories(), {});
    frame.show();
    for (Built b : {kSettings, kReport}) {
        frame.OnCommand(b.command);
        // A QPointer turns null when its object is destroyed, which is how the deletion is seen
        // below.
        QPointer<CDialog> first = frame.OpenDialog(b.command);
        ASSERT_TRUE(first);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->parentWidget(), &frame);

        // Choosing the command again must bring back the open dialog, so the factory count stays
        // at 1.
        frame.OnCommand(b.command);
        EXPECT_EQ(frame.OpenDialog(b.command), first.data());
        EXPECT_EQ(made[b.command], 1);
        // The second half lets the check pass on a platform where no window is active.
        EXPECT_TRUE(first->isActiveWindow() || QApplication::activeWindow() == nullptr);

        first->close(); // the close box: posts the close code, the frame deletes it later
        EXPECT_TRUE(first);
        // Delivers only the events posted to the frame and runs no event loop. A deleteLater() on
        // the dialog would stay pending here, so the frame has to delete the dialog itself while
        // it handles the notice.
        QCoreApplication::sendPostedEvents(&frame);
        EXPECT_FALSE(first);
        EXPECT_EQ(frame.OpenDialog(b.command), nullptr);

        // The emptied slot must accept a new dialog. It stays open for the checks after the loop.
        frame.OnCommand(b.command);
        EXPECT_EQ(made[b.command], 2);
        EXPECT_NE(frame.OpenDialog(b.command), nullptr);
    }

    // A close code of no command, and one whose slot is empty, do nothing.
    QCoreApplication::postEvent(&frame, new DialogClosedEvent(9999, nullptr));
    // postEvent takes ownership of the event, so it has to come from new.
    QCoreApplication::postEvent(&frame, new DialogClosedEvent(3026, nullptr));
    QCoreApplication::sendPostedEvents(&frame);
    EXPECT_NE(frame.OpenDialog(kSettings.command), nullptr);
}

TEST_F(MainFrameTest, EnablingFollowsTheAuthorityAndWhatIsBuilt)
{
    // Only 1 counts as authority: 2 must enable no more than 0 or -1 does.
    for (int authority : {-1, 0, 1, 2}) {
        SCOPED_TRACE(authority);
        app.AdminAuthority = authority;
        CMainFrame frame(Factories(), {});
        auto* toolbar = frame.findChild<QToolBar*>("toolbar128");
        ASSERT_TRUE(toolbar);
        for (const MenuCommand& c : MenuCommands()) {
            // About counts as built although it has no factory in the map.
            const bool built = c.id == ID_APP_ABOUT || c.id == kSettings.command || c.id == kReport.command;
            const bool expected = built && (!c.needsAuthority || authority == 1);
            EXPECT_EQ(frame.CommandAction(c.id)->isEnabled(), expected) << c.id;
            // widgetForAction gives null for a command without a toolbar button, and such a
            // command is skipped.
            if (QWidget* button = toolbar->widgetForAction(frame.CommandAction(c.id))) {
                EXPECT_EQ(button->isEnabled(), expected) << c.id;
            }
        }
        // A disabled command opens nothing.
        frame.OnCommand(kSettings.command);
        // OnCommand is called directly, past the disabled action, so the frame has to check the
        // authority itself.
        EXPECT_EQ(frame.OpenDialog(kSettings.command) != nullptr, authority == 1);
    }
}

TEST_F(MainFrameTest, ToolbarHoldsItsButtonsInOrderWithTips)
{
    CMainFrame frame(Factories(), {});
    auto* toolbar = frame.findChild<QToolBar*>("toolbar128");
    ASSERT_TRUE(toolbar);
    // A separator is recorded as 0, so the comparison covers the grouping as well as the order.
    QList<int> ids;
    for (QAction* a : toolbar->actions())
        ids.push_back(a->isSeparator() ? 0 : a->data().toInt());
    EXPECT_EQ(ids, (QList<int>{32823, 32812, 32814, 0, 32773, 0, 32826, 32827, 0, 32794, 32795, 32797, 32829,
                               0, ID_APP_ABOUT}));
    for (QAction* a : toolbar->actions()) {
        if (!a->isSeparator()) {
            EXPECT_FALSE(a->icon().isNull()) << a->data().toInt();
            EXPECT_FALSE(a->toolTip().isEmpty()) << a->data().toInt();
        }
    }
    EXPECT_EQ(frame.CommandAction(32773)->toolTip(), "T/A Time");
}

TEST_F(MainFrameTest, CloseNotifiesTheServerAndDeletesOpenDialogsEvenWhenTheNoticeFails)
{
    app.AdminAuthority = 1;
    for (bool noticeFails : {false, true}) {
        int notices = 0;
        CMainFrame frame(Factories(), [&] {
            ++notices;
            // The exception must not leave close(), keep the frame open or leave a dialog alive.
            if (noticeFails)
                throw std::runtime_error("server gone");
        });
        frame.show();
        frame.OnCommand(kSettings.command);
        frame.OnCommand(kReport.command);
        QPointer<CDialog> a = frame.OpenDialog(kSettings.command);
        QPointer<CDialog> b = frame.OpenDialog(kReport.command);
        EXPECT_TRUE(frame.close());
        EXPECT_EQ(notices, 1);
        EXPECT_FALSE(a);
        EXPECT_FALSE(b);
    }
}

// A dialog that needs time to close (a schedule save running) holds the frame's close until it has.
TEST_F(MainFrameTest, CloseWaitsForADialogThatFinishesItsWorkFirst)
{
    // Stands for a dialog whose close takes time: OnClose does not close it, and Finish does so
    // later.
    class SlowToClose final : public CDialog {
    public:
        SlowToClose() : CDialog(3025) {}
        void Finish() { CloseModeless(); }
        bool refuse = false;

    protected:
        // The enabled state is the answer the frame reads. Left enabled, the dialog has refused;
        // disabled, it is still working and will close by itself.
        void OnClose() override { setEnabled(refuse); }
    };
    app.AdminAuthority = 1;
    int notices = 0;
    SlowToClose* slow = nullptr;
    DialogFactories factories{
        {kSettings.command, {kSettings.closeCode, [&]() -> CDialog* { return slow = new SlowToClose(); }}}};
    CMainFrame frame(factories, [&] { ++notices; });
    frame.show();
    frame.OnCommand(kSettings.command);
    QPointer<CDialog> open = frame.OpenDialog(kSettings.command);

    // A dialog that refuses to close keeps the frame open, and nothing waits for it.
    slow->refuse = true;
    EXPECT_FALSE(frame.close());
    slow->refuse = false;
    slow->setEnabled(true);
    EXPECT_TRUE(open);

    // Now the dialog disables itself, so the frame stays open but remembers the close. The server
    // must not be notified yet.
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(open);

    slow->Finish();
    // There is no second frame.close(): the dialog's end must complete the pending one. The wait
    // runs the event loop, which the posted close notice needs, for at most 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.isVisible(); }, 2000));
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(open);
}

TEST_F(MainFrameTest, AboutRunsModally)
{
    ScriptedMessageBox boxes;
    CMainFrame frame(Factories(), {});
    ModalAnswers modals;
    // Queued before the command, because a modal dialog keeps OnCommand from returning until it is
    // closed.
    modals.Next<CAboutDlg>([](CAboutDlg& about) {
        EXPECT_EQ(about.windowTitle(), "TessaraWork");
        about.Control<QPushButton>(IDOK)->click();
    });
    frame.OnCommand(ID_APP_ABOUT);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainFrameTest, ChoosingAnOpenDialogAgainGivesTheFocusBackToTheControlThatHadIt)
{
    app.AdminAuthority = 1;
    QPointer<QLineEdit> second;
    DialogFactories factories;
    factories[kSettings.command].closeCode = kSettings.closeCode;
    factories[kSettings.command].create = [&second]() -> CDialog* {
        auto* dialog = new PlainDialog(kSettings.closeCode);
        auto* layout = new QVBoxLayout(dialog);
        layout->addWidget(new QLineEdit(dialog));
        // The test uses the second field because a frame that merely put the focus on the first
        // control would otherwise pass.
        second = new QLineEdit(dialog);
        layout->addWidget(second);
        return dialog;
    };
    CMainFrame frame(factories, {});
    frame.show();
    frame.OnCommand(kSettings.command);
    CDialog* dialog = frame.OpenDialog(kSettings.command);
    // focusWidget() looks at the active window, so the test must not go on before the dialog is
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    second->setFocus();
    second->setText(QStringLiteral("half typed"));

    // Takes the focus away from the dialog, so that the command has something to give back.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.OnCommand(kSettings.command);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    EXPECT_EQ(QApplication::focusWidget(), second.data());
}

TEST_F(MainFrameTest, StatusBarShowsTheLockKeysThatAreOnAndIsBlankWithoutAState)
{
    CMainFrame frame(Factories(), {});
    auto* indicators = frame.statusBar()->findChild<LockIndicators*>();
    ASSERT_NE(indicators, nullptr);
    const auto& panes = indicators->Panes();
    // The panes stand in the order caps, num, scroll.
    const auto texts = [&panes] { return QStringList{panes[0]->text(), panes[1]->text(), panes[2]->text()}; };
    for (QLabel* pane : panes)
        EXPECT_EQ(pane->parentWidget(), frame.statusBar());
    // The offscreen platform tells no lock state.
    EXPECT_FALSE(platform::QueryLockKeys());
    EXPECT_EQ(texts(), QStringList({"", "", ""}));

    indicators->Show(platform::LockKeyState{.caps = true, .num = false, .scroll = true});
    EXPECT_EQ(texts(), QStringList({LoadUiText("IDS_INDICATOR_CAPS"), "", LoadUiText("IDS_INDICATOR_SCRL")}));
    indicators->Show(platform::LockKeyState{.caps = false, .num = true, .scroll = false});
    EXPECT_EQ(texts(), QStringList({"", "NUM", ""}));
    // NUM is still showing from the step before, so this proves that an unknown state clears a
    // pane.
    indicators->Show(std::nullopt);
    EXPECT_EQ(texts(), QStringList({"", "", ""}));
}
