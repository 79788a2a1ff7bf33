#include "reports/day/CDlgReportDayQuen.h"

#include "platform/ui/CQuickList.h"
#include "reports/corrections/CDlgModifyUserLog.h"
#include "reports/day/CDlgReportDayQuenIds.h"
#include "schedules/ScheduleGridRules.h"
#include "text/UiText.h"

#include "ui_Template203.h"

#include <QComboBox>
#include <QDate>

#include <algorithm>

using namespace CDlgReportDayQuenIds;

namespace {

constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;

enum Column { kIdNumber, kName, kDate, kCheckIn, kCheckOut, kOvertime };

ReportFrameSpec QuenSpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_MENU_30";
    spec.referenceLists = kEnvironmentList | kUserList | kDepartmentList | kTimeCodeList;
    return spec;
}

// The date cell of a weekend day: with week setting 0 Sunday is red and
// Saturday blue, otherwise Saturday red and Friday blue.
void ColourWeekday(const QString& day, QuickListItemData& cell)
{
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

CDlgReportDayQuen::CDlgReportDayQuen()
    : ReportDialogOf(kCloseCode, QuenSpec()), ui_(std::make_unique<Ui::Template203>())
{
    ui_->setupUi(this);
}

CDlgReportDayQuen::~CDlgReportDayQuen() = default;

bool CDlgReportDayQuen::OnInitReport()
{
    auto* kinds = Control<QComboBox>(kKindCombo);
    for (const char* key : {"IDS_S_EACH_DAY", "IDS_S_EACH_DEPT", "IDS_S_EACH_USER"})
        kinds->addItem(LoadUiText(key));
    kinds->setCurrentIndex(0);
    SetDlgItemTexts({{kPeriodLabel, "IDS_S_SH_DATE"},
                     {kDeptLabel, "IDS_S_DEPT1"},
                     {kKindLabel, "IDS_S_REPORT"},
                     {kIncludeSubLabel, "IDS_S_INCLUDE_SUB"},
                     {kColourLabel, "IDS_S_VIEW_COLOR"},
                     {kFilter1Label, "IDS_S_COLUMN_1"},
                     {kFilter2Label, "IDS_S_COLUMN_2"},
                     {kFilter3Label, "IDS_S_COLUMN_3"},
                     {kSearchButton, "IDS_S_INQUIRE1"},
                     {kHoursSearchButton, "IDS_S_INQUIRE2"}});
    // The frame's search button is the minutes search.
    OnCommand(kHoursSearchButton, [this] { OnSearchHours(); });
    return true;
}

void CDlgReportDayQuen::OnSearchHours()
{
    struct Reset {
        QuenOvertime& form;
        ~Reset() { form = QuenOvertime::Minutes; }
    } reset{form_};
    form_ = QuenOvertime::Hours;
    OnSearch();
}

std::vector<ReportColumn> CDlgReportDayQuen::Columns() const
{
    return {{LoadUiText("IDS_S_ID_NUM"), Qt::AlignLeft, 70},
            {LoadUiText("IDS_S_NAME"), Qt::AlignHCenter, 70},
            {LoadUiText("IDS_S_DATE"), Qt::AlignRight, 70},
            {LoadUiText("IDS_S_ATTEND"), Qt::AlignRight, 70},
            {LoadUiText("IDS_S_LEAVE"), Qt::AlignRight, 70},
            {LoadUiText("IDS_S_WORK_OVER_TIME"), Qt::AlignRight, 70}};
}

bool CDlgReportDayQuen::SearchRows(const ReportQuery& query, std::vector<DayResultRow>& rows)
{
    noRecord_ = LoadUiText("IDS_S_NO_RECODE");
    const int kind = std::clamp(Control<QComboBox>(kKindCombo)->currentIndex(), 0, 2);
    const ReportReferenceLists& lists = References();
    QuenSearchOutcome outcome =
        SearchQuenDays({query.days.first, query.days.last, static_cast<DayReportKind>(kind),
                        query.departments, query.filters, OptionsFromEnvironment(lists.environment),
                        lists.users, lists.departments, lists.timeCodes},
                       form_);
    if (!outcome.succeeded)
        return false;
    rows = std::move(outcome.rows);
    return true;
}

QString CDlgReportDayQuen::CellText(const DayResultRow& row, int column) const
{
    return QuenCellText(row, column);
}

void CDlgReportDayQuen::CellColours(const DayResultRow& row, QuickListItemData& cell) const
{
    if (cell.subItem == kDate)
        ColourWeekday(row.day.text(), cell);
    // A holiday without a punch stands out across the row.
    if (row.kind.text() == QLatin1String("20") && !noRecord_.isEmpty() &&
        row.result.text().contains(noRecord_, Qt::CaseInsensitive)) {
        cell.textColor = kWhite;
        cell.backColor = kRed;
    }
}

bool CDlgReportDayQuen::WriteTable(const std::vector<DayResultRow>& rows)
{
    (void)rows; // the export has no print
    return false;
}

void CDlgReportDayQuen::OnOpenCorrection(int row)
{
    const DayResultRow& marked = Rows().at(static_cast<std::size_t>(row));
    CDlgModifyUserLog dlg(this);
    dlg.SetDayAndUser(marked.day.text(), marked.userNumber);
    dlg.DoModal();
}

void CDlgReportDayQuen::OnSaveFile()
{
    CQuickList* list = List();
    SaveQuenExport(
        list->GetItemCount(), [list](int row, int column) { return list->GetItemText(row, column); },
        BusyOwner());
}
