#pragma once

#include <mutex>
#include <utility>

namespace platform {

// A process-wide setting that any thread may read while a test or the
// start-up replaces it: reads and writes copy under a mutex.
template <class T> class GuardedValue {
public:
    T Get() const
    {
        std::lock_guard lock(mutex_);
        return value_;
    }
    // Stores a new value and returns the one it replaces.
    T Set(T value)
    {
        std::lock_guard lock(mutex_);
        return std::exchange(value_, std::move(value));
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

} // namespace platform
