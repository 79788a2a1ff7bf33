/*
 * Shows the day results of a period in one of four report kinds and keeps a corrected day in line
 * with the rows around it. A search reads the kind from the combo and the options from the
 * environment, and on success stores the rows, the count of day rows and the kind together. The
 * print file and the correction work from that stored kind, so a later change of the combo has no
 * effect on them until the next good search. Columns are the user number followed by the day row's
 * fields.
 */
#include "reports/day/CDlgReportDay.h"

#include "reports/common/CellColours.h"
#include "reports/corrections/CDlgModifyUserLog.h"
#include "reports/day/CDlgReportDayIds.h"
#include "reports/day/DayRowColours.h"
#include "reports/day/DayRowFields.h"
#include "reports/day/SearchDayResults.h"
#include "reports/output/ReportTableWriters.h"
#include "text/UiText.h"

#include "ui_Template163.h"

#include <QComboBox>

#include <algorithm>
#include <array>

using namespace CDlgReportDayIds;

namespace {

// The list's columns: the user number, then the day row's fields.
constexpr int kUserNumber = 0;
// Column 0 is the user number, so a field sits one place to the right of its own index: field 4 is
// shown in column 5. CellText undoes the shift with column - 1.
constexpr int Column(DayRowField field)
{
    return field + 1;
}
constexpr int kColumnCount = Column(kDayRowFieldCount);

// The kinds in combo order, with their texts and the report file each prints.
struct KindEntry {
    const char* textKey;
    const char* reportFile;
};
// The position is both the combo index and the DayReportKind value: Kind() casts the index to the
// enum, and ReportFileName() casts the enum back. Index 2 shows IDS_S_EACH_USER and prints
// day_user.rpt. Reordering the entries without the enum would pair a search with the wrong file.
constexpr std::array<KindEntry, 4> kKinds{{{"IDS_S_EACH_DAY", "day_day.rpt"},
                                           {"IDS_S_EACH_DEPT", "day_depart.rpt"},
                                           {"IDS_S_EACH_USER", "day_user.rpt"},
                                           {"IDS_S_EACH_USER_DISTRIBUTE", "day_user_distribute.rpt"}}};

ReportFrameSpec DaySpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_MENU_18";
    // The environment list is named besides the other three because options_ is worked out from
    // it.
    spec.referenceLists = kEnvironmentList | kUserList | kDepartmentList | kTimeCodeList;
    spec.labelHeight = 12;
    spec.csvTitleKey = "IDS_S_REPORT_DAY_FILE_TITLE";
    spec.csv.cellsPerLine = kColumnCount;
    spec.csv.emptiedTexts = {QStringLiteral("--:--")};
    spec.csv.freeTextCells = {Column(kFieldUserName), Column(kFieldDeptName),   Column(kFieldWorkName),
                              Column(kFieldResult),   Column(kFieldInTerminal), Column(kFieldOutTerminal)};
    return spec;
}

} // namespace

CDlgReportDay::CDlgReportDay()
    : ReportDialogOf(kCloseCode, DaySpec()), ui_(std::make_unique<Ui::Template163>())
{
    ui_->setupUi(this);
}

// Needs the complete Ui::Template163, which the header only forward declares.
CDlgReportDay::~CDlgReportDay() = default;

DayReportKind CDlgReportDay::Kind() const
{
    const int index = Control<QComboBox>(kKindCombo)->currentIndex();
    // A combo without a selection gives -1, which becomes 0. The upper bound 3 is the last index
    // of kKinds and has to grow with it.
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
    // Cell painting reads these texts, so they have to be loaded before the first rows are shown.
    colourTexts_ = DayRowColourTexts::Load();
    options_ = OptionsFromEnvironment(References().environment, options_);
    return true;
}

// Must hold kColumnCount entries, the ID first and then the day row's fields in their own order,
// since CellText turns a column back into a field by position alone.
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

bool CDlgReportDay::SearchRows(const ReportQuery& query, DayRowVector& rows)
{
    const ReportReferenceLists& lists = References();
    options_ = OptionsFromEnvironment(lists.environment, options_);
    // Read once, so that the search and the searchedKind_ stored below cannot differ.
    const DayReportKind kind = Kind();
    // Filled by position: the order has to follow the members of DaySearchInput, and two values of
    // the same type swapped here would still compile.
    const DaySearchInput input{query.days.first,  query.days.last,   kind,
                               query.departments, query.filters,     options_,
                               lists.users,       lists.departments, lists.timeCodes};
    DaySearchOutcome outcome = SearchDayResults(input);
    if (!outcome.succeeded)
        return false;
    // Rows, day count and kind are replaced together and only after success, so they describe one
    // search. The count is kept apart from rows.size() because summary rows are in the vector too.
    rows = std::move(outcome.rows.rows);
    dayRowCount_ = outcome.rows.dayRowCount;
    searchedKind_ = kind;
    return true;
}

QString CDlgReportDay::CellText(const DayResultRow& row, int column) const
{
    return column == kUserNumber ? QString::number(row.userNumber) : DayRowFieldText(row, column - 1);
}

void CDlgReportDay::CellColours(const DayResultRow& row, QuickListItemData& cell) const
{
    PaintDayRowCell(row, cell, colourTexts_,
                    {.day = Column(kFieldDay),
                     .work = Column(kFieldWorkName),
                     .result = Column(kFieldResult),
                     .silverPlainHolidayResult = true});
    // Painted last, so that the summary colours replace what the day row rules chose for the cell.
    // An empty day is what marks a summary row.
    if (row.day.isEmpty()) // a summary row
        PaintCell(cell, cell_colours::kBlack, cell_colours::kGreen);
}

void CDlgReportDay::OnOpenCorrection(int row)
{
    // Never a summary row; only for an administrator who may change data.
    const std::optional<CorrectedDay> corrected =
        CorrectMarkedDay(this, Rows().at(static_cast<std::size_t>(row)));
    if (!corrected)
        return;
    const QString& day = corrected->day;
    const std::int32_t user = corrected->userNumber;
    const ReportReferenceLists& lists = References();
    const DayRowReferences references(lists.users, lists.departments, lists.timeCodes);
    const DayRowTexts texts = DayRowTexts::Load();
    // Rows and count change in the same step, which keeps TotalRowCount() in line with the list.
    // The day is derived under searchedKind_ and not the combo's present kind, so its rows take
    // the form of their neighbours.
    ChangeRows([&](DayRowVector& rows) {
        dayRowCount_ += ReplaceCorrectedDay(rows, user, day, corrected->results,
                                            {references, texts, options_}, searchedKind_)
                            .dayRowDelta;
    });
}

bool CDlgReportDay::WriteTable(const DayRowVector& rows)
{
    return WriteWorkResultTable(rows, BusyOwner());
}

// Follows the last good search and not the combo: after a search by day, choosing another kind
// still prints day_day.rpt. A searched kind stays within kKinds because Kind() has clamped it.
QString CDlgReportDay::ReportFileName() const
{
    return QString::fromLatin1(kKinds[static_cast<std::size_t>(searchedKind_)].reportFile);
}
