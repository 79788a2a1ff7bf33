/*
 * Runs CTessaraWorkApp::InitInstance down the paths that end without a main frame: a second copy,
 * a config.conf that is missing or is a folder, and a cancelled login. Each block first builds a
 * StartUp, which moves the process into a fresh folder, points XDG_RUNTIME_DIR at another one and
 * undoes both at the end. Answers for the modal login are queued before InitInstance, which would
 * otherwise wait for a user.
 */
#include "app/CDlgLoginAdmin.h"
#include "app/CMainFrame.h"
#include "app/CTessaraWorkApp.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/QtTranslations.h"
#include "protocol/ClientSession.h"
#include "support/ModalAnswers.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"
#include "text/UiText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs start-up in a folder of its own, with a runtime folder of its own, so
// a running program or another test does not disturb the single-instance lock.
class StartUp {
public:
    // previous_ is taken before the body changes the folder, and runtimeEnv_ can read
    // runtime.Path() because members are built in the order of their declaration.
    StartUp()
        : previous_(QDir::currentPath()), runtimeEnv_("XDG_RUNTIME_DIR", QFile::encodeName(runtime.Path()))
    {
        QDir::setCurrent(folder.Path());
    }
    // The body runs before the members are destroyed, so the process leaves the temporary folder
    // while that still exists. Destroying the session lets the next block start without one.
    ~StartUp()
    {
        QDir::setCurrent(previous_);
        DestroyClientSession();
    }

    TempFolder folder;
    TempFolder runtime;

private:
    QString previous_;
    ScopedEnvironment runtimeEnv_;
};

// Has CRLF line ends and none after the last line; a later check compares the file byte for byte,
// so start-up must not rewrite it.
const QByteArray kConfig = "server_ip = 127.0.0.1\r\nserver_port = 1\r\ndefault_name = admin\r\nLanguage = 0";

} // namespace

TEST(StartUp, EndsCleanlyOnASecondCopyAMissingConfigOrAClosedLogin)
{
    const QString name = QStringLiteral("TessaraWork1");
    {
        SCOPED_TRACE("another copy of the same user");
        StartUp start;
        start.folder.Write("config.conf", kConfig);
        // Gets past the lock as far as the login, which is cancelled. It stays in scope and keeps
        // the lock, which makes app below the second copy.
        CTessaraWorkApp first(name);
        ModalAnswers modals;
        modals.Next<CDlgLoginAdmin>(
            [](CDlgLoginAdmin& login) { login.Control<QPushButton>(IDCANCEL)->click(); });
        EXPECT_FALSE(first.InitInstance());
        // Created after the first copy has finished, so the count below covers only the second
        // copy's box.
        ScriptedMessageBox boxes;
        CTessaraWorkApp app(name);
        EXPECT_FALSE(app.InitInstance());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "The TessaraWork program is already running.");
        EXPECT_EQ(boxes.Boxes()[0].caption, "TessaraWork");
        EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Error);
        EXPECT_EQ(app.MainFrame(), nullptr);
    }
    {
        SCOPED_TRACE("a copy of another user (another runtime folder) is no obstacle; no config.conf");
        StartUp start;
        platform::InstanceLock otherUser(name, start.runtime.Path());
        ASSERT_EQ(otherUser.Result(), platform::InstanceLock::Outcome::Held);
        // The lock above lies in start.runtime under the same name, while the app now looks in
        // start.folder. If it ignored the variable, it would report a running copy instead of the
        // missing config.
        ScopedEnvironment mine("XDG_RUNTIME_DIR", QFile::encodeName(start.folder.Path()));
        ScriptedMessageBox boxes;
        CTessaraWorkApp app(name);
        EXPECT_FALSE(app.InitInstance());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, LoadUiText("IDS_FAIL_OPEN_FILE"));
        EXPECT_EQ(boxes.Boxes()[0].caption, LoadUiText("IDS_S_APP_WINDOW_TITLE"));
        EXPECT_EQ(GetClientSession(), nullptr);
    }
    {
        SCOPED_TRACE("a folder named config.conf");
        StartUp start;
        // The name exists but cannot be read as a file, so a mere test for existence would let it
        // through.
        QDir(start.folder.Path()).mkdir("config.conf");
        ScriptedMessageBox boxes;
        CTessaraWorkApp app(name);
        EXPECT_FALSE(app.InitInstance());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, LoadUiText("IDS_FAIL_OPEN_FILE"));
        EXPECT_EQ(GetClientSession(), nullptr);
    }
    {
        SCOPED_TRACE("the login closed");
        StartUp start;
        start.folder.Write("config.conf", kConfig);
        ScriptedMessageBox boxes;
        CTessaraWorkApp app(name);
        ModalAnswers modals;
        modals.Next<CDlgLoginAdmin>(
            [](CDlgLoginAdmin& login) { login.Control<QPushButton>(IDCANCEL)->click(); });
        EXPECT_FALSE(app.InitInstance());
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ(start.folder.Read("config.conf"), kConfig);
        EXPECT_EQ(app.AdminAuthority, -1);
        EXPECT_EQ(app.administratorId, nullptr);
        EXPECT_EQ(app.MainFrame(), nullptr);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "OK");
    }
    {
        SCOPED_TRACE("the Korean program: Qt's own texts in Korean from the login on");
        StartUp start;
        start.folder.Write("config.conf", "server_ip = 127.0.0.1\r\nserver_port = 1\r\nLanguage = 1");
        CTessaraWorkApp app(name);
        QString okText;
        // The timer cannot fire before an event loop runs, so okText is read inside InitInstance,
        // while the login is being handled, and not after it.
        QTimer::singleShot(0, [&okText] { okText = QCoreApplication::translate("QPlatformTheme", "OK"); });
        ModalAnswers modals;
        modals.Next<CDlgLoginAdmin>(
            [](CDlgLoginAdmin& login) { login.Control<QPushButton>(IDCANCEL)->click(); });
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(okText, QString::fromUtf8("확인"));
        // The translations belong to the whole process, so later tests would see Korean button
        // texts without this.
        platform::UseQtTranslations(0);
    }
}
