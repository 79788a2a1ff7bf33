/*
 * Lists the days whose punches meet one condition picked by radio button, and colours, prints and
 * corrects them. A search turns the radios into a mode and passes it with the frame's reference
 * lists to SearchConditions; cell texts and marks then come from the ConditionRows functions. The
 * search also loads texts_, which cell colouring needs. searchedMode_ holds the mode of the last
 * good search, and a corrected day is judged by that one, so that its new rows fit the rows around
 * them.
 */
#include "reports/day/CDlgReportCondition.h"

#include "reports/common/CellColours.h"
#include "reports/corrections/CDlgModifyUserLog.h"
#include "reports/day/CDlgReportConditionIds.h"
#include "reports/output/ReportTableWriters.h"
#include "text/UiText.h"

#include "ui_Template182.h"

#include <QRadioButton>

using namespace CDlgReportConditionIds;

namespace {

// cellsPerLine and the free-text indexes follow the column order of Columns(), so a change of
// columns has to be made in both places. No reference lists are named, so the spec's default
// applies; the search and the correction read users, departments and time codes from it.
ReportFrameSpec ConditionSpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_MENU_21";
    spec.presetRadios = {kLastWeekRadioAlt, kThisWeekRadioAlt, kLastMonthRadioAlt, kThisMonthRadioAlt};
    spec.csvTitleKey = "IDS_S_REPORT_CONDITION_FILE_TITLE";
    spec.csv.cellsPerLine = kConditionColumnCount;
    spec.csv.emptiedTexts = {QStringLiteral("--:--"), QStringLiteral("00:00")};
    spec.csv.freeTextCells = {kConditionName, kConditionDept, kConditionWorkName, kConditionResult,
                              kConditionRemark};
    spec.reportFile = "work_result_condition.rpt";
    return spec;
}

} // namespace

CDlgReportCondition::CDlgReportCondition()
    : ReportDialogOf(kCloseCode, ConditionSpec()), ui_(std::make_unique<Ui::Template182>())
{
    ui_->setupUi(this);
}

// Defined here because unique_ptr needs the complete Ui::Template182 to delete it, and the header
// only declares that class.
CDlgReportCondition::~CDlgReportCondition() = default;

bool CDlgReportCondition::OnInitReport()
{
    SetDlgItemTexts({{kPeriodLabel, "IDS_S_SH_DATE"},
                     {kDeptLabel, "IDS_S_DEPT1"},
                     {kLateLabel, "IDS_S_LATE"},
                     {kEarlyLeaveLabel, "IDS_S_AWAY1"},
                     {kAbsenceLabel, "IDS_S_ABSENCE"},
                     {kMissingPunchLabel, "IDS_S_NO_RECODE"},
                     {kIncludeSubLabel, "IDS_S_INCLUDE_SUB"},
                     {kColourLabel, "IDS_S_VIEW_COLOR"},
                     {kFilter1Label, "IDS_S_COLUMN_1"},
                     {kFilter2Label, "IDS_S_COLUMN_2"},
                     {kFilter3Label, "IDS_S_COLUMN_3"}});
    // One radio is set from the start, so the first search finds a condition to read. It agrees
    // with the initial mode_.
    Control<QRadioButton>(kLateRadio)->setChecked(true);
    return true;
}

// The position in this list is the column index that comes back to CellText and CellColours, so
// the order must match the kCondition indexes.
std::vector<ReportColumn> CDlgReportCondition::Columns() const
{
    return {{LoadUiText("IDS_S_DATE"), Qt::AlignLeft, 80},
            {QStringLiteral("ID"), Qt::AlignRight, 80},
            {LoadUiText("IDS_S_NAME"), Qt::AlignRight, 80},
            {LoadUiText("IDS_S_DEPT"), Qt::AlignRight, 100},
            {LoadUiText("IDS_S_WORK_NAME"), Qt::AlignHCenter, 100},
            {LoadUiText("IDS_S_WORK_TIME"), Qt::AlignHCenter, 100},
            {LoadUiText("IDS_S_ATTEND_TIME"), Qt::AlignHCenter, 60},
            {LoadUiText("IDS_S_LEAVE_TIME"), Qt::AlignHCenter, 60},
            {LoadUiText("IDS_S_RESULT"), Qt::AlignHCenter, 50},
            {LoadUiText("IDS_S_REMARK"), Qt::AlignHCenter, 200}};
}

bool CDlgReportCondition::SearchRows(const ReportQuery& query, std::vector<DayResultRow>& rows)
{
    // With no radio checked the previous mode stays. mode_ changes even if the search then fails,
    // which is why searchedMode_ is kept apart.
    mode_ = ConditionModeOf(Control<QRadioButton>(kLateRadio)->isChecked(),
                            Control<QRadioButton>(kEarlyLeaveRadio)->isChecked(),
                            Control<QRadioButton>(kAbsenceRadio)->isChecked(),
                            Control<QRadioButton>(kMissingPunchRadio)->isChecked(), mode_);
    texts_ = ConditionTexts::Load();
    const ReportReferenceLists& lists = References();
    ConditionSearchOutcome outcome =
        SearchConditions({query.days.first, query.days.last, mode_, query.departments, query.filters,
                          lists.users, lists.departments, lists.timeCodes});
    if (!outcome.succeeded)
        return false;
    // Reached on success alone: a failed search leaves rows and searchedMode_ as they were.
    rows = std::move(outcome.rows);
    searchedMode_ = mode_;
    return true;
}

QString CDlgReportCondition::CellText(const DayResultRow& row, int column) const
{
    return ConditionCellText(row, column);
}

void CDlgReportCondition::CellColours(const DayResultRow& row, QuickListItemData& cell) const
{
    using namespace cell_colours;
    // The day column is coloured by its weekday and returns early; the condition marks concern the
    // other columns.
    if (cell.subItem == kConditionDay) {
        PaintWeekday(cell, row.day.text());
        return;
    }
    switch (ConditionCellMark(row, cell.subItem, texts_)) {
    case ConditionMark::WhiteOnRed:
        PaintCell(cell, kWhite, kRed);
        break;
    case ConditionMark::WhiteOnBlue:
        PaintCell(cell, kWhite, kBlue);
        break;
    case ConditionMark::None:
        break;
    }
}

bool CDlgReportCondition::WriteTable(const std::vector<DayResultRow>& rows)
{
    return WriteConditionTable(rows, LastQuery().period, BusyOwner());
}

void CDlgReportCondition::OnOpenCorrection(int row)
{
    // Never a summary row; only for an administrator who may change data.
    const std::optional<CorrectedDay> corrected =
        CorrectMarkedDay(this, Rows().at(static_cast<std::size_t>(row)));
    if (!corrected)
        return;
    const QString& day = corrected->day;
    const std::int32_t user = corrected->userNumber;
    // The day as the condition of the listed rows now sees it: gone when it no longer meets it.
    const ReportReferenceLists& lists = References();
    const DayRowReferences references(lists.users, lists.departments, lists.timeCodes);
    std::vector<DayResultRow> fresh;
    for (const auto& result : corrected->results) {
        // Entries can be null, and a result of another user must not end up among the rows that
        // replace this day.
        if (!result || result->user_number != user)
            continue;
        if (std::optional<DayResultRow> r = ConditionRow(*result, references, texts_, searchedMode_);
            r && r->day.text() == day)
            fresh.push_back(std::move(*r));
    }
    // fresh is captured by reference and emptied by the move, so the lambda delivers the right
    // rows on its first call only.
    ChangeRows([&](std::vector<DayResultRow>& rows) { ReplaceDayRows(rows, user, day, std::move(fresh)); });
}
