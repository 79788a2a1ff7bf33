/*
 * Finds the folder of the running executable through the /proc/self/exe link, unless an override
 * is set.
 */
#include "platform/os/ModuleDirectory.h"

#include "platform/os/GuardedValue.h"

#include <QFile>

#include <filesystem>
#include <system_error>

namespace {

platform::GuardedValue<QString>& Override()
{
    static platform::GuardedValue<QString> dir;
    return dir;
}

QString WithTrailingSlash(QString dir)
{
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace

QString GetModuleDirectory()
{
    if (const QString dir = Override().Get(); !dir.isEmpty())
        return dir;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without the link, resources are sought relative to the working directory.
    if (ec)
        return QStringLiteral("./");
    // The path's bytes are the file system's; they never pass through the record code page.
    return WithTrailingSlash(QFile::decodeName(exe.parent_path().native().c_str()));
}

namespace platform {

void SetModuleDirectoryOverride(const QString& directory)
{
    // An empty text is stored without the slash, because GetModuleDirectory takes only an empty
    // value as "no override".
    Override().Set(directory.isEmpty() ? QString() : WithTrailingSlash(directory));
}

} // namespace platform
