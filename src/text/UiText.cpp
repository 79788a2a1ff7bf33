#include "text/UiText.h"

#include "platform/interaction/MessageBoxService.h"
#include "platform/os/DebugOutput.h"
#include "platform/os/IniFile.h"
#include "platform/os/ModuleDirectory.h"
#include "protocol/ClientSession.h"
#include "text/TextConversion.h"

QString UiTextFilePath(int language)
{
    return GetModuleDirectory() +
           (language == 1 ? QStringLiteral("system/lang_kor.ini") : QStringLiteral("system/lang_eng.ini"));
}

QString LoadUiText(const QString& key)
{
    const ClientSession* session = GetClientSession();
    const int language = session ? session->Language.load() : 0;
    QString text = platform::ReadProfileString(UiTextFilePath(language), QStringLiteral("STRING"), key);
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
