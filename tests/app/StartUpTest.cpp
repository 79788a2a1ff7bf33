#include "app/CDlgLoginAdmin.h"
#include "app/CMainFrame.h"
#include "app/CTessaraWorkApp.h"
#include "protocol/ClientSession.h"
#include "support/ModalAnswers.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"
#include "text/UiText.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Runs start-up in a folder of its own; the single-instance check looks for a
// name only this test uses, so a running program does not disturb it.
class StartUp {
public:
    StartUp() : previous_(QDir::currentPath()) { QDir::setCurrent(folder.Path()); }
    ~StartUp()
    {
        QDir::setCurrent(previous_);
        DestroyClientSession();
    }
    static QString InstanceName()
    {
        return QStringLiteral("TESTCOPY%1").arg(QCoreApplication::applicationPid());
    }

    TempFolder folder;

private:
    QString previous_;
};

// Starts a sleeping process under the given executable name.
class RunningCopy {
public:
    RunningCopy(const TempFolder& folder, const QString& name)
    {
        const QString path = folder.FilePath(name);
        QFile::copy(QStringLiteral("/bin/sleep"), path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        process_.start(path, {QStringLiteral("30")});
        process_.waitForStarted();
    }
    ~RunningCopy()
    {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

const QByteArray kConfig = "server_ip = 127.0.0.1\r\nserver_port = 1\r\ndefault_name = admin\r\nLanguage = 0";

} // namespace

TEST(StartUp, EndsCleanlyOnASecondCopyAMissingConfigOrAClosedLogin)
{
    const QString name = StartUp::InstanceName();
    {
        SCOPED_TRACE("another copy, the name differing only in case");
        StartUp start;
        start.folder.Write("config.conf", kConfig);
        RunningCopy copy(start.folder, name.toLower());
        ScriptedMessageBox boxes;
        CTessaraWorkApp app(name);
        EXPECT_FALSE(app.InitInstance());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "The TessaraWork program is already running.");
        EXPECT_EQ(boxes.Boxes()[0].caption, "TessaraWork");
        EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Error);
        EXPECT_EQ(GetClientSession(), nullptr);
        EXPECT_EQ(app.MainFrame(), nullptr);
    }
    {
        SCOPED_TRACE("a copy under another name is not seen; no config.conf in the current folder");
        StartUp start;
        RunningCopy copy(start.folder, name + "X");
        ScriptedMessageBox boxes;
        CTessaraWorkApp app(name);
        EXPECT_FALSE(app.InitInstance());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, LoadUiText("IDS_FAIL_OPEN_FILE"));
        EXPECT_EQ(boxes.Boxes()[0].caption, LoadUiText("IDS_S_APP_WINDOW_TITLE"));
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
    }
}
