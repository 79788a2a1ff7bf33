/*
 * Runs the common frame of the report dialogs: choosing a period and a user or department,
 * searching, showing, saving and printing. A ReportFrameSpec decides which controls and reference
 * lists take part, while a derived report supplies the columns, rows and search. OnInitDialog
 * builds the frame and loads the lists; OnSearch then reloads them, builds a ReportQuery from the
 * controls and hands it to RunSearch. The list is virtual: it holds a row count and asks FillCell
 * for texts, so each change of the rows has to be followed by RefreshVirtualList.
 */
#include "reports/common/CReportDialog.h"

#include "app/CTessaraWorkApp.h"
#include "platform/os/Clock.h"
#include "platform/ui/CQuickList.h"
#include "protocol/CBaseController.h"
#include "reports/common/ReportFrameIds.h"
#include "reports/common/ReportPickers.h"
#include "reports/output/CDlgReportView.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>

#include <algorithm>
#include <stdexcept>

using namespace ReportFrameIds;

namespace {

// The position matters: entry i belongs to user column i + 1 in the request and to filters[i] in
// the query.
constexpr std::array<int, 3> kFilterCombos{kFilter1Combo, kFilter2Combo, kFilter3Combo};
constexpr int kMinimumWidth = 800;
constexpr int kMinimumHeight = 600;

} // namespace

// Merges nested busy periods into one for the owner. Calls of 1, 1, 100, 100 take depth_ through
// 1, 2, 1, 0, and the owner hears only the first 1 and the last 100.
void CReportDialog::NestedBusy::SetBusy(int state)
{
    if (state == 1) {
        if (depth_++ == 0 && owner)
            owner->SetBusy(1);
    } else if (state == 100) {
        // A 100 without a matching 1 is ignored, so the count cannot drop below zero and swallow
        // the start of the next period.
        if (depth_ > 0 && --depth_ == 0 && owner)
            owner->SetBusy(100);
    } else if (owner) {
        // Other states pass straight through at any depth and leave the count alone.
        owner->SetBusy(state);
    }
}

CReportDialog::CReportDialog(int closeCode, ReportFrameSpec spec) : CDialog(closeCode), spec_(std::move(spec))
{
    setMinimumSize(kMinimumWidth, kMinimumHeight);
}

CReportDialog::~CReportDialog() = default;

CQuickList* CReportDialog::List() const
{
    return Control<CQuickList>(kList);
}

BusyIndicator* CReportDialog::BusyOwner() const
{
    // The owner is looked up again on each call, while the depth stays in busy_. The returned
    // pointer is to a member, so it must not outlive the dialog.
    busy_.owner = CDialog::BusyOwner();
    return &busy_;
}

bool CReportDialog::ColoursShown() const
{
    // A report without the check box shows its colours. The test of the spec comes first, so the
    // control is not looked up where the report has none.
    return !spec_.colourCheck || Control<QCheckBox>(kColourCheck)->isChecked();
}

// Order matters here: the columns and handlers come first, then the lists are loaded, then the
// texts are set, and only then does the derived report get its turn in OnInitReport.
bool CReportDialog::OnInitDialog()
{
    CenterWindow();
    const bool byDepartment = spec_.narrowing == ReportFrameSpec::Narrowing::Department;
    if (byDepartment)
        Control<QCheckBox>(kIncludeSubCheck)->setChecked(true);
    if (spec_.colourCheck) {
        auto* colours = Control<QCheckBox>(kColourCheck);
        // Checked before the signal is connected, so this first change does not refresh a list
        // that has no columns yet.
        colours->setChecked(true);
        connect(colours, &QCheckBox::toggled, this, [this] { RefreshVirtualList(); });
    }

    CQuickList* list = List();
    // A column starts at its width or, where its heading needs more, at the heading's.
    for (const ReportColumn& column : Columns()) {
        const int index =
            list->InsertColumn(list->GetColumnCount(), column.title, column.alignment, column.width);
        const int heading = list->horizontalHeader()->sectionSizeHint(index);
        if (list->horizontalHeader()->sectionSize(index) < heading)
            list->horizontalHeader()->resizeSection(index, heading);
    }
    // The list stores no texts; it asks for a cell when it needs one. The tooltip repeats the text
    // so that a cell cut off by its column can still be read.
    list->SetCellRequestHandler([this](QuickListItemData& cell) {
        FillCell(cell);
        cell.tooltip = cell.text;
    });
    // A double click opens the correction only for authority 1 and with a row marked; otherwise
    // nothing happens.
    connect(list, &CQuickList::rowDoubleClicked, this, [this] {
        const int row = List()->GetSelectionMark();
        if (GetAdminAuthority() == 1 && row != -1)
            RunGuarded([&] { OnOpenCorrection(row); });
    });
    auto* total = Control<QLabel>(kTotalLabel);
    // Measured before clear(), while a text from the template still counts towards the height. The
    // label then keeps its place when it is empty.
    total->setMinimumHeight(std::max(spec_.labelHeight, total->sizeHint().height()));
    total->clear();

    // The presets are a group of their own: choosing one leaves a report's
    // own radios (a kind, a condition) beside them as they are.
    auto* presets = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        presets->addButton(Control<QRadioButton>(spec_.presetRadios[static_cast<std::size_t>(i)]));
        // The index is captured by value, as it selects both the radio and the entry of
        // spec_.presets.
        OnCommand(spec_.presetRadios[static_cast<std::size_t>(i)], [this, i] { ApplyPreset(i); });
    }
    for (int id : {kFirstDayPicker, kLastDayPicker}) {
        auto* picker = Control<QDateEdit>(id);
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        // Both pickers start at today, so a report without an opening preset begins with a period
        // of one day.
        picker->setDate(platform::LocalNow().date());
    }
    if (byDepartment) {
        OnCommand(kDeptPickerButton, [this] { OnDepartmentSearch(); });
        SetDlgItemText(kDeptPickerButton, LoadUiText("IDS_S_DEPT_SH"));
    } else {
        OnCommand(kUserPickerButton, [this] { OnUserSearch(); });
        SetDlgItemText(kUserPickerButton, LoadUiText("IDS_S_USER_SH"));
    }
    OnCommand(kSearchButton, [this] { OnSearch(); });
    OnCommand(kSaveButton, [this] { OnSaveFile(); });
    // The print button is optional: both this binding and the setting of its text below first ask
    // whether it exists.
    if (GetDlgItem(kPrintButton))
        OnCommand(kPrintButton, [this] { OnPrintReport(); });

    {
        // The requests inside open busy periods of their own through the same indicator; this
        // outer one keeps the owner from switching on and off between them.
        ScopedBusy busy(BusyOwner()); // one busy period for the opening loads
        ReloadReferenceLists();
        if (spec_.filters)
            LoadColumnFilters();
    }

    setWindowTitle(LoadUiText(spec_.titleKey));
    list->setAccessibleName(windowTitle());
    SetDlgItemTexts({{kLastWeekLabel, "IDS_S_LAST_WEEK"},
                     {kThisWeekLabel, "IDS_S_THIS_WEEK"},
                     {kLastMonthLabel, "IDS_S_LAST_MONTH"},
                     {kThisMonthLabel, "IDS_S_THIS_MONTH"},
                     {kSearchButton, "IDS_S_INQUIRE"},
                     {kSaveButton, "IDS_S_SAVE_FILE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    if (GetDlgItem(kPrintButton))
        SetDlgItemTexts({{kPrintButton, "IDS_S_PRINT"}});
    // A check box that a label of the template names shows no text of its own.
    const auto labelled = [this](int id) {
        const QWidget* check = GetDlgItem(id);
        const auto labels = findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [check](QLabel* l) { return l->buddy() == check; });
    };
    if (byDepartment && !labelled(kIncludeSubCheck))
        SetDlgItemTexts({{kIncludeSubCheck, "IDS_S_REPORT_INCLUDE_SUB"}});
    if (spec_.colourCheck && !labelled(kColourCheck))
        SetDlgItemTexts({{kColourCheck, "IDS_S_REPORT_COLOURS"}});
    // The derived report finds columns, reference lists and texts ready here. A false ends the
    // opening before the preset is applied.
    if (!OnInitReport())
        return false;
    if (spec_.openingPreset) {
        const int radio = *spec_.openingPreset;
        Control<QRadioButton>(spec_.presetRadios[static_cast<std::size_t>(radio)])->setChecked(true);
        // Called directly, beside setChecked, so that the day pickers are filled from the preset
        // during the opening too.
        ApplyPreset(radio);
    }
    UpdateData(false);
    return true;
}

void CReportDialog::showEvent(QShowEvent* event)
{
    // Spontaneous events come from the window system, for example when a minimised window is
    // restored. The sizing to the columns below is for the first showing only.
    if (event->spontaneous() || sizedToColumns_) {
        CDialog::showEvent(event);
        // The texts of the UI language may need more than the minimum.
        resize(size().expandedTo(minimumSizeHint()));
        return;
    }
    // A window is first given two thirds of the screen at most; the columns
    // may need more. Held as the minimum while the base places the dialog
    // (centred, or cascaded by the main frame), then the minimum is the
    // frame's again.
    sizedToColumns_ = true;
    const QSize minimum = minimumSize();
    setMinimumSize(minimum.expandedTo(minimumSizeHint()).expandedTo(sizeHint()));
    CDialog::showEvent(event);
    setMinimumSize(minimum);
}

QSize CReportDialog::sizeHint() const
{
    QSize hint = CDialog::sizeHint();
    // The size may be asked for before the list or the layout exists; the base hint then has to
    // do.
    const auto* list = qobject_cast<const CQuickList*>(GetDlgItem(kList));
    if (!list || !layout())
        return hint;
    const QMargins margins = layout()->contentsMargins();
    const int columns = list->horizontalHeader()->length() + list->verticalScrollBar()->sizeHint().width() +
                        2 * list->frameWidth() + margins.left() + margins.right();
    int room = columns;
    // The columns may claim nine tenths of the available screen width. With 1920 pixels the limit
    // is 1728, so columns of 2000 give 1728 and columns of 1200 stay at 1200. A wider base hint
    // still wins below.
    if (const QScreen* s = screen())
        room = std::min(columns, s->availableGeometry().width() * 9 / 10);
    hint.setWidth(std::max(hint.width(), room));
    return hint;
}

void CReportDialog::ApplyPreset(int radio)
{
    // The radio number indexes presets just as it indexes presetRadios, so the two arrays in the
    // spec must keep the same order.
    const ReportDays days =
        PresetDays(spec_.presets[static_cast<std::size_t>(radio)], platform::LocalNow().date());
    Control<QDateEdit>(kFirstDayPicker)->setDate(days.first);
    Control<QDateEdit>(kLastDayPicker)->setDate(days.last);
}

void CReportDialog::SetChosenDepartment(const QString& code, const QString& name)
{
    deptCode_ = code;
    deptName_ = name;
    SetDlgItemText(kDeptNameEdit, deptName_);
}

// A number of -1 stands for all users and goes into the query as it is.
void CReportDialog::SetChosenUser(std::int32_t number, const QString& name)
{
    userNumber_ = number;
    userName_ = name;
    SetDlgItemText(kUserNameEdit, userName_);
}

void CReportDialog::OnDepartmentSearch()
{
    const std::optional<PickedDepartment> picked = PickReportDepartment(this);
    // Leaving the picker without a choice clears the department, and BuildQuery then adds no
    // department set. The rows already shown stay, unlike in OnUserSearch.
    SetChosenDepartment(picked ? picked->code : QString(), picked ? picked->name : QString());
}

void CReportDialog::OnUserSearch()
{
    const std::optional<PickedUser> picked = PickReportUser(this);
    if (picked) {
        SetChosenUser(picked->number, picked->name);
        return;
    }
    // Back to all users: the rows of the last user go at once.
    SetChosenUser(-1, QString());
    ClearList();
}

void CReportDialog::ReloadReferenceLists()
{
    // Each list is its own step: a failure is shown and the next list loads all the same.
    const auto reload = [this](unsigned which, auto& list, auto request) {
        // The flags are bits, so a report names the lists it needs in one value and the others
        // cost no request.
        if (!(spec_.referenceLists & which))
            return;
        std::remove_reference_t<decltype(list)> fresh;
        Exchange([&] { return (CBaseController().*request)(fresh); });
        // Replaces the old list whether or not the request succeeded. After a failure it holds
        // only what reached fresh, not the entries of the previous load.
        list = std::move(fresh);
    };
    reload(kEnvironmentList, references_.environment, &CBaseController::GetEnvironment);
    reload(kUserList, references_.users, &CBaseController::GetUserList);
    reload(kDepartmentList, references_.departments, &CBaseController::GetDepartmentList);
    reload(kTerminalList, references_.terminals, &CBaseController::GetDeviceList);
    reload(kTimeCodeList, references_.timeCodes, &CBaseController::GetTimeCodeList);
}

// Columns are numbered from 1 in the request, combos from 0 in the array. The entry for all values
// is added before the request, so a failed load still leaves a combo that can be used and filters
// nothing.
void CReportDialog::LoadColumnFilters()
{
    for (int column = 1; column <= 3; ++column) {
        auto* combo = Control<QComboBox>(kFilterCombos[static_cast<std::size_t>(column - 1)]);
        combo->clear();
        combo->addItem(LoadUiText("IDS_S_SELECT_ALL"));
        std::list<std::string> values;
        if (Exchange([&] { return CBaseController().GetUserColumnValues(column, values); })) {
            for (const std::string& value : SortedColumnValues(std::move(values)))
                combo->addItem(ToWide(value));
        }
        combo->setCurrentIndex(0);
    }
}

// Collects the state of the controls into a query without touching the rows. It can throw, so
// OnSearch calls it inside Exchange.
ReportQuery CReportDialog::BuildQuery()
{
    ReportQuery query;
    query.days = {Control<QDateEdit>(kFirstDayPicker)->date(), Control<QDateEdit>(kLastDayPicker)->date()};
    query.period = PeriodTexts(query.days);
    query.firstDay = RequestDayText(query.days.first);
    query.lastDay = RequestDayText(query.days.last);
    query.userNumber = userNumber_;
    if (spec_.filters) {
        for (std::size_t i = 0; i < kFilterCombos.size(); ++i) {
            // Entry 0 means all values and -1 means no entry; both leave filters[i] unset. Only a
            // real value is copied.
            const auto* combo = Control<QComboBox>(kFilterCombos[i]);
            if (combo->currentIndex() > 0)
                query.filters[i] = combo->currentText();
        }
    }
    if (spec_.narrowing == ReportFrameSpec::Narrowing::Department && !deptCode_.isEmpty()) {
        const bool includeSub = Control<QCheckBox>(kIncludeSubCheck)->isChecked();
        // Works on the department list loaded last, which is why OnSearch reloads the lists before
        // it builds the query.
        std::optional<std::vector<std::string>> set =
            CollectSubDepartments(references_.departments, ToNarrow(deptCode_), includeSub);
        // An empty optional is a failure, not an empty set. The throw leaves before RunSearch, so
        // a search cannot go ahead without the chosen narrowing.
        if (!set) {
            ShowErrorBox(LoadUiText("IDS_S_FAIL_BRING_DEPT_DEPTH"));
            throw std::runtime_error(LoadUiTextNarrow("IDS_S_FAIL_BRING_SUB_DEPT_CODE"));
        }
        query.departments = std::move(*set);
    }
    return query;
}

// Runs a search in steps that leave the last good result alone until the new one is there: input
// check, reload, query and search, and only then the display.
void CReportDialog::OnSearch()
{
    if (!CheckSearchInput())
        return;
    // One busy period from the first reload to the last row.
    ScopedBusy busy(BusyOwner());
    ReloadReferenceLists();
    ReportQuery query;
    const bool searched = Exchange([&] {
        query = BuildQuery();
        return RunSearch(query);
    });
    if (!searched)
        return; // the rows, total and period of the last good search stay
    // Taken over only after success, so a failed search does not put its own period beside the
    // rows of an earlier one.
    lastQuery_ = std::move(query);
    RefreshVirtualList();
    ShowTotal();
}

void CReportDialog::ShowTotal()
{
    auto* total = Control<QLabel>(kTotalLabel);
    // TotalRowCount is asked here, not the RowCount that sizes the list, so a report can count
    // differently from the lines it shows.
    total->setText(FormatUiText(LoadUiText("IDS_S_TOTAL_ROW"), {TotalRowCount()}));
    total->show();
}

void CReportDialog::ClearList()
{
    // The rows go first because RefreshVirtualList takes its count from RowCount. In the reverse
    // order the list would keep the old count and ask for rows that are gone. lastQuery_ is not
    // reset.
    ClearRows();
    RefreshVirtualList();
    Control<QLabel>(kTotalLabel)->clear();
}

void CReportDialog::RefreshVirtualList()
{
    CQuickList* list = List();
    // The count is set before the top row is read, as a shorter list can change what is at the
    // top.
    list->SetItemCount(RowCount());
    const int top = list->GetTopIndex();
    list->RedrawItems(top, top + list->GetCountPerPage());
    // A column too narrow for its heading or for the texts of the page shown
    // widens; none narrows. Only the rows of the page are measured (the
    // view's own measure asks up to a thousand rows of every column).
    if (RowCount() == 0)
        return;
    QHeaderView* header = list->horizontalHeader();
    // One row beyond the full page is measured, for a row that shows only in part. With top 40 and
    // 20 rows a page, 200 rows give last = 60, while 50 rows give 49, the final row.
    const int last = std::min(RowCount(), top + list->GetCountPerPage() + 1) - 1;
    for (int column = 0; column < list->GetColumnCount(); ++column) {
        int fit = header->sectionSizeHint(column);
        for (int row = top; row <= last; ++row)
            fit = std::max(fit, list->sizeHintForIndex(list->Model()->index(row, column)).width());
        if (header->sectionSize(column) < fit)
            header->resizeSection(column, fit);
    }
}

// Goes through FillCell like the list itself, so the saved file holds the same texts as the
// screen.
QString CReportDialog::CellTextAt(int row, int column) const
{
    QuickListItemData cell;
    cell.item = row;
    cell.subItem = column;
    FillCell(cell);
    return cell.text;
}

void CReportDialog::OnSaveCsv()
{
    // A copy, so the title set for this saving does not change the spec. The empty-list case is
    // left to SaveListAsCsv.
    ListCsvFormat format = spec_.csv;
    format.title = LoadUiText(spec_.csvTitleKey);
    SaveListAsCsv(
        format, RowCount(), [this](int row, int column) { return CellTextAt(row, column); }, BusyOwner());
}

QString CReportDialog::ReportFileName() const
{
    // A report without a file gives an empty name; the null pointer is not passed on to
    // fromLatin1.
    return spec_.reportFile ? QString::fromLatin1(spec_.reportFile) : QString();
}

void CReportDialog::OnPrintReport()
{
    if (RowCount() < 1) {
        ShowErrorBox(LoadUiText("IDS_S_SEARCH_DATA"));
        return;
    }
    // The rows must be written before the view opens, since the view is given a file name and no
    // rows.
    if (!WriteRows())
        return; // the writer has shown why
    CDlgReportView view;
    view.SetReportFileName(ReportFileName());
    view.DoModal();
}

void CReportDialog::OnDestroy()
{
    // The list is brought to the new row count right after the rows are cleared, so that it does
    // not ask FillCell for released rows while the window closes.
    ClearRows();
    RefreshVirtualList();
}
