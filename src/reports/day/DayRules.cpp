/*
 * Decides rules of one working day from the arguments alone, with no state kept between calls.
 */
#include "reports/day/DayRules.h"

#include "reports/day/DayRows.h"
#include "reports/day/TimeArithmetic.h"

bool BasicWorkCounts(bool attendShown, bool leaveShown, const DayRowOptions& options)
{
    return (attendShown || options.option1 == 1) && (leaveShown || options.option2 == 1);
}

bool CheckOutOnLaterDay(QStringView checkIn, QStringView checkOut, QStringView workStart)
{
    const QStringView from = checkIn.isEmpty() ? workStart : checkIn;
    return !from.isEmpty() && !checkOut.isEmpty() &&
           TextChars(checkOut, 1, 8).compare(TextChars(from, 1, 8)) > 0;
}

std::optional<NightSplit> SplitNight(long long end, long long extension, long long nightStart,
                                     long long nightEnd)
{
    if (nightStart == nightEnd)
        return std::nullopt;
    // With a night of 0 to 360 and an end at 1080, the window becomes 1440 to 1800, so 480 minutes
    // of extension reach 1560 and split into 360 and 120.
    if (end > nightStart) {
        nightStart += 1440;
        nightEnd += 1440;
    } else if (nightStart > nightEnd) {
        // A window across midnight, 1320 to 360, is read as 1320 to 1800.
        nightEnd += 1440;
    }
    const long long until = end + extension;
    if (until <= nightStart)
        return std::nullopt;
    if (until > nightEnd)
        return NightSplit{(nightStart - end) + (until - nightEnd), nightEnd - nightStart};
    return NightSplit{nightStart - end, until - nightStart};
}
