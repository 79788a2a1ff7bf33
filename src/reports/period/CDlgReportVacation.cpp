/*
 * Shows the user-days of a period whose work code belongs to the kind chosen with three radios,
 * inside the shared report dialog frame. The constructor hands the frame a spec of its options,
 * and OnInitReport then fills the template's controls. SearchRows fetches day results from the
 * server, for every user or user by user for the chosen departments, and BuildVacationRows reduces
 * them to rows. Those rows feed the list through CellText and CellColours and the print table
 * through WriteTable. The report kind combo affects only which report file is named, not the
 * search.
 */
#include "reports/period/CDlgReportVacation.h"

#include "protocol/CBaseController.h"
#include "reports/output/ReportTableWriters.h"
#include "reports/period/CDlgReportVacationIds.h"
#include "reports/period/VacationRows.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include "ui_Template194.h"

#include <QComboBox>
#include <QRadioButton>

using namespace CDlgReportVacationIds;

namespace {

// Columns() lists its headings in this order, and CellText, CellColours and the spec's free-text
// cells use the same numbers, so a new column has to be added in all of them. The last entry is
// the count, 5, which is also the CSV cells per line.
enum Column { kDay, kUserNumber, kName, kDepartment, kWorkName, kColumnCount };

ReportFrameSpec VacationSpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_MENU_23";
    spec.presetRadios = {kLastWeekRadioAlt, kThisWeekRadioAlt, kLastMonthRadioAlt, kThisMonthRadioAlt};
    spec.narrowing = ReportFrameSpec::Narrowing::Department;
    // SearchRows builds its name and work-code references from these three lists, so dropping a
    // flag would take away what the rows are joined with.
    spec.referenceLists = kUserList | kDepartmentList | kTimeCodeList;
    spec.csvTitleKey = "IDS_S_REPORT_VACATION_FILE_TITLE";
    spec.csv.cellsPerLine = kColumnCount;
    spec.csv.emptiedTexts = {QStringLiteral("--:--"), QStringLiteral("00:00")};
    spec.csv.freeTextCells = {kName, kDepartment, kWorkName};
    return spec;
}

} // namespace

// The spec comes from a free function because it is needed for the base, before ui_ or any other
// member exists.
CDlgReportVacation::CDlgReportVacation()
    : ReportDialogOf(kCloseCode, VacationSpec()), ui_(std::make_unique<Ui::Template194>())
{
    ui_->setupUi(this);
}

// Defaulted here and not in the header, because deleting the template needs its full type and the
// header only declares it.
CDlgReportVacation::~CDlgReportVacation() = default;

bool CDlgReportVacation::OnInitReport()
{
    Control<QRadioButton>(kHolidayRadio)->setChecked(true);
    auto* kinds = Control<QComboBox>(kReportKindCombo);
    // ReportFileName switches on the index of these entries: 0 is by day, 1 is by user. Reordering
    // them would print the wrong layout.
    kinds->addItem(LoadUiText("IDS_S_EACH_DAY"));
    kinds->addItem(LoadUiText("IDS_S_EACH_USER"));
    kinds->setCurrentIndex(0);
    SetDlgItemTexts({{kPeriodLabel, "IDS_S_SH_DATE"},
                     {kDeptLabel, "IDS_S_DEPT1"},
                     {kIncludeSubLabel, "IDS_S_INCLUDE_SUB"},
                     {kDeptPickerButton, "IDS_S_DEPT_SH"},
                     {kHolidayLabel, "IDS_S_HOLIDAY"},
                     {kVacationLabel, "IDS_S_VACATION"},
                     {kBusinessTripLabel, "IDS_S_BUSINESS_TRIP"},
                     {kColourLabel, "IDS_S_VIEW_COLOR"},
                     {kFilter1Label, "IDS_S_COLUMN_1"},
                     {kFilter2Label, "IDS_S_COLUMN_2"},
                     {kFilter3Label, "IDS_S_COLUMN_3"},
                     {kReportKindLabel, "IDS_S_REPORT"}});
    return true;
}

std::vector<ReportColumn> CDlgReportVacation::Columns() const
{
    return {{LoadUiText("IDS_S_DATE"), Qt::AlignLeft, 80},
            {QStringLiteral("ID"), Qt::AlignRight, 80},
            {LoadUiText("IDS_S_NAME"), Qt::AlignRight, 80},
            {LoadUiText("IDS_S_DEPT"), Qt::AlignRight, 100},
            {LoadUiText("IDS_S_WORK_NAME"), Qt::AlignHCenter, 100}};
}

// A failed request returns before `rows` is assigned, so the caller's rows stay as they were.
bool CDlgReportVacation::SearchRows(const ReportQuery& query, std::vector<DayResultRow>& rows)
{
    // Holiday stands unless one of the other two radios is checked.
    AbsenceKind kind = AbsenceKind::Holiday;
    if (Control<QRadioButton>(kVacationRadio)->isChecked())
        kind = AbsenceKind::Vacation;
    else if (Control<QRadioButton>(kBusinessTripRadio)->isChecked())
        kind = AbsenceKind::BusinessTrip;

    const ReportReferenceLists& lists = References();
    DayResultList records;
    if (query.departments.empty()) {
        // Selector 0: the server's choice of every user.
        if (!CBaseController().GetWorkResults(query.firstDay, query.lastDay, 0, records))
            return false;
    } else {
        // Each department's users in list order, each department once.
        for (const std::string& code : query.departments) {
            // One request goes out per matching user: two departments with 3 and 2 users make 5.
            // If one of them fails, the whole search fails and the records gathered so far are
            // dropped. Users without a department code are skipped.
            for (const auto& user : lists.users) {
                if (!user || user->dept_code.view().empty() || user->dept_code.view() != code)
                    continue;
                DayResultList own;
                if (!CBaseController().GetUserWorkResults(query.firstDay, query.lastDay, user->user_number,
                                                          own))
                    return false;
                // Splicing moves the list nodes without copying them and keeps the users' order.
                records.splice(records.end(), own);
            }
        }
    }
    const DayRowReferences references(lists.users, lists.departments, lists.timeCodes);
    // Neither request carries the kind or the classification filters, so both are applied here to
    // the fetched records.
    rows = BuildVacationRows(records, references, query.filters, kind);
    return true;
}

QString CDlgReportVacation::CellText(const DayResultRow& row, int column) const
{
    switch (column) {
    case kDay:
        return row.day;
    case kUserNumber:
        return QString::number(row.userNumber);
    case kName:
        return row.userName;
    case kDepartment:
        return row.deptName;
    case kWorkName:
        return row.workName;
    default:
        return {};
    }
}

void CDlgReportVacation::CellColours(const DayResultRow& row, QuickListItemData& cell) const
{
    // Only the date cell is coloured, from the day text of the row.
    if (cell.subItem == kDay)
        PaintWeekday(cell, row.day.text());
}

bool CDlgReportVacation::WriteTable(const std::vector<DayResultRow>& rows)
{
    // The period is that of the last query, so the table matches the rows and not a later change
    // in the pickers.
    return WriteVacationTable(rows, LastQuery().period, BusyOwner());
}

QString CDlgReportVacation::ReportFileName() const
{
    // A combo without a selection gives index -1 and ends in the default case.
    switch (Control<QComboBox>(kReportKindCombo)->currentIndex()) {
    case 0:
        return QStringLiteral("work_result_vacation.rpt");
    case 1:
        return QStringLiteral("work_result_vacation_user.rpt");
    default:
        return {}; // the viewer says the kind is wrong
    }
}
