#include "platform/os/Clock.h"
#include "platform/os/ModuleDirectory.h"
#include "platform/os/ProcessList.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

TEST(ModuleDirectory, IsTheExecutablesFolderWithTrailingSlash)
{
    const QString dir = GetModuleDirectory();
    EXPECT_TRUE(dir.endsWith('/'));
    EXPECT_EQ(QFileInfo(dir).canonicalFilePath(), QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());

    platform::SetModuleDirectoryOverride(QString::fromUtf8("/tmp/근태 폴더"));
    EXPECT_EQ(GetModuleDirectory(), QString::fromUtf8("/tmp/근태 폴더/"));
    platform::SetModuleDirectoryOverride({});
    EXPECT_EQ(GetModuleDirectory(), dir);
}

TEST(ProcessList, SeesThisProcessButNotAsAnother)
{
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    bool found = false;
    for (const auto& p : platform::ListProcesses())
        found = found || (p.pid == getpid() && p.name == self);
    EXPECT_TRUE(found);
    EXPECT_FALSE(platform::IsOtherProcessRunning("NO-SUCH-PROGRAM-ON-THIS-MACHINE"));

    // Another process, found by its upper-case name.
    QProcess other;
    other.start("sleep", {"30"});
    ASSERT_TRUE(other.waitForStarted());
    EXPECT_TRUE(platform::IsOtherProcessRunning("SLEEP"));
    other.kill();
    other.waitForFinished();
}

TEST(Clock, FixedClockIsRestored)
{
    {
        platform::ScopedFixedClock fixed(std::chrono::system_clock::time_point(std::chrono::seconds(1000000000)));
        EXPECT_EQ(platform::NowSeconds(), 1000000000);
    }
    EXPECT_GT(platform::NowSeconds(), 1700000000);
}
