#pragma once

#include "schedules/WorkCodeCatalogue.h"

#include <QDate>

#include <string>
#include <vector>

class BusyIndicator;

// The default day schedules of a department just added: every day of the
// current month and the two after it gets the default time code
// "00000000" with the stamps of that code's windows, one request a day.

// The days of the month of `today` and of the two following months.
std::vector<QDate> DefaultScheduleDays(const QDate& today);

// Sends the default schedules of `deptCode` for the months from today (the
// program's clock), with the stamps of the default code in `catalogue`
// (none when it has no such code), between the two work-data change
// notices, with `busy` on while the days go out.
//
// A failure of the opening notice throws, for the caller's box; nothing
// else has been sent then. A failed day ends the generation: the closing
// notice still goes, and the error box says the schedules were not all
// made; the days sent before stay stored. A failed closing notice shows
// its own failure in place of the completion box. True only when every
// day and both notices went through and the completion box was shown.
bool ApplyDepartmentSchedule(const std::string& deptCode, const WorkCodeCatalogue& catalogue,
                             BusyIndicator* busy);
