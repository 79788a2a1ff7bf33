#pragma once

#include "protocol/records/wkDeptSchedule.h"
#include "protocol/records/wkUserSchedule.h"
#include "schedules/ScheduleStamp.h"
#include "schedules/WorkCodeCatalogue.h"

#include <QDate>
#include <QString>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// What a schedule save reads of one grid row, taken on the UI thread.
struct ScheduleGridRow {
    QString date; // "YYYY-MM-DD", as the grid writes it
    QString name; // the name cell
    QString code; // the code cell
};

// The day of a grid row: "YYYYMMDD" for the record, the date for the stamps.
struct GridDate {
    std::string dayText;
    QDate date;
};

// Reads a grid date: every '-' is dropped and the rest must be eight digits
// of a real date. Nothing otherwise.
std::optional<GridDate> ParseGridDate(const QString& text);

// The stamps of the code of a row on its day: those of the first catalogue
// record with exactly this code, six empty stamps when there is none.
ScheduleStamps StampsOfCode(std::string_view code, const QDate& day, const WorkCodeCatalogue& catalogue);

// A row that cannot become a day record: a date the grid did not write, a
// text that has no CP949 form, or a text longer than its field (date 8,
// code 8, department code 8 bytes). Nothing is ever cut to fit.
class ScheduleRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The day record of a department: department code, day, work code and the
// six stamps of the code. Fields are zero-padded and keep their last byte
// zero. Throws ScheduleRecordError.
kov_protocol::wkDeptSchedule MakeDeptScheduleRecord(std::string_view deptCode, const QDate& day,
                                                    std::string_view code,
                                                    const WorkCodeCatalogue& catalogue);
kov_protocol::wkDeptSchedule MakeDeptScheduleRecord(std::string_view deptCode, const ScheduleGridRow& row,
                                                    const WorkCodeCatalogue& catalogue);

// The day record of a user: day, user number, work code and the six stamps;
// every other field empty. Throws ScheduleRecordError.
kov_protocol::wkUserSchedule MakeUserScheduleRecord(int userNumber, const QDate& day, std::string_view code,
                                                    const WorkCodeCatalogue& catalogue);
kov_protocol::wkUserSchedule MakeUserScheduleRecord(int userNumber, const ScheduleGridRow& row,
                                                    const WorkCodeCatalogue& catalogue);

// Whether a code can be saved: present in the catalogue and within its field.
bool IsSavableCode(const QString& code, const WorkCodeCatalogue& catalogue);

// A save or a rotation's Apply is refused when a row has an empty or
// unknown code, or a date that is not the grid's: the first such row.
std::optional<std::size_t> FirstRowWithoutCode(const std::vector<ScheduleGridRow>& rows,
                                               const WorkCodeCatalogue& catalogue);

// The refusal naming that row's day.
QString NoWorkCodeOnDayText(const ScheduleGridRow& row);
