/*
 * Gives the current time through one replaceable source: the readers here all go through Now(),
 * which falls back on the system clock when the stored source is empty.
 */
#include "platform/os/Clock.h"

#include "platform/os/GuardedValue.h"

namespace platform {
namespace {

GuardedValue<ClockSource>& Source()
{
    static GuardedValue<ClockSource> source;
    return source;
}

} // namespace

std::chrono::system_clock::time_point Now()
{
    // The source is copied out first, so it runs outside the mutex and may itself be replaced
    // meanwhile.
    const ClockSource source = Source().Get();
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
    Source().Set(std::move(source));
}

// Set returns the source it replaces, so nested clocks must end in reverse order for each to put
// back the right one.
ScopedFixedClock::ScopedFixedClock(std::chrono::system_clock::time_point at)
    : previous_(Source().Set([at] { return at; }))
{
}

ScopedFixedClock::ScopedFixedClock(const QDateTime& at)
    : ScopedFixedClock(
          std::chrono::system_clock::time_point(std::chrono::milliseconds(at.toMSecsSinceEpoch())))
{
}

ScopedFixedClock::~ScopedFixedClock()
{
    SetClockSource(std::move(previous_));
}

} // namespace platform
