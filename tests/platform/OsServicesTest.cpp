#include "platform/os/Clock.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/ModuleDirectory.h"
#include "support/TestDirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

TEST(ModuleDirectory, IsTheExecutablesFolderWithTrailingSlash)
{
    const QString dir = GetModuleDirectory();
    EXPECT_TRUE(dir.endsWith('/'));
    EXPECT_EQ(QFileInfo(dir).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());

    platform::SetModuleDirectoryOverride(QString::fromUtf8("/tmp/근태 폴더"));
    EXPECT_EQ(GetModuleDirectory(), QString::fromUtf8("/tmp/근태 폴더/"));
    platform::SetModuleDirectoryOverride({});
    EXPECT_EQ(GetModuleDirectory(), dir);
}

// The lock file of `name` in `folder`, held by another process (util-linux flock) until it is killed.
class LockHolder {
public:
    LockHolder(const QString& folder, const QString& name)
    {
        process_.start("flock",
                       {"--nonblock", "--no-fork", QDir(folder).filePath(name + ".lock"), "sleep", "30"});
        process_.waitForStarted();
        // Holding it once the lock file exists and a try of our own is refused.
        for (int i = 0; i < 200; ++i) {
            if (platform::InstanceLock(name, folder).Result() ==
                platform::InstanceLock::Outcome::HeldElsewhere)
                return;
            QThread::msleep(10);
        }
    }
    ~LockHolder()
    {
        process_.kill();
        process_.waitForFinished();
    }

private:
    QProcess process_;
};

TEST(InstanceLock, OneCopyPerRuntimeFolder)
{
    using Outcome = platform::InstanceLock::Outcome;
    TempFolder mine, other;
    {
        platform::InstanceLock first("TessaraWork1", mine.Path());
        EXPECT_EQ(first.Result(), Outcome::Held);
        EXPECT_EQ(platform::InstanceLock("TessaraWork1", mine.Path()).Result(), Outcome::HeldElsewhere);
        // Another user's runtime folder, or another program's name, is not refused.
        EXPECT_EQ(platform::InstanceLock("TessaraWork1", other.Path()).Result(), Outcome::Held);
        EXPECT_EQ(platform::InstanceLock("TessaraWork2", mine.Path()).Result(), Outcome::Held);
    }
    // Released with its holder, the lock file left behind is no obstacle.
    EXPECT_TRUE(QFile::exists(mine.FilePath("TessaraWork1.lock")));
    EXPECT_EQ(platform::InstanceLock("TessaraWork1", mine.Path()).Result(), Outcome::Held);
    {
        SCOPED_TRACE("held by another process");
        LockHolder holder(mine.Path(), "TessaraWork1");
        EXPECT_EQ(platform::InstanceLock("TessaraWork1", mine.Path()).Result(), Outcome::HeldElsewhere);
    }
    EXPECT_EQ(platform::InstanceLock("TessaraWork1", mine.Path()).Result(), Outcome::Held);

    // No folder to hold it in tells nothing either way.
    EXPECT_EQ(platform::InstanceLock("TessaraWork1", mine.FilePath("missing")).Result(),
              Outcome::Unavailable);
    EXPECT_EQ(platform::InstanceLock("TessaraWork1", QString()).Result(), Outcome::Unavailable);
}

TEST(InstanceLock, RuntimeFolderIsXdgRuntimeDir)
{
    TempFolder runtime;
    ScopedEnvironment env("XDG_RUNTIME_DIR", QFile::encodeName(runtime.Path()));
    EXPECT_EQ(platform::UserRuntimeDirectory(), runtime.Path());
}

TEST(Clock, FixedClockIsRestored)
{
    {
        platform::ScopedFixedClock fixed(
            std::chrono::system_clock::time_point(std::chrono::seconds(1000000000)));
        EXPECT_EQ(platform::NowSeconds(), 1000000000);
    }
    EXPECT_GT(platform::NowSeconds(), 1700000000);
}
