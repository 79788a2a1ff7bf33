#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The words a time code (kov_protocol::wkTimeCode) is described in: its
// kind, the day-window times and the apply mode. Schedules and reports read
// codes through these, so a kind or a window is interpreted in one place.

// The two-character kind text of a time code.
enum class TimeCodeKind {
    Work,         // "10"
    Holiday,      // "20"
    Vacation,     // "30"
    BusinessTrip, // "40"
    Other,        // any other text (also an empty one)
};

// The kind of a kind field: its text up to the first zero byte (at most the
// three bytes of the field) compared whole with "10", "20", "30" and "40".
TimeCodeKind TimeCodeKindOf(std::string_view kindField);

// "10", "20", "30" or "40"; empty for Other.
const char* TimeCodeKindText(TimeCodeKind kind);

// The int32 apply mode of a time code. Holiday codes use all three values,
// business-trip codes Ignore and Apply1, the other kinds Ignore.
namespace TimeCodeApplyMode {
inline constexpr std::int32_t Ignore = 0;
inline constexpr std::int32_t Apply1 = 1; // holiday: as a work day; business trip: apply
inline constexpr std::int32_t Apply2 = 2; // holiday: holiday work-time limits
} // namespace TimeCodeApplyMode

// A time of day in a day-window slot of a time code: "HHMM" on the code's
// own day, "-HHMM" on the day before and "+HHMM" on the day after.
struct OffsetTime {
    int dayShift = 0; // -1, 0 or +1
    std::string hhmm; // at most the four characters after the sign, as written

    // Reads a slot: a leading '-' or '+' shifts the day, and at most the next
    // four characters are the time. Never fails; an empty slot gives an
    // empty time.
    static OffsetTime Parse(std::string_view slot);

    // The slot text again: the sign (if any) followed by the time.
    std::string Text() const;

    // Hours and minutes of a well-formed time (four digits, 00-23 and 00-59).
    std::optional<int> MinutesOfDay() const;
};
