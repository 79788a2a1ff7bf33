/*
 * Looks up UI texts by key in the ini file of the current language and shows error boxes. Each
 * lookup reads the language and builds the path anew, so a call to SetUiTextLanguage takes effect
 * at the next lookup.
 */
#include "text/UiText.h"

#include "platform/interaction/MessageBoxService.h"
#include "platform/os/DebugOutput.h"
#include "platform/os/IniFile.h"
#include "platform/os/ModuleDirectory.h"
#include "text/TextConversion.h"

#include <atomic>

namespace {

// Atomic because lookups may run on one thread while another sets the language.
std::atomic<int> g_language{0};

} // namespace

QString UiTextFilePath(int language)
{
    return GetModuleDirectory() +
           (language == 1 ? QStringLiteral("system/lang_kor.ini") : QStringLiteral("system/lang_eng.ini"));
}

void SetUiTextLanguage(int language)
{
    g_language = language;
}

int UiTextLanguage()
{
    return g_language.load();
}

QString LoadUiText(const QString& key)
{
    QString text =
        platform::ReadProfileString(UiTextFilePath(g_language.load()), QStringLiteral("STRING"), key);
    // The value holds a backslash and a letter, two characters, which become one control character
    // here.
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\\t"), QLatin1String("\t"));
    if (text.isEmpty())
        platform::OutputDebugString(QStringLiteral("\n %1 is empty \n").arg(key));
    return text;
}

std::string LoadUiTextNarrow(const QString& key)
{
    return ToNarrowLossy(LoadUiText(key));
}

void ShowErrorBox(const QString& text)
{
    ShowMessageBox(text, LoadUiText("IDS_S_APP_WINDOW_TITLE"), MessageIcon::Error, MessageButtons::Ok);
}

QString ExceptionText(const std::exception& e)
{
    return ToWide(e.what());
}
