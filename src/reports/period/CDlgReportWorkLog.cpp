/*
 * Lists the events logged by the terminals in a period, for the user number the query carries. The
 * constructor passes the frame a spec without colour check or filters, and OnInitReport only sets
 * two labels. SearchRows asks the server for the logs and has BuildWorkLogRows join them with the
 * user, department and terminal lists. CellText and WriteTable then work on those finished rows
 * without asking the server again.
 */
#include "reports/period/CDlgReportWorkLog.h"

#include "protocol/CBaseController.h"
#include "reports/output/ReportTableWriters.h"
#include "reports/period/CDlgReportWorkLogIds.h"
#include "reports/period/WorkLogRows.h"
#include "text/UiText.h"

#include "ui_Template186.h"

using namespace CDlgReportWorkLogIds;

namespace {

// The headings in Columns() follow this order, and CellText and the spec's free-text cells use the
// same numbers. A column inserted in one place only would put texts under the wrong heading.
enum Column { kTime, kUserNumber, kName, kDepartment, kTerminal, kEvent, kKey, kColumnCount };

ReportFrameSpec WorkLogSpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_MENU_24";
    spec.openingPreset = 0; // last week
    spec.narrowing = ReportFrameSpec::Narrowing::User;
    spec.colourCheck = false;
    spec.filters = false;
    // These are the three lists SearchRows hands to BuildWorkLogRows; the report needs no time
    // codes, so that list is not requested.
    spec.referenceLists = kUserList | kDepartmentList | kTerminalList;
    spec.labelHeight = 18;
    spec.csvTitleKey = "IDS_S_REPORT_LOG_FILE_TITLE";
    spec.csv.cellsPerLine = kColumnCount;
    spec.csv.emptiedTexts = {QStringLiteral("--:--"), QStringLiteral("00:00")};
    spec.csv.freeTextCells = {kName, kDepartment, kTerminal, kEvent};
    spec.reportFile = "work_log.rpt";
    return spec;
}

} // namespace

CDlgReportWorkLog::CDlgReportWorkLog()
    : ReportDialogOf(kCloseCode, WorkLogSpec()), ui_(std::make_unique<Ui::Template186>())
{
    ui_->setupUi(this);
}

// Defaulted here because the unique_ptr needs the template's full type to delete it.
CDlgReportWorkLog::~CDlgReportWorkLog() = default;

bool CDlgReportWorkLog::OnInitReport()
{
    SetDlgItemTexts({{kPeriodLabel, "IDS_S_TA_DATE"}, {kUserLabel, "IDS_S_USER"}});
    return true;
}

std::vector<ReportColumn> CDlgReportWorkLog::Columns() const
{
    return {
        {LoadUiText("IDS_S_TIME"), Qt::AlignHCenter, 120},   {QStringLiteral("ID"), Qt::AlignLeft, 50},
        {LoadUiText("IDS_S_NAME"), Qt::AlignRight, 100},     {LoadUiText("IDS_S_DEPT"), Qt::AlignRight, 100},
        {LoadUiText("IDS_S_TERMINAL"), Qt::AlignRight, 100}, {LoadUiText("IDS_S_EVENT"), Qt::AlignRight, 150},
        {QStringLiteral("Function Key"), Qt::AlignRight, 80}};
}

bool CDlgReportWorkLog::SearchRows(const ReportQuery& query, std::vector<WorkLogRow>& rows)
{
    // The order of the two days is the administrator's; the server answers what lies between.
    WorkLogList records;
    // The picked days are turned into start and end bounds before the request. `records` is
    // separate from `rows`, so a failed request leaves the caller's rows untouched.
    if (!CBaseController().GetWorkLogs(LogPeriodStart(query.days.first), LogPeriodEnd(query.days.last),
                                       query.userNumber, records))
        return false;
    const ReportReferenceLists& lists = References();
    rows = BuildWorkLogRows(records, lists.users, lists.departments, lists.terminals);
    return true;
}

QString CDlgReportWorkLog::CellText(const WorkLogRow& row, int column) const
{
    // The row already holds finished texts for the time, the event and the key, so only the user
    // number is converted here.
    switch (column) {
    case kTime:
        return row.time;
    case kUserNumber:
        return QString::number(row.userNumber);
    case kName:
        return row.userName;
    case kDepartment:
        return row.deptName;
    case kTerminal:
        return row.terminalName;
    case kEvent:
        return row.eventText;
    case kKey:
        return row.keyText;
    default:
        return {};
    }
}

bool CDlgReportWorkLog::WriteTable(const std::vector<WorkLogRow>& rows)
{
    return WriteWorkLogTable(rows, BusyOwner());
}
