#pragma once

#include "protocol/records/Records.h"
#include "reports/day/DayRows.h"
#include "reports/output/ReportTableWriters.h"

#include <QDate>

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The widget-free rules of the report dialog frame: the period presets, the
// period texts, the department set and the classification values. The frame
// (CReportDialog) binds them to its controls.

using DeviceList = std::list<boost::shared_ptr<kov_protocol::wkDevice>>;

// The period presets of the radios. Weeks run Sunday to Saturday; the
// weekly hours warning has its Monday-to-Sunday pair.
enum class ReportPreset {
    LastWeek,  // the week of the day seven days before today
    ThisWeek,  // the week of today
    LastMonth, // the whole previous month
    ThisMonth, // the whole current month
    LastWeekFromMonday,
    ThisWeekFromMonday,
};

struct ReportDays {
    QDate first;
    QDate last;
    bool operator==(const ReportDays&) const = default;
};

ReportDays PresetDays(ReportPreset preset, const QDate& today);

// "YYYY-MM-DD", as the report tables store the period.
ReportPeriod PeriodTexts(const ReportDays& days);
// "YYYYMMDD", as the day requests carry a day.
std::string RequestDayText(const QDate& day);

// The department set of a search: the chosen department followed by all
// its descendants in breadth order (children in the server's order), as
// the department tree places them; the chosen department alone when its
// stored level is 3 or the sub-departments are not included. Nullopt when
// the code has no department in the list (no level to go by); the stored
// level is that of the last record with the code.
std::optional<std::vector<std::string>> CollectSubDepartments(const DepartmentList& departments,
                                                              std::string_view code, bool includeSub);

// The values of one classification column as the filter combo lists them:
// sorted ascending by their bytes.
std::vector<std::string> SortedColumnValues(std::list<std::string> values);
