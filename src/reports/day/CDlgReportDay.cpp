#include "reports/day/CDlgReportDay.h"

#include "reports/day/CDlgReportDayIds.h"
#include "reports/day/SearchDayResults.h"
#include "reports/output/ReportTableWriters.h"
#include "schedules/ScheduleGridRules.h"
#include "text/UiText.h"

#include "ui_Template163.h"

#include <QComboBox>

#include <algorithm>
#include <array>

using namespace CDlgReportDayIds;

namespace {

enum Column {
    kUserNumber,
    kDay,
    kName,
    kDepartment,
    kWorkName,
    kAttend,
    kLeave,
    kLate,
    kEarlyLeave,
    kOvertime,
    kEarlyWork,
    kExtension,
    kNight,
    kResult,
    kRealWork,
    kWeightedWork,
    kInTerminal,
    kOutTerminal,
    kColumnCount
};

// The kinds in combo order, with their texts and the report file each prints.
struct KindEntry {
    const char* textKey;
    const char* reportFile;
};
constexpr std::array<KindEntry, 4> kKinds{{{"IDS_S_EACH_DAY", "day_day.rpt"},
                                           {"IDS_S_EACH_DEPT", "day_depart.rpt"},
                                           {"IDS_S_EACH_USER", "day_user.rpt"},
                                           {"IDS_S_EACH_USER_DISTRIBUTE", "day_user_distribute.rpt"}}};

constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kBlack = 0x000000;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;
constexpr ColorRef kLightYellow = 0x80FFFF;
constexpr ColorRef kSilver = 0xC0C0C0;
constexpr ColorRef kGreen = 0x00FF00;

void Paint(QuickListItemData& cell, ColorRef text, ColorRef back)
{
    cell.textColor = text;
    cell.backColor = back;
}

ReportFrameSpec DaySpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_MENU_18";
    spec.referenceLists = kEnvironmentList | kUserList | kDepartmentList | kTimeCodeList;
    spec.labelHeight = 12;
    spec.csvTitleKey = "IDS_S_REPORT_DAY_FILE_TITLE";
    spec.csv.cellsPerLine = kColumnCount;
    spec.csv.emptiedTexts = {QStringLiteral("--:--")};
    spec.csv.freeTextCells = {kName, kDepartment, kWorkName, kResult, kInTerminal, kOutTerminal};
    return spec;
}

} // namespace

CDlgReportDay::CDlgReportDay()
    : ReportDialogOf(kCloseCode, DaySpec()), ui_(std::make_unique<Ui::Template163>())
{
    ui_->setupUi(this);
}

CDlgReportDay::~CDlgReportDay() = default;

DayReportKind CDlgReportDay::Kind() const
{
    const int index = Control<QComboBox>(kKindCombo)->currentIndex();
    return static_cast<DayReportKind>(std::clamp(index, 0, 3));
}

bool CDlgReportDay::OnInitReport()
{
    auto* kinds = Control<QComboBox>(kKindCombo);
    for (const KindEntry& kind : kKinds)
        kinds->addItem(LoadUiText(kind.textKey));
    kinds->setCurrentIndex(0);
    SetDlgItemTexts({{kPeriodLabel, "IDS_S_SH_DATE"},
                     {kDeptLabel, "IDS_S_DEPT1"},
                     {kKindLabel, "IDS_S_REPORT"},
                     {kIncludeSubLabel, "IDS_S_INCLUDE_SUB"},
                     {kColourLabel, "IDS_S_VIEW_COLOR"},
                     {kFilter1Label, "IDS_S_COLUMN_1"},
                     {kFilter2Label, "IDS_S_COLUMN_2"},
                     {kFilter3Label, "IDS_S_COLUMN_3"}});
    absenceText_ = LoadUiText("IDS_S_ABSENCE");
    lateText_ = LoadUiText("IDS_S_LATE");
    earlyText_ = LoadUiText("IDS_S_EARLY");
    noRecordText_ = LoadUiText("IDS_S_NO_RECODE");
    options_ = OptionsFromEnvironment(References().environment, options_);
    return true;
}

std::vector<ReportColumn> CDlgReportDay::Columns() const
{
    const auto column = [](const char* key, Qt::Alignment alignment, int width) {
        return ReportColumn{LoadUiText(key), alignment, width};
    };
    return {{QStringLiteral("ID"), Qt::AlignLeft, 50},
            column("IDS_S_DATE", Qt::AlignHCenter, 70),
            column("IDS_S_NAME", Qt::AlignRight, 70),
            column("IDS_S_DEPT", Qt::AlignRight, 70),
            column("IDS_S_WORK_NAME", Qt::AlignRight, 70),
            column("IDS_S_ATTEND", Qt::AlignHCenter, 50),
            column("IDS_S_LEAVE", Qt::AlignHCenter, 50),
            column("IDS_S_LATE", Qt::AlignHCenter, 50),
            column("IDS_S_EARLY", Qt::AlignHCenter, 50),
            column("IDS_S_WORK_OVER_TIME", Qt::AlignHCenter, 50),
            column("IDS_S_WORK_EARLY_TIME", Qt::AlignHCenter, 50),
            column("IDS_S_WORK_EXTENSION_TIME", Qt::AlignHCenter, 50),
            column("IDS_S_NIGHT_WORK_TIME", Qt::AlignHCenter, 50),
            column("IDS_S_RESULT", Qt::AlignHCenter, 70),
            column("IDS_S_REAL_WORK_TIME", Qt::AlignHCenter, 70),
            column("IDS_S_REAL_WORK_TIME_UOWT", Qt::AlignHCenter, 70),
            column("IDS_S_ATTEND_TERMINAL", Qt::AlignRight, 100),
            column("IDS_S_LEAVE_TERMINAL", Qt::AlignRight, 100)};
}

bool CDlgReportDay::SearchRows(const ReportQuery& query, std::vector<DayResultRow>& rows)
{
    const ReportReferenceLists& lists = References();
    options_ = OptionsFromEnvironment(lists.environment, options_);
    const DayReportKind kind = Kind();
    const DaySearchInput input{query.days.first,  query.days.last,   kind,
                               query.departments, query.filters,     options_,
                               lists.users,       lists.departments, lists.timeCodes};
    DaySearchOutcome outcome = SearchDayResults(input);
    if (!outcome.succeeded)
        return false;
    rows.assign(std::make_move_iterator(outcome.rows.rows.begin()),
                std::make_move_iterator(outcome.rows.rows.end()));
    dayRowCount_ = outcome.rows.dayRowCount;
    searchedKind_ = kind;
    return true;
}

QString CDlgReportDay::CellText(const DayResultRow& row, int column) const
{
    switch (column) {
    case kUserNumber:
        return QString::number(row.userNumber);
    case kDay:
        return row.day.text();
    case kName:
        return row.userName.text();
    case kDepartment:
        return row.deptName.text();
    case kWorkName:
        return row.workName.text();
    case kAttend:
        return row.attend.text();
    case kLeave:
        return row.leave.text();
    case kLate:
        return row.late.text();
    case kEarlyLeave:
        return row.earlyLeave.text();
    case kOvertime:
        return row.overtime.text();
    case kEarlyWork:
        return row.earlyWork.text();
    case kExtension:
        return row.extension.text();
    case kNight:
        return row.night.text();
    case kResult:
        return row.result.text();
    case kRealWork:
        return row.realWork.text();
    case kWeightedWork:
        return row.weightedWork.text();
    case kInTerminal:
        return row.inTerminal.text();
    case kOutTerminal:
        return row.outTerminal.text();
    default:
        return {};
    }
}

void CDlgReportDay::CellColours(const DayResultRow& row, QuickListItemData& cell) const
{
    const QString kind = row.kind.text();
    if (cell.subItem == kDay) {
        const QString day = row.day.text();
        if (day.size() == 10) {
            const QDate date(day.mid(0, 4).toInt(), day.mid(5, 2).toInt(), day.mid(8, 2).toInt());
            switch (date.isValid() ? WeekendMarkOf(date, CurrentWeekSet()) : WeekendMark::None) {
            case WeekendMark::Red:
                Paint(cell, kWhite, kRed);
                break;
            case WeekendMark::Blue:
                Paint(cell, kWhite, kBlue);
                break;
            case WeekendMark::None:
                break;
            }
        }
    } else if (cell.subItem == kWorkName) {
        if (kind == QLatin1String("20"))
            Paint(cell, kWhite, kRed);
        else if (kind == QLatin1String("30"))
            Paint(cell, kWhite, kBlue);
        else if (kind == QLatin1String("40"))
            Paint(cell, kBlack, kLightYellow);
    }
    const QString result = row.result.text();
    const bool noRecord = result.contains(noRecordText_);
    if (cell.subItem == kResult) {
        if (kind == QLatin1String("10") || kind == QLatin1String("20")) {
            if (result.contains(absenceText_))
                Paint(cell, kWhite, kRed);
            else if (result.contains(lateText_) || result.contains(earlyText_))
                Paint(cell, kBlack, kLightYellow);
            else if (noRecord)
                Paint(cell, kWhite, kBlue);
            else if (kind == QLatin1String("20"))
                Paint(cell, kBlack, kSilver);
        } else {
            Paint(cell, kBlack, kSilver);
        }
    }
    if (kind == QLatin1String("20") && noRecord)
        Paint(cell, kWhite, kRed);
    if (row.day.isEmpty())
        Paint(cell, kBlack, kGreen);
}

bool CDlgReportDay::WriteTable(const std::vector<DayResultRow>& rows)
{
    return WriteWorkResultTable(rows, BusyOwner());
}

QString CDlgReportDay::ReportFileName() const
{
    return QString::fromLatin1(kKinds[static_cast<std::size_t>(searchedKind_)].reportFile);
}
