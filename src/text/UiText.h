#pragma once

#include <QString>

#include <string>

// Every visible text of the program is looked up by a key beginning with
// "IDS_" in section [STRING] of the UI text file of the UI text language:
// system/lang_kor.ini beside the executable when it is 1, else
// system/lang_eng.ini. In a value the pairs \n and \t stand for a line feed
// and a tab. An absent key or an empty value gives an empty text and a debug
// line naming the key. A file edited while the program runs is read again at
// the next lookup.
QString LoadUiText(const QString& key);
inline QString LoadUiText(const char* key)
{
    return LoadUiText(QString::fromLatin1(key));
}

// The same text in narrow (CP949) form, for the text of thrown exceptions.
std::string LoadUiTextNarrow(const QString& key);
inline std::string LoadUiTextNarrow(const char* key)
{
    return LoadUiTextNarrow(QString::fromLatin1(key));
}

// The UI text file of the given language: system/lang_kor.ini for 1, else system/lang_eng.ini.
QString UiTextFilePath(int language);

// The language the lookups read, from any thread. 0 (English) until set; the
// process-wide session hands its Language here when it is created and
// whenever Language changes, and 0 again when it ends.
void SetUiTextLanguage(int language);
int UiTextLanguage();

// A modal error box with the text, the caption of "IDS_S_APP_WINDOW_TITLE"
// (looked up on every box), an error icon and an OK button.
void ShowErrorBox(const QString& text);

// The text of a caught exception for a box: its narrow text read back as CP949.
QString ExceptionText(const std::exception& e);
