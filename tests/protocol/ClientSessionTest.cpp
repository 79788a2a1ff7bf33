#include "protocol/ClientSession.h"

#include "platform/os/Clock.h"
#include "support/TestDirs.h"
#include "text/UiText.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace {

struct Fields {
    std::string ip;
    int port;
    std::string name;
    int week;
    int language;
    std::string domain;
    int chk;
};

Fields Read(const ClientSession& s)
{
    return {s.GetServerIp(),   s.GetServerPort(),   s.GetDefaultName(), s.week_set.load(),
            s.Language.load(), s.GetServerDomain(), s.GetServerChk()};
}

void ExpectFields(const Fields& got, const Fields& want)
{
    EXPECT_EQ(got.ip, want.ip);
    EXPECT_EQ(got.port, want.port);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.week, want.week);
    EXPECT_EQ(got.language, want.language);
    EXPECT_EQ(got.domain, want.domain);
    EXPECT_EQ(got.chk, want.chk);
}

} // namespace

TEST(ClientSessionConfig, ReadsWhatTheFileSaysAndDefaultsTheRest)
{
    const Fields defaults{"127.0.0.1", 3700, "", 0, 0, "", 0};
    struct Case {
        const char* name;
        QByteArray content;
        Fields expected;
    } cases[] = {
        {"empty file", "", defaults},
        {"only a port", "server_port = 4000", {"127.0.0.1", 4000, "", 0, 0, "", 0}},
        {"all keys in another order, CRLF, no last line end",
         "server_chk = 1\r\nLanguage = 1\r\nserver_domain = ta.example\r\nweek_set = 1\r\n"
         "default_name = \xC8\xAB\r\nserver_port = 3800\r\nserver_ip = 10.1.2.3",
         {"10.1.2.3", 3800, "\xC8\xAB", 1, 1, "ta.example", 1}},
        {"empty values as written back", "default_name = \r\nserver_domain = \r\n", defaults},
        {"blanks around the equals sign",
         "server_port=5000\n  week_set   =   1  \n",
         {"127.0.0.1", 5000, "", 1, 0, "", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedSession s(c.content);
        ExpectFields(Read(s.Session()), c.expected);
    }
}

TEST(ClientSessionConfig, RefusesWhatTheLibraryRefuses)
{
    struct Case {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"key in another case", "language = 1\n"},
        {"undeclared key", "server = x\n"},
        {"value not a number", "server_port = abc\n"},
        {"line without equals sign", "server_port\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        dir.Write("config.conf", c.content);
        EXPECT_THROW(CreateClientSession(dir.StdPath("config.conf")), std::exception);
        EXPECT_EQ(GetClientSession(), nullptr);
    }
}

TEST(ClientSessionConfig, AFileThatCannotBeReadThrowsTheOpenFailureText)
{
    struct Case {
        const char* name;
        std::function<void(const TempFolder&)> make; // leaves config.conf in the folder, or not
    } cases[] = {
        {"missing", [](const TempFolder&) {}},
        {"a folder", [](const TempFolder& dir) { QDir(dir.Path()).mkdir("config.conf"); }},
        {"no read permission",
         [](const TempFolder& dir) {
             dir.Write("config.conf", "server_port = 4000\n");
             QFile(dir.FilePath("config.conf")).setPermissions(QFile::WriteOwner);
         }},
        // Reading this process's memory at offset 0 fails with EIO.
        {"a read error",
         [](const TempFolder& dir) { QFile::link("/proc/self/mem", dir.FilePath("config.conf")); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string_view(c.name) == "no read permission" && geteuid() == 0)
            continue; // root reads it anyway
        TempFolder dir;
        c.make(dir);
        try {
            CreateClientSession(dir.StdPath("config.conf"));
            FAIL() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "The file could not be opened.");
        }
        EXPECT_EQ(GetClientSession(), nullptr);
    }
}

TEST(ClientSessionConfig, WritesTheSevenKeysInTheirOrder)
{
    ScopedSession s("server_chk = 2\nserver_domain = host.local\nLanguage = 1\nserver_ip = 192.0.2.7\n");
    s.Session().WriteConfig();
    EXPECT_EQ(s.Folder().Read("config.conf"),
              QByteArray("server_ip = 192.0.2.7\r\nserver_port = 3700\r\ndefault_name = \r\nweek_set = 0\r\n"
                         "Language = 1\r\nserver_domain = host.local\r\nserver_chk = 2"));
    // What was written reads back the same.
    ClientSession again(s.Folder().StdPath("config.conf"));
    ExpectFields(Read(again), Read(s.Session()));
}

TEST(ClientSessionConfig, FailedWriteLeavesNoTrace)
{
    ScopedSession s;
    // The configuration path turned into a folder: the rename over it fails.
    const QString path = s.Folder().FilePath("config.conf");
    QFile::remove(path);
    QDir().mkpath(path + "/inside");
    EXPECT_THROW(s.Session().WriteConfig(), std::runtime_error);
    EXPECT_EQ(QDir(s.Folder().Path()).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(QFileInfo(path + "/inside").isDir());
}

TEST(ClientSessionState, LoginIdIsKeptApartFromTheRememberedName)
{
    ScopedSession s("default_name = admin\n");
    ClientSession& session = s.Session();
    session.SetLoginId("admin");
    session.SetDefaultName("other");
    EXPECT_EQ(session.GetLoginId(), "admin");
    EXPECT_EQ(session.GetDefaultName(), "other");

    EXPECT_TRUE(session.GetSessionKey().IsZero());
    const std::uint8_t digest[] = {0x00, 0x12, 0x34};
    session.SetSessionKey(SessionKey::FromDigest(digest, sizeof digest));
    EXPECT_EQ(session.GetSessionKey().Bytes(), (std::vector<std::uint8_t>{0x12, 0x34}));
}

// Only the process-wide session hands its Language to the UI texts: at its
// creation, on every change, and English again once it ends.
TEST(ClientSessionState, TheProcessWideSessionSetsTheUiTextLanguage)
{
    TempFolder dir;
    dir.Write("config.conf", "Language = 1\n");
    ClientSession standalone(dir.StdPath("config.conf"));
    standalone.Language = 1;
    EXPECT_EQ(UiTextLanguage(), 0);
    {
        ScopedSession s("Language = 1\n");
        EXPECT_EQ(UiTextLanguage(), 1);
        s.Session().Language = 0;
        EXPECT_EQ(UiTextLanguage(), 0);
        s.Session().ReadConfig();
        EXPECT_EQ(UiTextLanguage(), 1);
        standalone.Language = 0;
        EXPECT_EQ(UiTextLanguage(), 1);
    }
    EXPECT_EQ(UiTextLanguage(), 0);
}

TEST(ClientSessionState, TimestampIsDecimalSecondsBeyond2038)
{
    using namespace std::chrono;
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {{1000000000, "1000000000"}, {2147483647, "2147483647"}, {2208988800, "2208988800"}};
    for (const auto& c : cases) {
        platform::ScopedFixedClock clock(system_clock::time_point(seconds(c.seconds)));
        EXPECT_EQ(ClientSession::CurrentTimestampText(), c.text);
    }
}

TEST(ClientSessionState, AccessorsAreSafeAcrossThreads)
{
    ScopedSession s;
    ClientSession& session = s.Session();
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i)
            session.SetServerIp(i % 2 ? "10.0.0.1" : "192.168.100.200");
    });
    for (int i = 0; i < 2000; ++i) {
        const std::string ip = session.GetServerIp();
        ASSERT_TRUE(ip == "10.0.0.1" || ip == "192.168.100.200" || ip == "127.0.0.1") << ip;
    }
    writer.join();
    std::uint8_t a[16] = {}, b[16] = {};
    session.Randomize(a, sizeof a);
    session.Randomize(b, sizeof b);
    EXPECT_NE(std::memcmp(a, b, sizeof a), 0);
}

// The process-wide session lives until the very end: the process must still
// exit cleanly when nobody destroyed it.
TEST(ClientSessionLifetimeDeathTest, ProcessExitsCleanlyWithALiveSession)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder dir;
    dir.Write("config.conf", "");
    const std::filesystem::path path = dir.StdPath("config.conf");
    EXPECT_EXIT(
        {
            CreateClientSession(path);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
