#pragma once

#include <QStringView>

#include <optional>

struct DayRowOptions;

// Rules of one day that the day rows and the period totals both apply, on
// plain values so that each caller keeps its own form of the day.

// Whether the scheduled time counts as basic work: the check-in is shown
// (or option 1 counts a missing one) and the check-out is shown (or option 2
// counts a missing one).
bool BasicWorkCounts(bool attendShown, bool leaveShown, const DayRowOptions& options);

// Whether the check-out lies on a later day than the check-in, or, without
// a check-in, than the scheduled start: its date YYYYMMDD is the greater
// text. A night shift's check-out the next morning is on a later day.
bool CheckOutOnLaterDay(QStringView checkIn, QStringView checkOut, QStringView workStart);

// An extension split against the night window, in minutes.
struct NightSplit {
    long long extension = 0;
    long long night = 0;
};
// The night split of `extension` minutes after a scheduled end at minute
// `end` of the day, with the night window from minute `nightStart` to
// `nightEnd` of the day. Nothing when the extension stays whole: an empty
// window, or an extension that ends before the night starts. A scheduled
// end inside the window moves the window to the next day.
std::optional<NightSplit> SplitNight(long long end, long long extension, long long nightStart,
                                     long long nightEnd);
