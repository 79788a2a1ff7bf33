#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>

namespace platform {

// The one source of "now" for the whole program. Tests fix it; everything
// else reads the system clock.
using ClockSource = std::function<std::chrono::system_clock::time_point()>;

std::chrono::system_clock::time_point Now();

// Seconds since 1970-01-01 UTC, 64 bits wide.
std::int64_t NowSeconds();

// The current local civil date and time.
QDateTime LocalNow();

// Replaces the clock; an empty source goes back to the system clock.
void SetClockSource(ClockSource source);

// A fixed clock for tests: restores the previous source when it goes out of scope.
class ScopedFixedClock {
public:
    explicit ScopedFixedClock(std::chrono::system_clock::time_point at);
    explicit ScopedFixedClock(const QDateTime& at);
    ~ScopedFixedClock();
    ScopedFixedClock(const ScopedFixedClock&) = delete;
    ScopedFixedClock& operator=(const ScopedFixedClock&) = delete;

private:
    ClockSource previous_;
};

} // namespace platform
