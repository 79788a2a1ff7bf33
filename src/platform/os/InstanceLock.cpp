#include "platform/os/InstanceLock.h"

#include "platform/os/DebugOutput.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

QString UserRuntimeDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

InstanceLock::InstanceLock(const QString& name, const QString& folder)
{
    if (folder.isEmpty()) {
        OutputDebugString(QStringLiteral("single instance: no runtime folder\n"));
        return;
    }
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name + QStringLiteral(".lock")));
    do
        fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        OutputDebugString(QStringLiteral("single instance: cannot open %1: %2\n")
                              .arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno))));
        return;
    }
    // flock locks belong to the open file, so a second open in this very
    // process is refused too (what the tests rely on).
    int rc;
    do
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        outcome_ = Outcome::Held;
        return;
    }
    outcome_ = errno == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
    ::close(fd_);
    fd_ = -1;
}

InstanceLock::~InstanceLock()
{
    // Closing the file releases the lock; the file stays for the next start.
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace platform
