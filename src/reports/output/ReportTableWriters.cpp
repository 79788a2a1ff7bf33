/*
 * Stores the report dialogs' rows in tables of the local report database. Each writer pairs a
 * fixed list of column names with a callback that fills the values of row i, and hands both to
 * Write, which opens the database, replaces the rows and reports a failure. Names and values meet
 * by position alone, so the two lists of a writer have to change together. A file-wide flag, held
 * through WriteGuard, turns down a write that starts while another is running.
 */
#include "reports/output/ReportTableWriters.h"

#include "platform/db/ReportDatabase.h"
#include "platform/interaction/BusyIndicator.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

namespace {

using platform::ReportValue;

// One write at a time: the writers run on the UI thread, but a box shown
// during a write runs an event loop that could start another.
bool g_writing = false;

// Holds g_writing for its scope. taken_ records whether the flag was clear at construction, so a
// nested guard, which finds it set, leaves it set when destroyed; clearing it there would let a
// third write start while the first still runs. A copy with taken_ true would clear the flag too
// early as well, hence the deleted copy operations.
class WriteGuard {
public:
    WriteGuard() : taken_(!g_writing) { g_writing = true; }
    ~WriteGuard()
    {
        if (taken_)
            g_writing = false;
    }
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;
    bool Taken() const { return taken_; }

private:
    bool taken_;
};

// Opens the database, replaces the table's rows and shows the error box
// after the busy indicator has stopped.
bool Write(const platform::ReportTableSpec& table, const QStringList& columns, std::size_t rowCount,
           const platform::ReportRowSource& source, BusyIndicator* indicator)
{
    // The guard comes before the busy indicator, so a refused call returns without touching it. It
    // lives to the end of the function, so the flag is still set while the error box runs its
    // event loop.
    WriteGuard guard;
    if (!guard.Taken())
        return false;
    ScopedBusy busy(indicator);
    // Declared outside the inner block because the box text is built from it after the database
    // object is gone.
    platform::DatabaseError error;
    bool stored = false;
    {
        // The block ends the database object's life before a box can wait on the user.
        platform::ReportDatabase db;
        // The && skips ReplaceRows when Open fails, so a failed Open leaves its own error in
        // place.
        stored = db.Open(platform::ReportDatabasePath(), &error) &&
                 db.ReplaceRows(table, columns, rowCount, source, &error);
    }
    // Stopped by hand because busy itself lives until the return, after the box has been closed.
    busy.Stop();
    if (!stored)
        ShowErrorBox(DatabaseErrorText(error));
    return stored;
}

// Callers keep the result in a function static, so a writer's list is built once, on its first
// call.
QStringList Names(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QLatin1String(name);
    return list;
}

} // namespace

// One arg call with three texts replaces the markers in a single pass: a "%3" inside the engine's
// description stays as it is, where chained calls would put the source there.
QString DatabaseErrorText(const platform::DatabaseError& error)
{
    // The write text is the starting value, so it also serves a step that no case names.
    const char* key = "IDS_S_FAIL_WRITE_REPORT_DB";
    switch (error.step) {
    case platform::DatabaseError::Step::Open:
        key = "IDS_S_FAIL_OPEN_REPORT_DB";
        break;
    case platform::DatabaseError::Step::Read:
        key = "IDS_S_FAIL_READ_REPORT_DB";
        break;
    case platform::DatabaseError::Step::Write:
        break;
    }
    // The error's parts are filled into a constant format, never used as one.
    return QStringLiteral("%1\n\n%2\n\n%3\n").arg(LoadUiText(key), error.description, error.source);
}

bool WriteConditionTable(const std::vector<DayResultRow>& rows, const ReportPeriod& period,
                         BusyIndicator* busy)
{
    static const QStringList columns =
        Names({"day", "user_id", "user_name", "depart_name", "work_name", "start_time", "end_time", "attend",
               "leave", "result", "bigo", "start_day", "end_day"});
    // The callback captures rows and period by reference; that holds because Write finishes with
    // the database before it returns.
    return Write(
        platform::WorkResultConditionTable(), columns, rows.size(),
        [&](std::size_t i, std::vector<ReportValue>& v) {
            const DayResultRow& r = rows[i];
            // Assigning a whole list drops what the vector held before, so no value of an earlier
            // row can stay behind. The order is that of columns: r.day goes to "day",
            // period.lastDay to "end_day".
            v = {r.day,     r.userNumber, r.userName, r.deptName, r.workName,      r.workStart,   r.workEnd,
                 r.checkIn, r.checkOut,   r.result,   r.remark,   period.firstDay, period.lastDay};
        },
        busy);
}

// Fills the same table as WriteConditionTable, so a successful write here replaces that report's
// rows and the other way round. The column list leaves out start_time, end_time, attend, leave and
// result.
bool WriteVacationTable(const std::vector<DayResultRow>& rows, const ReportPeriod& period,
                        BusyIndicator* busy)
{
    static const QStringList columns =
        Names({"day", "user_id", "user_name", "depart_name", "work_name", "bigo", "start_day", "end_day"});
    return Write(
        platform::WorkResultConditionTable(), columns, rows.size(),
        [&](std::size_t i, std::vector<ReportValue>& v) {
            const DayResultRow& r = rows[i];
            v = {r.day,      r.userNumber, r.userName,      r.deptName,
                 r.workName, r.remark,     period.firstDay, period.lastDay};
        },
        busy);
}

// The order must match the column list in WriteWorkResultTable. That list has neutral names for
// some values: late goes to t1, earlyLeave to t2, earlyWork to t3 and extension to t4. The user
// number is turned into text here, while the condition writers pass it unconverted.
void WorkResultValues(const DayResultRow& r, std::vector<ReportValue>& v)
{
    v = {QString::number(r.userNumber),
         r.day,
         r.userName,
         r.deptName,
         r.workName,
         r.attend,
         r.leave,
         r.late,
         r.earlyLeave,
         r.overtime,
         r.earlyWork,
         r.extension,
         r.night,
         r.result,
         r.realWork,
         r.weightedWork,
         r.remark,
         r.inTerminal,
         r.outTerminal};
}

bool WriteWorkResultTable(const DayRowVector& rows, BusyIndicator* busy)
{
    static const QStringList columns =
        Names({"user_id", "day", "user_name", "depart_name", "work_name", "attend", "leave", "t1", "t2",
               "over_time", "t3", "t4", "night_time", "result", "total_time", "uowt_time", "bigo", "dev_1",
               "dev_2"});
    return Write(
        platform::WorkResultTable(), columns, rows.size(),
        [&](std::size_t i, std::vector<ReportValue>& v) { WorkResultValues(rows[i], v); }, busy);
}

// The out and return halves of an outing alternate in the list: device_1, event_1 and key_1 take
// the outgoing side, device_2, event_2 and key_2 the return.
bool WriteOutInTable(const std::vector<OutReturnRow>& rows, BusyIndicator* busy)
{
    static const QStringList columns =
        Names({"time", "user_id", "user_name", "depart_name", "out_time", "in_time", "gap_time", "device_1",
               "device_2", "event_1", "event_2", "key_1", "key_2", "bigo"});
    return Write(
        platform::WorkOutInTable(), columns, rows.size(),
        [&](std::size_t i, std::vector<ReportValue>& v) {
            const OutReturnRow& r = rows[i];
            v = {r.recordTime,      r.userNumber, r.userName,      r.deptName,       r.outTime,
                 r.returnTime,      r.duration,   r.outTerminal,   r.returnTerminal, r.outEventText,
                 r.returnEventText, r.outKeyText, r.returnKeyText, r.remark};
        },
        busy);
}

bool WriteTotalResultTable(const std::vector<TotalResultRow>& rows, const ReportPeriod& period,
                           TotalTableKind kind, BusyIndicator* busy)
{
    static const QStringList columns = Names({"user_id",          "user_name",
                                              "depart_name",      "t_work_day",
                                              "t_holiday",        "t_vacation",
                                              "t_business",       "t_late",
                                              "t_late_time",      "t_not_attend",
                                              "t_leaving",        "t_leaving_time",
                                              "t_not_leave",      "t_absence",
                                              "t_work_time",      "t_work_time_early",
                                              "t_work_time_late", "t_work_time_night",
                                              "t_work_time_hol",  "t_work_time_over",
                                              "start_day",        "end_day"});
    // The kind decides just the value before the period, excessTime or holidayExtraTime. The one
    // before that needs no choice, as holidayOrTotalTime serves both reports.
    const bool weekly = kind == TotalTableKind::WeeklyWarning;
    return Write(
        platform::WorkTotalResultTable(), columns, rows.size(),
        [&](std::size_t i, std::vector<ReportValue>& v) {
            const TotalResultRow& r = rows[i];
            // Worked holidays and holidays are joined into one text: 1 worked of 2 gives "1/2".
            v = {r.userId,
                 r.userName,
                 r.deptName,
                 QString::number(r.workDayCount),
                 r.noCheckInCount,
                 r.tripDayCount,
                 r.vacationDayCount,
                 r.lateCount,
                 r.lateTime,
                 r.noCheckOutCount,
                 r.earlyLeaveCount,
                 r.earlyLeaveTime,
                 r.absenceCount,
                 r.holidayCount,
                 r.workTime,
                 r.earlyWorkTime,
                 r.extensionTime,
                 QStringLiteral("%1/%2").arg(r.workedHolidayCount).arg(r.holidayCount),
                 r.holidayOrTotalTime,
                 weekly ? r.excessTime : r.holidayExtraTime,
                 period.firstDay,
                 period.lastDay};
        },
        busy);
}

// Takes no period, unlike the condition and totals writers: a log row is placed by its own time.
bool WriteWorkLogTable(const std::vector<WorkLogRow>& rows, BusyIndicator* busy)
{
    static const QStringList columns =
        Names({"time", "user_id", "user_name", "depart_name", "device_name", "event", "key"});
    return Write(
        platform::WorkLogTable(), columns, rows.size(),
        [&](std::size_t i, std::vector<ReportValue>& v) {
            const WorkLogRow& r = rows[i];
            v = {r.time, r.userNumber, r.userName, r.deptName, r.terminalName, r.eventText, r.keyText};
        },
        busy);
}
