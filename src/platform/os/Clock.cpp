#include "platform/os/Clock.h"

#include <mutex>

namespace platform {
namespace {

std::mutex& ClockMutex()
{
    static std::mutex m;
    return m;
}

ClockSource& Source()
{
    static ClockSource source;
    return source;
}

} // namespace

std::chrono::system_clock::time_point Now()
{
    ClockSource source;
    {
        std::lock_guard lock(ClockMutex());
        source = Source();
    }
    return source ? source() : std::chrono::system_clock::now();
}

std::int64_t NowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(Now().time_since_epoch()).count();
}

QDateTime LocalNow()
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Now().time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime();
}

void SetClockSource(ClockSource source)
{
    std::lock_guard lock(ClockMutex());
    Source() = std::move(source);
}

ScopedFixedClock::ScopedFixedClock(std::chrono::system_clock::time_point at)
{
    {
        std::lock_guard lock(ClockMutex());
        previous_ = Source();
    }
    SetClockSource([at] { return at; });
}

ScopedFixedClock::ScopedFixedClock(const QDateTime& at)
    : ScopedFixedClock(std::chrono::system_clock::time_point(std::chrono::milliseconds(at.toMSecsSinceEpoch())))
{
}

ScopedFixedClock::~ScopedFixedClock() { SetClockSource(std::move(previous_)); }

} // namespace platform
