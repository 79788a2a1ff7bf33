#pragma once

#include "platform/db/ReportDatabase.h"
#include "reports/corrections/OutReturnRow.h"
#include "reports/day/DayResultRow.h"
#include "reports/day/DayRows.h"
#include "reports/period/TotalResultRow.h"
#include "reports/period/WorkLogRow.h"

#include <QString>

#include <vector>

class BusyIndicator;

// The print commands' table writers. Each replaces every row of its table
// of the local report database (platform/db/ReportDatabase.h) with the
// dialog's rows, in list order, in one transaction: on any failure the
// table keeps the rows of the last successful print, the busy indicator
// stops and the database error box is shown. True when the rows are stored.
// A write asked for while another one runs returns false at once, silently.

// The period of the last search, as the tables store it: "YYYY-MM-DD".
struct ReportPeriod {
    QString firstDay;
    QString lastDay;
};

// work_result_condition from the late/early/absence rows (check-in and
// check-out hold hh:mm, the scheduled start and end hh:mm).
bool WriteConditionTable(const std::vector<DayResultRow>& rows, const ReportPeriod& period,
                         BusyIndicator* busy = nullptr);

// work_result_condition from the holiday/vacation/trip rows: day, user,
// names, work name, remark and the period; the other columns stay NULL.
bool WriteVacationTable(const std::vector<DayResultRow>& rows, const ReportPeriod& period,
                        BusyIndicator* busy = nullptr);

// work_result from the day report's or the per-user report's rows, summary rows included.
bool WriteWorkResultTable(const DayRowVector& rows, BusyIndicator* busy = nullptr);
// The values work_result stores of one row, in its columns' order.
void WorkResultValues(const DayResultRow& row, std::vector<platform::ReportValue>& values);

// work_out_in from the out/return rows.
bool WriteOutInTable(const std::vector<OutReturnRow>& rows, BusyIndicator* busy = nullptr);

// work_total_result from the totals rows. The two reports differ in two
// columns: t_work_time_hol and t_work_time_over hold the holiday work and
// the holiday extra time in the period totals, the weekly time and the
// excess in the weekly warning.
enum class TotalTableKind { PeriodTotals, WeeklyWarning };
bool WriteTotalResultTable(const std::vector<TotalResultRow>& rows, const ReportPeriod& period,
                           TotalTableKind kind, BusyIndicator* busy = nullptr);

// work_log from the terminal log rows.
bool WriteWorkLogTable(const std::vector<WorkLogRow>& rows, BusyIndicator* busy = nullptr);

// The text of the database error box: "%s\n\n%s\n\n%s\n" with the failed
// step's UI text, the engine's description and the source.
QString DatabaseErrorText(const platform::DatabaseError& error);
