#pragma once

#include "protocol/records/wkDeptSchedule.h"
#include "protocol/records/wkUserSchedule.h"
#include "schedules/WorkCodeCatalogue.h"

#include <QDate>
#include <QString>

#include <boost/shared_ptr.hpp>

#include <list>
#include <map>
#include <string>
#include <vector>

// Which days a schedule grid shows and which code each starts with. The
// dialogs check their period (first day not after the last) and their basic
// work code before they ask for rows.

// One day row as a fill makes it.
struct ScheduleDayRow {
    QDate day;
    int namePosition = 0; // the name cell's selection, a position in the catalogue's names
    QString code;         // the code cell
    bool codeEditable = true;
};

// The saved schedule of a search: day "YYYYMMDD" to work code, a later
// record of a day replacing an earlier one.
using SavedCodes = std::map<std::string, std::string>;
SavedCodes SavedCodesByDay(const std::list<boost::shared_ptr<kov_protocol::wkDeptSchedule>>& records);
SavedCodes SavedCodesByDay(const std::list<boost::shared_ptr<kov_protocol::wkUserSchedule>>& records);

// A search's rows, one per day from `first` to `last`: the saved code of a
// day when it has one whose name is in the combo (that name selected),
// otherwise the basic work code (the code of the name at `basicPosition`,
// which is selected). No rows when `basicPosition` is not a name's position.
std::vector<ScheduleDayRow> SavedScheduleRows(const QDate& first, const QDate& last, const SavedCodes& saved,
                                              const WorkCodeCatalogue& catalogue, int basicPosition,
                                              bool codeEditable);

// One day of a rotation, as the rotation dialog returns it.
struct RotationEntry {
    QString name;
    QString code;
};

// A batch fill: day i of the period (from 0) gets entry i mod n of the
// rotation, its name selected (position 0 when the name is not in the
// combo) and its code in an edit cell. No rows for an empty rotation.
std::vector<ScheduleDayRow> RotationFillRows(const QDate& first, const QDate& last,
                                             const std::vector<RotationEntry>& rotation,
                                             const WorkCodeCatalogue& catalogue);

// The lengths the rotation dialog offers: 1 to 15 days, 7 chosen first.
inline constexpr int kRotationMaxDays = 15;
inline constexpr int kRotationDefaultDays = 7;

// The rotation dialog's rows: `days` rows from `start`, each with the basic
// work code's name (at `basicPosition`) and its code in an edit cell. No
// rows when `basicPosition` is not a name's position or `days` is not 1 to 15.
std::vector<ScheduleDayRow> RotationCycleRows(const QDate& start, int days,
                                              const WorkCodeCatalogue& catalogue, int basicPosition);
