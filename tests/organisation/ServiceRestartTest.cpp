/*
 * Checks how a restart command is split into steps, read from the settings and cut off at its time
 * limit. The setting is a flat word list that CommandSteps turns into program and argument pairs,
 * and the last test runs a real process.
 */
#include "organisation/ServiceRestart.h"

#include "support/TestDirs.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(ServiceRestart, TheSettingSplitsIntoStepsAtTheirSeparator)
{
    const QStringList defaults = DefaultServiceRestart();
    EXPECT_EQ(defaults.join(' '), "net stop KOV_Service && net start KOV_Service");
    EXPECT_EQ(CommandSteps(defaults), (std::vector<CommandStep>{{"net", {"stop", "KOV_Service"}},
                                                                {"net", {"start", "KOV_Service"}}}));
    // A semicolon or a space inside a word splits nothing, so "a b;c" stays one argument.
    EXPECT_EQ(CommandSteps({"systemctl", "restart", "a b;c"}),
              (std::vector<CommandStep>{{"systemctl", {"restart", "a b;c"}}}));
    for (const QStringList& bad :
         {QStringList{}, QStringList{""}, QStringList{"&&", "x"}, QStringList{"x", "&&"},
          QStringList{"x", "&&", "&&", "y"}, QStringList{" ", "x"}})
        EXPECT_EQ(CommandSteps(bad), std::nullopt) << bad.join(',').toStdString();
}

TEST(ServiceRestart, ReadsTheCommandFromTheSettingsOrRunsTheDefault)
{
    TempFolder profile;
    // The path must be redirected before ServiceRestartSetting reads, so that the first check
    // finds no stored value and gets the default.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.Path());
    EXPECT_EQ(ServiceRestartSetting(), DefaultServiceRestart());
    QSettings(QStringLiteral("TessaraWorker"), QCoreApplication::applicationName())
        .setValue(QString::fromLatin1(kServiceRestartKey),
                  QStringList{"systemctl", "restart", "kov-service"});
    EXPECT_EQ(ServiceRestartSetting(), (QStringList{"systemctl", "restart", "kov-service"}));
}

TEST(ServiceRestart, StopsAStepThatRunsPastItsTimeLimit)
{
    const auto failure = RunServiceRestart({"sleep", "10"}, 200ms);
    ASSERT_TRUE(failure);
    // The 200 ms limit is reported as 1, not as 0.
    EXPECT_EQ(*failure, FormatUiText(LoadUiText("IDS_S_SERVICE_COMMAND_TIMEOUT"), {"sleep 10", 1}));
}
