#pragma once

#include <QString>

#include <memory>

namespace platform {

// The folder of the user's runtime files: XDG_RUNTIME_DIR, or Qt's fallback
// (a folder of the user's own under the temporary folder). Empty when
// neither can be used.
QString UserRuntimeDirectory();

// One running copy per user: an exclusive lock on a file in the user's
// runtime folder, held while the object lives and released by the system
// when the process ends, however it ends.
class InstanceLock {
public:
    enum class Outcome {
        Held,          // this copy is the only one
        HeldElsewhere, // another copy of the same user holds the lock
        Unavailable,   // no lock file could be made: nothing can be told
    };

    // Tries to take the lock `<folder>/<name>.lock`.
    explicit InstanceLock(const QString& name, const QString& folder = UserRuntimeDirectory());
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    Outcome Result() const { return outcome_; }

private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
};

} // namespace platform
