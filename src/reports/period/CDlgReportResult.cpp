/*
 * Runs the period totals report: SearchRows collects one row per user and a closing totals row,
 * and PeriodTotalsList supplies the columns, texts and colours for them. The dialog itself adds
 * the frame settings, the work options carried from search to search, and the row count without
 * the totals row. Printing goes to the same table as the weekly warning, told apart by the table
 * kind.
 */
#include "reports/period/CDlgReportResult.h"

#include "reports/output/ReportTableWriters.h"
#include "reports/period/CDlgReportResultIds.h"
#include "reports/period/PeriodReportLists.h"
#include "reports/period/SearchPeriodTotals.h"
#include "text/UiText.h"

#include "ui_Template180.h"

using namespace CDlgReportResultIds;

namespace {

ReportFrameSpec ResultSpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_MENU_20";
    spec.openingPreset = 0; // last week
    spec.referenceLists = kEnvironmentList | kUserList | kDepartmentList | kTimeCodeList;
    spec.labelHeight = 12;
    spec.csvTitleKey = "IDS_S_REPORT_RESULT_FILE_TITLE";
    spec.csv.cellsPerLine = PeriodTotalsList::kColumnCount;
    spec.csv.freeTextCells = {PeriodTotalsList::kName, PeriodTotalsList::kDepartment};
    spec.reportFile = "work_result.rpt";
    return spec;
}

} // namespace

CDlgReportResult::CDlgReportResult()
    : ReportDialogOf(kCloseCode, ResultSpec()), ui_(std::make_unique<Ui::Template180>())
{
    ui_->setupUi(this);
}

// Defined here because destroying ui_ needs the complete Ui::Template180.
CDlgReportResult::~CDlgReportResult() = default;

bool CDlgReportResult::OnInitReport()
{
    SetDlgItemTexts({{kPeriodLabel, "IDS_S_TA_DATE"},
                     {kDeptLabel, "IDS_S_DEPT"},
                     {kFilter1Label, "IDS_S_COLUMN_1"},
                     {kFilter2Label, "IDS_S_COLUMN_2"},
                     {kFilter3Label, "IDS_S_COLUMN_3"}});
    return true;
}

// Built from the same PeriodTotalsList that CellText and CellColours ask, so the column indexes
// agree.
std::vector<ReportColumn> CDlgReportResult::Columns() const
{
    std::vector<ReportColumn> columns;
    for (const PeriodListColumn& column : PeriodTotalsList::Columns())
        columns.push_back({PeriodListColumnTitle(column), column.alignment, column.width});
    return columns;
}

bool CDlgReportResult::SearchRows(const ReportQuery& query, std::vector<TotalResultRow>& rows)
{
    const ReportReferenceLists& lists = References();
    // The former options are handed in and replaced by the result, so options_ always holds those
    // of the latest search.
    options_ = OptionsFromEnvironment(lists.environment, options_);
    TotalsSearchOutcome outcome =
        SearchPeriodTotals({query.days.first, query.days.last, query.departments, query.filters, options_,
                            lists.users, lists.departments, lists.timeCodes});
    if (!outcome.succeeded)
        return false; // its box is shown; nothing partial is kept
    // Moved because outcome ends with this call; rows is untouched if the search failed.
    rows = std::move(outcome.rows);
    return true;
}

// With 12 users Rows() holds 13 entries and the count is 12. The test for empty keeps a dialog
// without results at 0 instead of -1.
int CDlgReportResult::TotalRowCount() const
{
    // The totals row closes every good search and is not a user's row.
    return Rows().empty() ? 0 : static_cast<int>(Rows().size()) - 1;
}

QString CDlgReportResult::CellText(const TotalResultRow& row, int column) const
{
    return PeriodTotalsList::CellText(row, column);
}

void CDlgReportResult::CellColours(const TotalResultRow& row, QuickListItemData& cell) const
{
    PeriodTotalsList::CellColours(row, cell);
}

// The rows are passed on as received, so a totals row among them is stored like a user's row.
bool CDlgReportResult::WriteTable(const std::vector<TotalResultRow>& rows)
{
    return WriteTotalResultTable(rows, LastQuery().period, TotalTableKind::PeriodTotals, BusyOwner());
}
