#pragma once

#include <QString>

// The directory of the running executable, with a trailing '/'. The UI text
// files, the report files and other resources of the program lie there.
QString GetModuleDirectory();

namespace platform {

// Points GetModuleDirectory elsewhere (tests); an empty text restores the default.
void SetModuleDirectoryOverride(const QString& directory);

} // namespace platform
