#include "platform/os/ModuleDirectory.h"

#include <QFile>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace {

std::mutex& OverrideMutex()
{
    static std::mutex m;
    return m;
}

QString& Override()
{
    static QString dir;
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
    {
        std::lock_guard lock(OverrideMutex());
        if (!Override().isEmpty())
            return Override();
    }
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return QStringLiteral("./");
    // The path's bytes are the file system's; they never pass through the record code page.
    return WithTrailingSlash(QFile::decodeName(exe.parent_path().native().c_str()));
}

namespace platform {

void SetModuleDirectoryOverride(const QString& directory)
{
    std::lock_guard lock(OverrideMutex());
    Override() = directory.isEmpty() ? QString() : WithTrailingSlash(directory);
}

} // namespace platform
