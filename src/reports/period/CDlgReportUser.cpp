/*
 * Runs the report of one user's days: it requests the day results, derives display rows from them
 * and shows them with the shared day-row texts and colours. References, work options and display
 * texts together form the context for that derivation, and a correction uses the same context to
 * rebuild a single day in place. options_ is loaded when the dialog opens and again at each
 * search; a correction works with the value last loaded.
 */
#include "reports/period/CDlgReportUser.h"

#include "protocol/CBaseController.h"
#include "reports/corrections/CDlgModifyUserLog.h"
#include "reports/day/DayRowColours.h"
#include "reports/day/DayRowFields.h"
#include "reports/output/ReportTableWriters.h"
#include "reports/period/CDlgReportUserIds.h"
#include "text/UiText.h"

#include "ui_Template170.h"

#include <QDate>

using namespace CDlgReportUserIds;

namespace {

// The CSV settings name cells by the kField numbers, which are also the list's column indexes.
ReportFrameSpec UserSpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_MENU_19";
    spec.openingPreset = 0; // last week
    spec.narrowing = ReportFrameSpec::Narrowing::User;
    spec.colourCheck = true;
    spec.filters = false;
    spec.referenceLists = kEnvironmentList | kUserList | kDepartmentList | kTimeCodeList;
    spec.labelHeight = 18;
    spec.csvTitleKey = "IDS_S_REPORT_USER_FILE_TITLE";
    spec.csv.cellsPerLine = kDayRowFieldCount;
    spec.csv.emptiedTexts = {QStringLiteral("--:--")};
    spec.csv.freeTextCells = {kFieldUserName, kFieldDeptName,   kFieldWorkName,
                              kFieldResult,   kFieldInTerminal, kFieldOutTerminal};
    spec.csv.form = ListCsvFormat::CellForm::EqualsQuoted;
    spec.reportFile = "user.rpt";
    return spec;
}

} // namespace

CDlgReportUser::CDlgReportUser()
    : ReportDialogOf(kCloseCode, UserSpec()), ui_(std::make_unique<Ui::Template170>())
{
    ui_->setupUi(this);
}

// Defined here because destroying ui_ needs the complete Ui::Template170.
CDlgReportUser::~CDlgReportUser() = default;

bool CDlgReportUser::OnInitReport()
{
    SetDlgItemTexts(
        {{kPeriodLabel, "IDS_S_TA_DATE"}, {kUserLabel, "IDS_S_USER"}, {kColourLabel, "IDS_S_VIEW_COLOR"}});
    // Loaded once and kept, because CellColours needs these texts for every cell it paints.
    colourTexts_ = DayRowColourTexts::Load();
    options_ = OptionsFromEnvironment(References().environment, options_);
    return true;
}

// CellText uses the column index directly as a field number, so the titles must stay in the order
// of the kField values.
std::vector<ReportColumn> CDlgReportUser::Columns() const
{
    const auto column = [](const char* key, Qt::Alignment alignment, int width) {
        return ReportColumn{LoadUiText(key), alignment, width};
    };
    return {column("IDS_S_DATE", Qt::AlignHCenter, 70),
            column("IDS_S_USER1", Qt::AlignRight, 70),
            column("IDS_S_DEPT", Qt::AlignRight, 70),
            column("IDS_S_WORK", Qt::AlignRight, 70),
            column("IDS_S_ATTEND", Qt::AlignHCenter, 50),
            column("IDS_S_LEAVE1", Qt::AlignHCenter, 50),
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

// A user must be chosen, and a negative number means none is. Both early returns come before rows
// is assigned.
bool CDlgReportUser::SearchRows(const ReportQuery& query, DayRowVector& rows)
{
    if (query.userNumber < 0) {
        ShowErrorBox(LoadUiText("IDS_S_CHOOSE_USER"));
        return false; // no request; the list stays as it is
    }
    const ReportReferenceLists& lists = References();
    // The last environment record's options, as of this search's reload.
    options_ = OptionsFromEnvironment(lists.environment, options_);

    DayResultRecords results;
    // The request takes the period as query.firstDay and query.lastDay, the text form of the days,
    // not the dates in query.days.
    if (!CBaseController().GetUserWorkResults(query.firstDay, query.lastDay, query.userNumber, results))
        return false;
    const DayRowReferences references(lists.users, lists.departments, lists.timeCodes);
    const DayRowTexts texts = DayRowTexts::Load();
    const DayRowContext context{references, texts, options_};
    // EachDay must match the kind used in OnOpenCorrection, or a corrected day would be derived
    // differently from its neighbours. The last day is passed along as a QString.
    rows =
        DeriveDayRows(results, context, DayReportKind::EachDay, QString::fromStdString(query.lastDay)).rows;
    // Every row carries the chosen user's name.
    const QString name = references.UserNameById(query.userNumber);
    for (DayResultRow& row : rows)
        row.userName = name;
    return true;
}

QString CDlgReportUser::CellText(const DayResultRow& row, int column) const
{
    return DayRowFieldText(row, column);
}

void CDlgReportUser::CellColours(const DayResultRow& row, QuickListItemData& cell) const
{
    // Tells the shared painter which of this list's columns hold the day, the work name and the
    // result.
    PaintDayRowCell(row, cell, colourTexts_,
                    {.day = kFieldDay, .work = kFieldWorkName, .result = kFieldResult});
}

bool CDlgReportUser::WriteTable(const DayRowVector& rows)
{
    return WriteWorkResultTable(rows, BusyOwner());
}

// Opens the correction of the day in the given row and, if it returns results, replaces that day
// in the list without a new search. Nothing happens for a row outside the list or when no user is
// chosen.
void CDlgReportUser::OnOpenCorrection(int row)
{
    const std::int32_t user = ChosenUserNumber();
    if (row < 0 || row >= static_cast<int>(Rows().size()) || user < 0)
        return;
    // Day and user are copied before the dialog runs, so the replacement below does not depend on
    // the row index still being valid.
    const QString day = Rows()[static_cast<std::size_t>(row)].day.text();
    // An empty optional means there is nothing to replace, and the rows stay as they are.
    const std::optional<DayResultList> corrected = RunDayCorrection(this, day, user);
    if (!corrected)
        return;
    const ReportReferenceLists& lists = References();
    const DayRowReferences references(lists.users, lists.departments, lists.timeCodes);
    const DayRowTexts texts = DayRowTexts::Load();
    // The edit goes through ChangeRows instead of touching Rows() directly. The day is found by
    // user and day text, and its new rows are derived from the corrected results with options_.
    ChangeRows([&](DayRowVector& rows) {
        ReplaceCorrectedDay(rows, user, day, *corrected, {references, texts, options_},
                            DayReportKind::EachDay);
    });
}
