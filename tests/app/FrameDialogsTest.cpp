/*
 * Runs the main frame and the start-up path against a test server: opening dialogs from menu
 * commands, the notice sent on closing, the busy window during a blocked request, the login and
 * the placement of dialogs. PeerFixture supplies the server and the recorded message boxes, and
 * ModalAnswers replies to a modal dialog that would otherwise block. A closed dialog is deleted
 * later, so the tests deliver the frame's posted events by hand before they look at the result.
 */
#include "app/CDlgLoginAdmin.h"
#include "app/CDlgLoginAdminIds.h"
#include "app/CDlgProgress.h"
#include "app/CMainFrame.h"
#include "app/CTessaraWorkApp.h"
#include "app/DialogRegistry.h"
#include "app/MenuCommands.h"
#include "peer/LoginHandler.h"
#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "platform/ui/CDialog.h"
#include "protocol/CBaseController.h"
#include "protocol/records/wkManager.h"
#include "support/ModalAnswers.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FrameDialogsTest : public PeerFixture {
protected:
    FrameDialogsTest() { store.Register(server); }

    peer::Store store;
    CTessaraWorkApp app;
};

} // namespace

// Every dialog built so far, opened from its command as the program does.
TEST_F(FrameDialogsTest, EachBuiltCommandOpensOnceFocusesAndIsDeletedAfterItCloses)
{
    // Set before the frame is built, so that the commands are enabled when the loop asserts it.
    app.AdminAuthority = 1;
    CMainFrame frame;
    frame.show();
    ASSERT_FALSE(BuiltInDialogs().empty());
    for (const auto& [id, entry] : BuiltInDialogs()) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(FindCommand(id));
        ASSERT_TRUE(frame.CommandAction(id)->isEnabled());
        frame.CommandAction(id)->trigger();
        QPointer<CDialog> dialog = frame.OpenDialog(id);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->CloseCode(), entry.closeCode);

        frame.CommandAction(id)->trigger();
        EXPECT_EQ(frame.OpenDialog(id), dialog.data());

        dialog->close();
        // Delivers the events posted to the frame without an event loop; the QPointer turning null
        // then proves that the dialog was deleted and not just hidden.
        QCoreApplication::sendPostedEvents(&frame);
        EXPECT_FALSE(dialog);
        EXPECT_EQ(frame.OpenDialog(id), nullptr);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FrameDialogsTest, ClosingTheFrameSendsTheWorkDataNoticeWithFlagOne)
{
    {
        CMainFrame frame;
        frame.show();
        EXPECT_TRUE(frame.close());
    }
    // Exactly one entry: a second notice on destroying the frame, at the end of the block above,
    // would fail here too.
    EXPECT_EQ(store.WorkDataNotices(), std::vector<std::int32_t>{1});

    // A server that is gone does not keep the program open.
    server.Stop();
    CMainFrame frame;
    frame.show();
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FrameDialogsTest, BusyWindowMovesWhileARequestWaits)
{
    CMainFrame frame(BuiltInDialogs(), {});
    peer::AnswerFault slow;
    // Keeps the request below waiting for 400 ms, long enough for the window to appear and move
    // while this thread is blocked.
    slow.delay = std::chrono::milliseconds(400);
    server.SetFault(20025, slow);
    frame.SetBusy(1);
    CBaseController::RecordList<kov_protocol::wkManager> admins;
    EXPECT_TRUE(CBaseController().GetAdministratorList(admins));
    // The window came up and moved without the event loop running.
    ASSERT_EQ(frame.BusyWindows().size(), 1u);
    EXPECT_TRUE(frame.BusyWindows().front()->isVisible());
    EXPECT_GT(frame.BusyWindows().front()->Position(), 0);
    frame.SetBusy(100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame.HasBusyThread(); }, 2000));
    EXPECT_TRUE(frame.BusyWindows().empty());
}

TEST_F(FrameDialogsTest, StartUpLogsInAndShowsTheFrame)
{
    store.AddAdministrator("admin", "admin123", 1);
    peer::RegisterLogin(server, [](const std::string& id) -> std::optional<std::string> {
        return id == "admin" ? std::optional<std::string>("admin123") : std::nullopt;
    });
    TempFolder folder;
    // default_name supplies the ID, so the answer to the login dialog types only the password.
    folder.Write("config.conf",
                 "server_ip = 127.0.0.1\r\nserver_port = " + QByteArray::number(server.Port()) +
                     "\r\ndefault_name = admin\r\nLanguage = 0");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.Path());
    ModalAnswers modals;
    // Must be queued before InitInstance, which does not go on until the modal login is answered.
    modals.Next<CDlgLoginAdmin>([](CDlgLoginAdmin& login) {
        login.Control<QLineEdit>(CDlgLoginAdminIds::kPasswordEdit)->setText("admin123");
        login.Control<QPushButton>(IDOK)->click();
    });
    CTessaraWorkApp started(QStringLiteral("NOSUCHPROGRAM"));
    const bool shown = started.InitInstance();
    // Put back before the first ASSERT, which could otherwise leave the test with the folder
    // changed.
    QDir::setCurrent(previous);

    ASSERT_TRUE(shown);
    EXPECT_EQ(started.AdminAuthority, 1);
    ASSERT_TRUE(started.administratorId);
    EXPECT_EQ(*started.administratorId, "admin");
    ASSERT_TRUE(started.MainFrame());
    EXPECT_TRUE(started.MainFrame()->isVisible());
    EXPECT_TRUE(started.MainFrame()->CommandAction(32772)->isEnabled());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FrameDialogsTest, DialogsCascadeFromTheCentreAndWrapWithinTheClientArea)
{
    app.AdminAuthority = 1;
    CMainFrame frame;
    frame.setGeometry(0, 0, 900, 620);
    frame.show();
    const int titleBar = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QWidget* client = frame.centralWidget();
    // In global coordinates, to compare with the positions of the dialogs.
    const QRect area(client->mapToGlobal(QPoint(0, 0)), client->size());

    std::vector<QPointer<CDialog>> opened;
    bool wrapped = false;
    // The second round shows that closing all dialogs resets the cascade.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [id, entry] : BuiltInDialogs()) {
            SCOPED_TRACE(id);
            frame.CommandAction(id)->trigger();
            CDialog* dialog = frame.OpenDialog(id);
            ASSERT_TRUE(dialog);
            if (opened.empty()) {
                // The first one opens over the frame's centre.
                const QPoint offset = dialog->frameGeometry().center() - frame.frameGeometry().center();
                EXPECT_LE(std::abs(offset.x()), 2);
                EXPECT_LE(std::abs(offset.y()), 2);
            } else {
                // A title bar's height on: the window manager's, or the style's where it draws none.
                const QWidget* last = opened.back();
                // With a 30 pixel title bar drawn and a style height of 24, the step is max(30,
                // 28) = 30; with none drawn the difference is 0 and the step is 28.
                const int step = std::max(last->geometry().top() - last->frameGeometry().top(), titleBar + 4);
                QPoint expected = opened.back()->pos() + QPoint(step, step);
                // The whole dialog must fit: if one edge would pass the area, the next position is
                // the area's top left corner.
                if (!area.contains(QRect(expected, dialog->frameGeometry().size()))) {
                    expected = area.topLeft();
                    wrapped = true;
                }
                EXPECT_EQ(dialog->pos(), expected);
            }
            opened.emplace_back(dialog);
        }
        // All closed: the next one starts over at the centre.
        for (const QPointer<CDialog>& dialog : opened)
            dialog->close();
        QCoreApplication::sendPostedEvents(&frame);
        // An empty list makes the next dialog take the centre branch.
        opened.clear();
    }
    // With three or more dialogs at least one must have wrapped, or the wrap branch was not tried.
    EXPECT_TRUE(wrapped || BuiltInDialogs().size() < 3);
}
