/*
 * Checks the lookup of UI texts by key and language, and the language files themselves. The
 * fixture tests read two small files in a temporary program folder; the language, the module
 * directory and the debug sink outlive a test, so TearDown resets all three. The UiTextFiles tests
 * work on the source tree instead and collect keys with regular expressions.
 */
#include "text/UiText.h"

#include "platform/os/DebugOutput.h"
#include "platform/os/IniFile.h"
#include "platform/os/ModuleDirectory.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// A program folder of its own with two small UI text files.
class UiTextFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(programDir.Path()).mkpath("system");
        // The doubled backslashes put a literal \n and \t into the value, so expanding them is
        // left to the lookup, while the single \n ends a line of the file.
        programDir.Write("system/lang_eng.ini",
                         "[STRING]\nIDS_S_APP_WINDOW_TITLE=Title EN\nIDS_TWO_LINES=first\\nsecond\\tcol\n");
        // Each file has a key the other lacks, which shows which of the two was read.
        programDir.Write("system/lang_kor.ini",
                         "[STRING]\nIDS_S_APP_WINDOW_TITLE=제목\nIDS_ONLY_KOREAN=한국어\n");
        platform::SetModuleDirectoryOverride(programDir.Path());
        platform::SetDebugSink([this](const QString& line) { debugLines.push_back(line); });
    }
    void TearDown() override
    {
        SetUiTextLanguage(0);
        // The sink captures the fixture, so it must be gone before the fixture is destroyed.
        platform::SetDebugSink({});
        platform::SetModuleDirectoryOverride({});
    }

    TempFolder programDir;
    std::vector<QString> debugLines;
};

} // namespace

TEST_F(UiTextFixture, PicksTheFileByLanguageAndExpandsEscapes)
{
    EXPECT_EQ(LoadUiText("IDS_S_APP_WINDOW_TITLE"), "Title EN"); // not set: English
    SetUiTextLanguage(2);
    EXPECT_EQ(LoadUiText("IDS_TWO_LINES"), "first\nsecond\tcol");
    // Language 2 reads the English file, which lacks this key: the text is empty and one debug
    // line names the key.
    EXPECT_EQ(LoadUiText("IDS_ONLY_KOREAN"), "");
    ASSERT_EQ(debugLines.size(), 1u);
    EXPECT_EQ(debugLines[0], "\n IDS_ONLY_KOREAN is empty \n");

    SetUiTextLanguage(1);
    EXPECT_EQ(LoadUiText("IDS_ONLY_KOREAN"), QString::fromUtf8("한국어"));
    EXPECT_EQ(LoadUiTextNarrow("IDS_ONLY_KOREAN"), std::string("\xC7\xD1\xB1\xB9\xBE\xEE"));
}

TEST_F(UiTextFixture, ErrorBoxCaptionFollowsTheLanguage)
{
    // Takes the place of the real service, so the error boxes are recorded and nothing waits for a
    // click.
    ScriptedMessageBox boxes;
    ShowErrorBox("oops");
    SetUiTextLanguage(1);
    ShowErrorBox("oops");
    const auto shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 2u);
    // The caption was looked up when the box was shown, so the later change of language leaves it
    // in English.
    EXPECT_EQ(shown[0].caption, "Title EN");
    EXPECT_EQ(shown[1].caption, QString::fromUtf8("제목"));
    EXPECT_EQ(shown[1].icon, MessageIcon::Error);
    EXPECT_EQ(shown[1].buttons, MessageButtons::Ok);
}

TEST_F(UiTextFixture, MissingFileGivesEmptyTexts)
{
    // Removed before this test's first lookup, which then reports the missing text in one debug
    // line.
    QFile::remove(programDir.FilePath("system/lang_eng.ini"));
    EXPECT_EQ(LoadUiText("IDS_S_APP_WINDOW_TITLE"), "");
    EXPECT_EQ(debugLines.size(), 1u);
}

// Every key the code looks up has a text in both shipped files.
TEST(UiTextFiles, CarryEveryKeyTheCodeUses)
{
    // The whole literal must be a key: one that merely contains a key in a longer text is not
    // collected, nor is a key put together at run time.
    const QRegularExpression literal(QStringLiteral("\"(IDS_[A-Za-z0-9_ ]+)\""));
    QSet<QString> keys;
    QDirIterator it(SourceDir() + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();)
            keys.insert(m.next().captured(1));
    }
    // With no keys found, for instance from a wrong source path, the checks below would pass
    // without testing anything.
    ASSERT_FALSE(keys.isEmpty());
    for (const char* file : {"lang_eng.ini", "lang_kor.ini"}) {
        const QString path = SourceDir() + "/resources/system/" + file;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        const platform::IniFile ini = platform::IniFile::Parse(f.readAll());
        // value_or makes a missing key fail in the same way as a key with an empty text.
        for (const QString& key : keys)
            EXPECT_FALSE(ini.Value("STRING", key).value_or(QString()).isEmpty())
                << qPrintable(key) << " has no text in " << file;
    }
}

// The first text of a key is the one shown, so a second one for the same
// key is a text nobody sees.
TEST(UiTextFiles, HoldEachKeyOnce)
{
    // MultilineOption lets ^ match at the start of each line; without it only an entry at the very
    // start of the file could match.
    const QRegularExpression entry(QStringLiteral("^\\s*(IDS_[A-Za-z0-9_]+)\\s*="),
                                   QRegularExpression::MultilineOption);
    for (const char* file : {"lang_eng.ini", "lang_kor.ini"}) {
        QFile f(SourceDir() + "/resources/system/" + file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file;
        QSet<QString> seen;
        for (auto m = entry.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();) {
            // Upper-cased so that two spellings differing only in case count as the same key.
            const QString key = m.next().captured(1).toUpper();
            EXPECT_FALSE(seen.contains(key)) << qPrintable(key) << " has two texts in " << file;
            seen.insert(key);
        }
    }
}
