/*
 * Translates the kind and day-window texts of a time code into values to compare and compute with,
 * and back; malformed text raises no error but ends as Other or as a time without minutes.
 */
#include "codes/TimeCodeVocabulary.h"

TimeCodeKind TimeCodeKindOf(std::string_view kindField)
{
    // A field of "10" and a zero byte is Work, while "10x" keeps its third character and so is
    // Other.
    const std::string_view field = kindField.substr(0, 3);
    const std::string_view text = field.substr(0, field.find('\0'));
    if (text == "10")
        return TimeCodeKind::Work;
    if (text == "20")
        return TimeCodeKind::Holiday;
    if (text == "30")
        return TimeCodeKind::Vacation;
    if (text == "40")
        return TimeCodeKind::BusinessTrip;
    return TimeCodeKind::Other;
}

const char* TimeCodeKindText(TimeCodeKind kind)
{
    switch (kind) {
    case TimeCodeKind::Work:
        return "10";
    case TimeCodeKind::Holiday:
        return "20";
    case TimeCodeKind::Vacation:
        return "30";
    case TimeCodeKind::BusinessTrip:
        return "40";
    case TimeCodeKind::Other:
        break;
    }
    return "";
}

OffsetTime OffsetTime::Parse(std::string_view slot)
{
    slot = slot.substr(0, slot.find('\0'));
    OffsetTime t;
    if (!slot.empty() && (slot.front() == '-' || slot.front() == '+')) {
        t.dayShift = slot.front() == '-' ? -1 : 1;
        slot.remove_prefix(1);
    }
    t.hhmm = std::string(slot.substr(0, 4));
    return t;
}

std::string OffsetTime::Text() const
{
    const char* sign = dayShift < 0 ? "-" : dayShift > 0 ? "+" : "";
    return sign + hhmm;
}

// The day shift plays no part: "+0130" and "0130" both give 90, so a caller comparing times across
// days must add dayShift itself. "2400" gives nothing.
std::optional<int> OffsetTime::MinutesOfDay() const
{
    if (hhmm.size() != 4)
        return std::nullopt;
    for (char c : hhmm)
        if (c < '0' || c > '9')
            return std::nullopt;
    const int h = (hhmm[0] - '0') * 10 + (hhmm[1] - '0');
    const int m = (hhmm[2] - '0') * 10 + (hhmm[3] - '0');
    if (h > 23 || m > 59)
        return std::nullopt;
    return h * 60 + m;
}
