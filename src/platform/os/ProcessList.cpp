/*
 * Lists the processes by walking the numbered folders of /proc, and searches such a list for a
 * name; each call reads /proc afresh.
 */
#include "platform/os/ProcessList.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace platform {
namespace {

// The name of a process: the last path element of argv[0], falling back on
// the kernel's (15-character) command name.
QString ProcessName(const QString& procDir)
{
    QFile cmdline(procDir + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
        const QByteArray all = cmdline.read(4096);
        const QByteArray argv0 = all.left(all.indexOf('\0'));
        // Kernel threads have an empty command line, so they fall through to comm.
        if (!argv0.isEmpty()) {
            const QString path = QFile::decodeName(argv0);
            return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        }
    }
    QFile comm(procDir + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromUtf8(comm.readAll()).trimmed();
    return {};
}

} // namespace

std::vector<ProcessEntry> ListProcesses()
{
    std::vector<ProcessEntry> result;
    const QDir proc(QStringLiteral("/proc"));
    const auto entries = proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const pid_t pid = static_cast<pid_t>(entry.toLong(&ok));
        // /proc also holds folders that are no processes, such as /proc/sys; a folder whose name
        // is not a number is skipped.
        if (!ok)
            continue;
        const QString name = ProcessName(proc.filePath(entry));
        // A process can end between the listing and this read; it then has no name and is left
        // out.
        if (!name.isEmpty())
            result.push_back({pid, name});
    }
    return result;
}

bool IsOtherProcessRunning(const QString& upperCaseName)
{
    const pid_t self = getpid();
    for (const ProcessEntry& p : ListProcesses()) {
        // Only the process's name is converted, so the argument must already be in upper case:
        // "Abc" would never match.
        if (p.pid != self && p.name.toUpper() == upperCaseName)
            return true;
    }
    return false;
}

} // namespace platform
