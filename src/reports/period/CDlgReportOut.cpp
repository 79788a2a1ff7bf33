/*
 * Runs the out/return report: it fetches the out and in records of a period, turns them into rows,
 * and serves those rows to the list, the print table and the correction dialog. The base dialog is
 * set up by OutSpec and calls the overrides. The Column enum ties together the titles, the cell
 * texts, the CSV settings and the cells read back for a correction, so a change of order has to
 * reach all of them.
 */
#include "reports/period/CDlgReportOut.h"

#include "app/CTessaraWorkApp.h"
#include "platform/ui/CQuickList.h"
#include "protocol/CBaseController.h"
#include "reports/corrections/CDlgModifyWorkOut.h"
#include "reports/corrections/OutReturnCorrection.h"
#include "reports/output/ReportTableWriters.h"
#include "reports/period/CDlgReportOutIds.h"
#include "reports/period/OutReturnRows.h"
#include "reports/period/WorkLogRows.h"
#include "text/UiText.h"

#include "ui_Template185.h"

using namespace CDlgReportOutIds;

namespace {

// The values are list column indexes from 0, so kColumnCount, kept last, equals the number of real
// columns and gives the CSV its cells per line.
enum Column {
    kTime,
    kUserNumber,
    kName,
    kDepartment,
    kOutTime,
    kReturnTime,
    kDuration,
    kRemark,
    kOutTerminal,
    kReturnTerminal,
    kColumnCount
};

ReportFrameSpec OutSpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_PERIODIC_O_B_REPORT";
    spec.openingPreset = 0; // last week
    spec.narrowing = ReportFrameSpec::Narrowing::User;
    spec.colourCheck = false;
    spec.filters = false;
    spec.referenceLists = kUserList | kDepartmentList | kTerminalList;
    spec.labelHeight = 18;
    spec.csvTitleKey = "IDS_S_REPORT_OUT_FILE_TITLE";
    spec.csv.cellsPerLine = kColumnCount;
    spec.csv.emptiedTexts = {QStringLiteral("--:--"), QStringLiteral("00:00")};
    spec.csv.freeTextCells = {kName, kDepartment, kRemark, kOutTerminal, kReturnTerminal};
    spec.reportFile = "work_out.rpt";
    return spec;
}

} // namespace

// The base gets its close code and spec before ui_ exists; setupUi then puts the form's controls
// on the dialog.
CDlgReportOut::CDlgReportOut()
    : ReportDialogOf(kCloseCode, OutSpec()), ui_(std::make_unique<Ui::Template185>())
{
    ui_->setupUi(this);
}

// Defined here because destroying ui_ needs the complete Ui::Template185, which the header just
// declares.
CDlgReportOut::~CDlgReportOut() = default;

bool CDlgReportOut::OnInitReport()
{
    SetDlgItemTexts({{kPeriodLabel, "IDS_S_TA_DATE"}, {kUserLabel, "IDS_S_USER"}});
    return true;
}

// Entries follow the Column enum: the fifth title, for instance, stands over the texts CellText
// returns for kOutTime, which is 4.
std::vector<ReportColumn> CDlgReportOut::Columns() const
{
    return {{LoadUiText("IDS_S_TIME"), Qt::AlignLeft, 120},
            {QStringLiteral("ID"), Qt::AlignLeft, 50},
            {LoadUiText("IDS_S_NAME"), Qt::AlignHCenter, 100},
            {LoadUiText("IDS_S_DEPT"), Qt::AlignRight, 100},
            {LoadUiText("IDS_S_AWAY"), Qt::AlignRight, 120},
            {LoadUiText("IDS_S_RETURN"), Qt::AlignRight, 120},
            {LoadUiText("IDS_S_WORK_OUT_DUTY_TIME"), Qt::AlignHCenter, 80},
            {LoadUiText("IDS_S_REMARK"), Qt::AlignRight, 100},
            {LoadUiText("IDS_S_AWAY_TERMINAL"), Qt::AlignRight, 100},
            {LoadUiText("IDS_S_RETURN_TERMINAL"), Qt::AlignRight, 100}};
}

// On a failed request it returns false before rows is assigned. The user number is passed on
// unchecked, since this report also runs without a chosen user.
bool CDlgReportOut::SearchRows(const ReportQuery& query, std::vector<OutReturnRow>& rows)
{
    // Whole days: from the first second of the first day to the last of the last.
    OutInList records;
    if (!CBaseController().GetOutInList(LogPeriodStart(query.days.first), LogPeriodEnd(query.days.last),
                                        query.userNumber, records))
        return false;
    const ReportReferenceLists& lists = References();
    rows = BuildOutReturnRows(records, lists.users, lists.departments, lists.terminals);
    return true;
}

// A column outside the enum yields an empty text.
QString CDlgReportOut::CellText(const OutReturnRow& row, int column) const
{
    switch (column) {
    case kTime:
        return row.recordTime;
    case kUserNumber:
        return QString::number(row.userNumber);
    case kName:
        return row.userName;
    case kDepartment:
        return row.deptName;
    case kOutTime:
        return row.outTime;
    case kReturnTime:
        return row.returnTime;
    case kDuration:
        return row.duration;
    case kRemark:
        return row.remark;
    case kOutTerminal:
        return row.outTerminal;
    case kReturnTerminal:
        return row.returnTerminal;
    default:
        return {};
    }
}

bool CDlgReportOut::WriteTable(const std::vector<OutReturnRow>& rows)
{
    return WriteOutInTable(rows, BusyOwner());
}

// Relies on list row i showing Rows()[i]: the index is checked against Rows() and then used on the
// list. The range test has to come first in the condition, because the authority test already
// reads the row.
void CDlgReportOut::OnOpenCorrection(int row)
{
    if (row < 0 || row >= static_cast<int>(Rows().size()) ||
        !OpensOutReturnCorrection(GetAdminAuthority(), Rows()[static_cast<std::size_t>(row)]))
        return;
    // The cells as the list shows them; the report is not searched again.
    CQuickList* list = List();
    // The dialog is filled before DoModal, which runs it to its end; its result is not used.
    CDlgModifyWorkOut dlg(this);
    // The user number is parsed back from its cell text, and toInt would give 0 for a text that is
    // no number.
    dlg.SetOutReturnRecord(list->GetItemText(row, kTime), list->GetItemText(row, kUserNumber).toInt(),
                           list->GetItemText(row, kName), list->GetItemText(row, kDepartment),
                           list->GetItemText(row, kOutTime), list->GetItemText(row, kReturnTime),
                           list->GetItemText(row, kRemark));
    dlg.DoModal();
}
