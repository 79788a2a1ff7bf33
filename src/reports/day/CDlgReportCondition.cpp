#include "reports/day/CDlgReportCondition.h"

#include "reports/corrections/CDlgModifyUserLog.h"
#include "reports/day/CDlgReportConditionIds.h"
#include "reports/output/ReportTableWriters.h"
#include "schedules/ScheduleGridRules.h"
#include "text/UiText.h"

#include "ui_Template182.h"

#include <QDate>
#include <QRadioButton>

using namespace CDlgReportConditionIds;

namespace {

constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;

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

// The date cell of a weekend day: with week setting 0 Sunday is red and
// Saturday blue, otherwise Saturday red and Friday blue.
void ColourWeekday(const QString& day, QuickListItemData& cell)
{
    if (day.size() != 10)
        return;
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return;
    const bool sundayWeek = CurrentWeekSet() == 0;
    const int red = sundayWeek ? Qt::Sunday : Qt::Saturday;
    const int blue = sundayWeek ? Qt::Saturday : Qt::Friday;
    if (date.dayOfWeek() == red || date.dayOfWeek() == blue) {
        cell.textColor = kWhite;
        cell.backColor = date.dayOfWeek() == red ? kRed : kBlue;
    }
}

} // namespace

CDlgReportCondition::CDlgReportCondition()
    : ReportDialogOf(kCloseCode, ConditionSpec()), ui_(std::make_unique<Ui::Template182>())
{
    ui_->setupUi(this);
}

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
    Control<QRadioButton>(kLateRadio)->setChecked(true);
    return true;
}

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
    rows = std::move(outcome.rows);
    return true;
}

QString CDlgReportCondition::CellText(const DayResultRow& row, int column) const
{
    return ConditionCellText(row, column);
}

void CDlgReportCondition::CellColours(const DayResultRow& row, QuickListItemData& cell) const
{
    if (cell.subItem == kConditionDay) {
        ColourWeekday(row.day.text(), cell);
        return;
    }
    switch (ConditionCellMark(row, cell.subItem, texts_)) {
    case ConditionMark::WhiteOnRed:
        cell.textColor = kWhite;
        cell.backColor = kRed;
        break;
    case ConditionMark::WhiteOnBlue:
        cell.textColor = kWhite;
        cell.backColor = kBlue;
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
    CDlgModifyUserLog dlg(this);
    dlg.SetDayAndUser(CellText(Rows().at(static_cast<std::size_t>(row)), kConditionDay),
                      CellText(Rows().at(static_cast<std::size_t>(row)), kConditionUserNumber).toInt());
    dlg.DoModal();
}
