/*
 * Runs the weekly hours warning: it compares users' hours over a period with a threshold and shows
 * the result through WeeklyWarningList. The threshold goes from the edit through
 * OnThresholdKillFocus into thresholdHours_, which SearchRows uses, so the edit has to be read
 * before a search. Days picked in a calendar move the opposite picker as well. Printing stores the
 * rows with the period of the last search.
 */
#include "reports/period/CDlgReportOvertime.h"

#include "reports/output/ReportTableWriters.h"
#include "reports/period/CDlgReportOvertimeIds.h"
#include "reports/period/PeriodReportLists.h"
#include "reports/period/SearchPeriodTotals.h"
#include "text/UiText.h"

#include "ui_Template204.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>

using namespace CDlgReportOvertimeIds;

namespace {

// openingPreset is an index into presets, so reordering that list changes the period the dialog
// opens with.
ReportFrameSpec OvertimeSpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_MENU_31";
    spec.presets = {ReportPreset::LastWeekFromMonday, ReportPreset::ThisWeekFromMonday,
                    ReportPreset::LastMonth, ReportPreset::ThisMonth};
    spec.openingPreset = 0; // last week, from Monday
    spec.referenceLists = kEnvironmentList | kUserList | kDepartmentList | kTimeCodeList;
    spec.labelHeight = 12;
    spec.csvTitleKey = "IDS_S_REPORT_STAND_FILE_TITLE";
    spec.csv.cellsPerLine = WeeklyWarningList::kColumnCount;
    spec.csv.freeTextCells = {WeeklyWarningList::kName, WeeklyWarningList::kDepartment};
    spec.reportFile = "work_standard.rpt";
    return spec;
}

} // namespace

CDlgReportOvertime::CDlgReportOvertime()
    : ReportDialogOf(kCloseCode, OvertimeSpec()), ui_(std::make_unique<Ui::Template204>())
{
    ui_->setupUi(this);
}

// Defined here because destroying ui_ needs the complete Ui::Template204.
CDlgReportOvertime::~CDlgReportOvertime() = default;

bool CDlgReportOvertime::OnInitReport()
{
    SetDlgItemTexts({{kPeriodLabel, "IDS_S_TA_DATE"},
                     {kDeptLabel, "IDS_S_DEPT"},
                     {kFilter1Label, "IDS_S_COLUMN_1"},
                     {kFilter2Label, "IDS_S_COLUMN_2"},
                     {kFilter3Label, "IDS_S_COLUMN_3"},
                     {kThresholdLabel, "IDS_S_STAND_HOURS"}});
    // The month presets are the frame's but a week is what this report measures.
    for (int id : {kLastMonthRadio, kThisMonthRadio, kLastMonthLabel, kThisMonthLabel})
        GetDlgItem(id)->hide();

    // Only a day picked from a calendar couples the pickers; a day typed in
    // may make a period of any length.
    auto* first = Control<QDateEdit>(kFirstDayPicker);
    auto* last = Control<QDateEdit>(kLastDayPicker);
    // Both signals carry the day as a QDate, so one loop can connect them: clicked comes from the
    // mouse, activated from Enter or a double click. A double click may raise both, which does no
    // harm, as the same day is set again. calendarWidget() returns null unless the picker's
    // calendar popup is on, so the form has to enable it.
    for (auto signal : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        connect(first->calendarWidget(), signal, this, &CDlgReportOvertime::OnPeriodStartPicked);
        connect(last->calendarWidget(), signal, this, &CDlgReportOvertime::OnPeriodEndPicked);
    }

    auto* threshold = Control<QLineEdit>(kThresholdEdit);
    // The label text may mark a mnemonic with "&"; a screen reader should get "Hours", not
    // "&Hours".
    threshold->setAccessibleName(LoadUiText("IDS_S_STAND_HOURS").remove(QLatin1Char('&')));
    connect(threshold, &QLineEdit::editingFinished, this, [this] { OnThresholdKillFocus(); });
    // The member is 0 until this point, so it is set first and the edit is then filled from it.
    thresholdHours_ = kDefaultThresholdHours;
    SetDlgItemText(kThresholdEdit, QString::number(thresholdHours_));
    return true;
}

// setDate does not raise the calendar's clicked or activated, so the two pick handlers cannot set
// each other off.
void CDlgReportOvertime::OnPeriodStartPicked(const QDate& day)
{
    Control<QDateEdit>(kLastDayPicker)->setDate(CoupledLastDay(day));
}

void CDlgReportOvertime::OnPeriodEndPicked(const QDate& day)
{
    Control<QDateEdit>(kFirstDayPicker)->setDate(CoupledFirstDay(day));
}

// Returns true when the text was accepted. A refused text leaves the former hours in
// thresholdHours_.
bool CDlgReportOvertime::OnThresholdKillFocus()
{
    const std::optional<FormError> refused =
        ReadThresholdHours(GetDlgItemText(kThresholdEdit), kThresholdEdit, thresholdHours_);
    // Written back in both cases: a clamped number shows as it will be used, and a refused text
    // gives way to the former hours. Doing it before the box means that a read made while the box
    // is up finds the number, not the refused text.
    SetDlgItemText(kThresholdEdit, QString::number(thresholdHours_));
    if (refused) {
        ShowFormError(*refused);
        return false;
    }
    return true;
}

bool CDlgReportOvertime::CheckSearchInput()
{
    // A search started without leaving the edit (its mnemonic) reads it first.
    return OnThresholdKillFocus();
}

// Titles, texts and colours come from WeeklyWarningList, so a column index means the same in all
// three.
std::vector<ReportColumn> CDlgReportOvertime::Columns() const
{
    std::vector<ReportColumn> columns;
    for (const PeriodListColumn& column : WeeklyWarningList::Columns())
        columns.push_back({PeriodListColumnTitle(column), column.alignment, column.width});
    return columns;
}

bool CDlgReportOvertime::SearchRows(const ReportQuery& query, std::vector<TotalResultRow>& rows)
{
    const ReportReferenceLists& lists = References();
    // Derived again at each search, so a changed environment record takes effect without reopening
    // the dialog.
    options_ = OptionsFromEnvironment(lists.environment, options_);
    TotalsSearchOutcome outcome =
        SearchWeeklyTotals({query.days.first, query.days.last, query.departments, query.filters, options_,
                            lists.users, lists.departments, lists.timeCodes},
                           thresholdHours_);
    if (!outcome.succeeded)
        return false; // its box is shown; nothing partial is kept
    rows = std::move(outcome.rows);
    return true;
}

QString CDlgReportOvertime::CellText(const TotalResultRow& row, int column) const
{
    return WeeklyWarningList::CellText(row, column);
}

void CDlgReportOvertime::CellColours(const TotalResultRow& row, QuickListItemData& cell) const
{
    WeeklyWarningList::CellColours(row, cell);
}

bool CDlgReportOvertime::WriteTable(const std::vector<TotalResultRow>& rows)
{
    // The period is that of the last search, not what the pickers show now, so the stored dates
    // belong to the stored rows.
    return WriteTotalResultTable(rows, LastQuery().period, TotalTableKind::WeeklyWarning, BusyOwner());
}
