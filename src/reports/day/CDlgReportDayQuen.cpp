/*
 * Lists days with overtime in six columns and saves them to a file, with the overtime written in
 * minutes or as a time text. Two buttons lead to the same search: the frame's own runs with form_
 * at Minutes, and the hours button switches form_ for the length of one search. A good search
 * records its kind, form and options in searched_. A correction derives the day again from that
 * record, since form_ and the combo may no longer match the rows shown.
 */
#include "reports/day/CDlgReportDayQuen.h"

#include "platform/ui/CQuickList.h"
#include "reports/common/CellColours.h"
#include "reports/corrections/CDlgModifyUserLog.h"
#include "reports/day/CDlgReportDayQuenIds.h"
#include "text/UiText.h"

#include "ui_Template203.h"

#include <QComboBox>

#include <algorithm>

using namespace CDlgReportDayQuenIds;

namespace {

// The order is that of the headings in Columns(): kDate is 2, the third heading, and CellColours
// relies on this to find the date cell.
enum Column { kIdNumber, kName, kDate, kCheckIn, kCheckOut, kOvertime };

// No CSV settings are made, because OnSaveFile is overridden and writes the export its own way.
// The environment list is needed for the row options.
ReportFrameSpec QuenSpec()
{
    ReportFrameSpec spec;
    spec.titleKey = "IDS_S_MENU_30";
    spec.referenceLists = kEnvironmentList | kUserList | kDepartmentList | kTimeCodeList;
    return spec;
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
    // The combo index is later cast to DayReportKind, so these keys must stay in the enum's order.
    // There are three, hence the upper bound of 2 in SearchRows.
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
    // Puts form_ back to Minutes on each way out of OnSearch(), an exception included. Without it
    // the next search by the frame's button would still give time texts.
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
    // Loaded before the search so that CellColours has the text to look for once rows are shown.
    noRecord_ = LoadUiText("IDS_S_NO_RECODE");
    // No selection gives -1 and is read as the first kind.
    const auto kind =
        static_cast<DayReportKind>(std::clamp(Control<QComboBox>(kKindCombo)->currentIndex(), 0, 2));
    const ReportReferenceLists& lists = References();
    const DayRowOptions options = OptionsFromEnvironment(lists.environment);
    QuenSearchOutcome outcome =
        SearchQuenDays({query.days.first, query.days.last, kind, query.departments, query.filters, options,
                        lists.users, lists.departments, lists.timeCodes},
                       form_);
    if (!outcome.succeeded)
        return false;
    rows = std::move(outcome.rows);
    // Set after success only, and form_ is copied because OnSearchHours resets it as soon as the
    // search returns.
    searched_ = {kind, form_, options};
    return true;
}

QString CDlgReportDayQuen::CellText(const DayResultRow& row, int column) const
{
    return QuenCellText(row, column);
}

// The date cell gets its weekday colour first and the row mark second, so on a marked row white on
// red wins there too. The check for an empty noRecord_ matters because every text contains the
// empty one, and each row of kind "20" would turn red.
void CDlgReportDayQuen::CellColours(const DayResultRow& row, QuickListItemData& cell) const
{
    if (cell.subItem == kDate)
        PaintWeekday(cell, row.day.text());
    // A holiday without a punch stands out across the row.
    if (row.kind.text() == QLatin1String("20") && !noRecord_.isEmpty() &&
        row.result.text().contains(noRecord_, Qt::CaseInsensitive)) {
        PaintCell(cell, cell_colours::kWhite, cell_colours::kRed);
    }
}

bool CDlgReportDayQuen::WriteTable(const std::vector<DayResultRow>& rows)
{
    (void)rows; // the export has no print
    return false;
}

void CDlgReportDayQuen::OnOpenCorrection(int row)
{
    // Never a summary row; only for an administrator who may change data.
    const std::optional<CorrectedDay> corrected =
        CorrectMarkedDay(this, Rows().at(static_cast<std::size_t>(row)));
    if (!corrected)
        return;
    const QString& day = corrected->day;
    const std::int32_t user = corrected->userNumber;
    // The day as the rows shown were derived: gone when it no longer has overtime.
    const ReportReferenceLists& lists = References();
    const DayRowReferences references(lists.users, lists.departments, lists.timeCodes);
    const DayRowTexts texts = DayRowTexts::Load();
    // Uses the recorded options, kind and form: rows found in minutes get a corrected day in
    // minutes, even if the combo has changed since.
    std::vector<DayResultRow> fresh = DeriveQuenRows(
        corrected->results, {references, texts, searched_.options}, searched_.kind, searched_.form);
    // The derivation covers all the results in the answer, so rows of another user or day are
    // dropped before the replacement. An empty rest is valid.
    std::erase_if(fresh, [&](const DayResultRow& r) { return r.userNumber != user || r.day.text() != day; });
    ChangeRows([&](std::vector<DayResultRow>& rows) { ReplaceDayRows(rows, user, day, std::move(fresh)); });
}

// The texts are read from the list control and not from Rows(), so the file gets the cells as
// displayed, in the list's present order.
void CDlgReportDayQuen::OnSaveFile()
{
    CQuickList* list = List();
    SaveQuenExport(
        list->GetItemCount(), [list](int row, int column) { return list->GetItemText(row, column); },
        BusyOwner());
}
