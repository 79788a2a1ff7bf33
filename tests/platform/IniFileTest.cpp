/*
 * Pins down how ini entries are looked up, once in text parsed from memory, where each case shows
 * one lookup rule, and once through files, where a rewritten file must give its new value on the
 * next read.
 */
#include "platform/os/IniFile.h"
#include "support/TestDirs.h"

#include <QThread>

#include <gtest/gtest.h>

using platform::IniFile;

TEST(IniFile, FollowsPrivateProfileLookupRules)
{
    // LF and CR LF line ends are mixed on purpose. IDS_A stands twice in [ String ], and the first
    // entry wins. [STRING] at the end is the same section once blanks and case are set aside, but
    // it is not searched, so IDS_LATER is not found.
    const IniFile ini = IniFile::Parse("\xEF\xBB\xBF; comment\n"
                                       "[other]\nIDS_A=other section\n"
                                       "[ String ]\r\n"
                                       "  IDS_A  =  padded value  \r\n"
                                       "IDS_KEY WITH BLANK=blank inside\n"
                                       "ids_lower=case\n"
                                       "IDS_QUOTED=\"  quoted  \"\n"
                                       "IDS_HALF=\"half\n"
                                       "IDS_A=second wins not\n"
                                       ";IDS_COMMENTED=no\n"
                                       "no equals sign\n"
                                       "IDS_EMPTY=\n"
                                       "[STRING]\nIDS_LATER=later section of the same name\n");
    struct Case {
        const char* section;
        const char* key;
        // An empty QString means the key is there with nothing behind its equals sign; nullopt
        // means there is no such entry.
        std::optional<QString> expected;
    } cases[] = {
        {"STRING", "IDS_A", QStringLiteral("padded value")},
        {"string", "ids_a", QStringLiteral("padded value")},
        {"STRING", "IDS_KEY WITH BLANK", QStringLiteral("blank inside")},
        {"STRING", "IDS_LOWER", QStringLiteral("case")},
        {"STRING", "IDS_QUOTED", QStringLiteral("  quoted  ")},
        {"STRING", "IDS_HALF", QStringLiteral("\"half")},
        {"STRING", "IDS_EMPTY", QString()},
        {"STRING", "IDS_COMMENTED", std::nullopt},
        {"STRING", "IDS_LATER", std::nullopt},
        {"other", "IDS_A", QStringLiteral("other section")},
        {"missing", "IDS_A", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.Value(QString::fromLatin1(c.section), QString::fromLatin1(c.key)), c.expected);
    }
}

TEST(IniFile, ReadsTheFileAgainAfterItChanged)
{
    TempFolder dir;
    const QString path = dir.Write("t.ini", "[STRING]\nIDS_X=one\n");
    EXPECT_EQ(platform::ReadProfileString(path, "STRING", "IDS_X"), "one");
    // Same size, other content: the modification time tells the change.
    QThread::msleep(20);
    dir.Write("t.ini", "[STRING]\nIDS_X=two\n");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Moves the modification time well ahead, so that it differs from that of the first read even
    // on a file system that keeps coarse times.
    f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    f.close();
    EXPECT_EQ(platform::ReadProfileString(path, "STRING", "IDS_X"), "two");
    // A file that does not exist gives the caller's default and no error.
    EXPECT_EQ(platform::ReadProfileString(dir.FilePath("absent.ini"), "STRING", "IDS_X", "dflt"), "dflt");
}
