/*
 * Runs a time-code dialog from the traits of its kind, where a control ID of 0 stands for a
 * control the kind lacks. A TimeCodeForm carries the values between the controls and the checks,
 * the record and the selected row. Code and name take an extra hop through code_ and name_, so
 * UpdateData(true) has to run before ReadForm when typed text matters. Add, update and delete
 * check first, talk to the server inside Exchange and then load the list again, which also resets
 * the form.
 */
#include "codes/CDlgTimeCode.h"

#include "codes/CDlgTimeCodeIds.h"
#include "codes/CUOWT.h"
#include "platform/interaction/MessageBoxService.h"
#include "platform/os/Clock.h"
#include "platform/ui/CListCtrlEx.h"
#include "protocol/CBaseController.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QTimeEdit>

#include <algorithm>

using namespace CDlgTimeCodeIds;

namespace {

// Limit slots below this index follow the work-day group in ShowGroups, the others the overtime
// group.
constexpr int kFirstOvertimeLimit = static_cast<int>(LimitSlot::OvertimeMin);

ClockTime ClockOf(const QTimeEdit* picker)
{
    const QTime t = picker->time();
    return {t.hour(), t.minute()};
}

// Any answer but Yes counts as no, and the callers then send nothing.
bool Ask(const char* questionKey)
{
    return ShowMessageBox(LoadUiText(questionKey), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                          MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

} // namespace

// The base is built before traits_, hence the second lookup for the close code. traits_ is a
// reference, so what it refers to must outlive the dialog, and it has to stay declared before
// list_, which is built from it.
CDlgTimeCode::CDlgTimeCode(TimeCodeKind kind)
    : CDialog(TimeCodeDialogTraitsOf(kind).closeCode), traits_(TimeCodeDialogTraitsOf(kind)),
      list_(traits_.sortRule)
{
}

CDlgTimeCode::~CDlgTimeCode() = default;

bool CDlgTimeCode::OnInitDialog()
{
    CenterWindow();
    if (HasApplyModeCombo()) {
        auto* combo = Control<QComboBox>(kApplyModeCombo);
        // The item's index is the apply mode itself; ReadForm and ShowGroups work with the index.
        for (std::size_t i = 0; i < traits_.applyModeKeys.size(); ++i)
            combo->addItem(LoadUiText(traits_.applyModeKeys[i]), static_cast<int>(i));
        combo->setCurrentIndex(0);
        // Connected only now because adding the first item already moves the index from -1 to 0,
        // which would run OnApplyModeChanged on a dialog that is half set up.
        connect(combo, &QComboBox::currentIndexChanged, this, [this](int item) { OnApplyModeChanged(item); });
    }
    SetUpTimeControls();

    auto* list = Control<CListCtrlEx>(kCodeList);
    // A column that is seen is at least as wide as its title.
    const QFontMetrics metrics(list->header()->font());
    std::vector<ManagementList::Column> columns;
    for (const TimeCodeColumn& column : traits_.columns) {
        const QString title = LoadUiText(column.titleKey);
        // A width of 0 stays 0 and keeps the column out of sight. Otherwise a column of 60 with a
        // title 50 wide becomes 74, and with a title 30 wide it stays 60.
        const int width =
            column.width == 0 ? 0 : std::max(column.width, metrics.horizontalAdvance(title) + 24);
        columns.push_back({title, column.alignment, width});
    }
    list_.SetUp(list, columns);
    connect(list, &CListCtrlEx::rowSelected, this,
            [this](int row) { RunGuarded([&] { OnTimeCodeSelected(row); }); });
    // UpdateData moves just these two fields; ReadForm and WriteForm handle the time controls
    // directly.
    BindText(kCodeEdit, &code_);
    BindText(kNameEdit, &name_);
    OnCommand(kAddButton, [this] { OnAddTimeCode(); });
    OnCommand(kUpdateButton, [this] { OnChangeTimeCode(); });
    OnCommand(kDeleteButton, [this] { OnDeleteTimeCodes(); });
    OnCommand(kRefreshButton, [this] { FillTimeCodeList(); });

    setWindowTitle(LoadUiText(traits_.titleKey));
    list->setAccessibleName(windowTitle());
    SetDlgItemTexts({{kRefreshButton, "IDS_S_REFRESH"},
                     {kAddButton, "IDS_S_ADD"},
                     {kUpdateButton, "IDS_S_UPDATE"},
                     {kDeleteButton, traits_.deleteButtonKey},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    SetTimeCodeTexts();
    FillTimeCodeList();
    // Mode 0 matches the combo's first item, which was chosen before its signal was connected. For
    // a kind without a combo this is the one call that sets the groups.
    ShowGroups(0);
    UpdateData(false);
    return true;
}

void CDlgTimeCode::SetUpTimeControls()
{
    const TimeCodeControls& ids = traits_.controls;
    const auto format = [this](int id, const QString& text) {
        if (id == 0)
            return;
        // The cast passes over a limit control that is a text edit and not a picker.
        if (auto* picker = qobject_cast<QTimeEdit*>(GetDlgItem(id))) {
            picker->setDisplayFormat(text);
            // With wrapping, a step up from hour 23 goes on to 00 instead of stopping.
            picker->setWrapping(true);
        }
    };
    for (int id : ids.windowPickers)
        format(id, QStringLiteral("HH:mm"));
    for (int id : ids.limitControls)
        format(id, QStringLiteral("HH:mm"));
    for (int id : ids.mealPickers)
        format(id, QStringLiteral("mm"));
    // The work-time dialog's hidden overtime maximum: a whole number up to 9999.
    const int overtimeMax = ids.limitControls[static_cast<int>(LimitSlot::OvertimeMax)];
    if (overtimeMax != 0)
        if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(overtimeMax))) {
            SetDigitsOnly(overtimeMax);
            connect(edit, &QLineEdit::textChanged, this, [edit](const QString& text) {
                const QString clamped = QString::number(ClampWorkOvertimeMaximum(LeadingNumber(text)));
                // Writing the text runs this handler once more, and it ends there because the
                // clamped text equals itself: 12000 becomes 9999, and 9999 stays. Empty text is
                // left alone so that the field can be cleared before typing.
                if (!text.isEmpty() && clamped != text)
                    edit->setText(clamped);
            });
        }
    WriteForm(InitialTimeCodeForm());
}

void CDlgTimeCode::ShowGroups(int applyMode)
{
    const TimeCodeControls& ids = traits_.controls;
    const auto apply = [this](int id, TimeCodeGroupState state) {
        if (id == 0)
            return;
        // A nonzero ID in the traits has to name a control of the dialog's template, since the
        // pointer is used as it comes.
        QWidget* control = GetDlgItem(id);
        control->setVisible(state.shown);
        control->setEnabled(state.enabled);
    };
    const TimeCodeGroupState workDay = TimeCodeGroupStateOf(traits_.kind, TimeCodeGroup::WorkDay, applyMode);
    const TimeCodeGroupState overtime =
        TimeCodeGroupStateOf(traits_.kind, TimeCodeGroup::Overtime, applyMode);
    for (int i = 0; i < kWindowSlotCount; ++i) {
        apply(ids.windowPickers[i], workDay);
        apply(ids.dayOffsetBoxes[i], workDay);
    }
    for (int i = 0; i < kLimitSlotCount; ++i)
        apply(ids.limitControls[i], i < kFirstOvertimeLimit ? workDay : overtime);
    for (int id : ids.mealPickers)
        apply(id, workDay);
}

TimeCodeForm CDlgTimeCode::ReadForm() const
{
    const TimeCodeControls& ids = traits_.controls;
    // Slots without a control keep the initial form's values, which is how a dialog with only code
    // and name still yields a complete form.
    TimeCodeForm f = InitialTimeCodeForm();
    f.code = code_;
    f.name = name_;
    for (int i = 0; i < kWindowSlotCount; ++i) {
        if (ids.windowPickers[i] != 0)
            f.windows[i] = ClockOf(Control<QTimeEdit>(ids.windowPickers[i]));
        if (ids.dayOffsetBoxes[i] != 0)
            f.dayOffsets[i] = Control<QCheckBox>(ids.dayOffsetBoxes[i])->isChecked();
    }
    for (int i = 0; i < kLimitSlotCount; ++i) {
        const int id = ids.limitControls[i];
        if (id == 0)
            continue;
        // The control's class decides how a limit is read: a picker gives a clock time, while a
        // text edit gives a number for the overtime maximum and raw text for the deduction.
        if (const auto* picker = qobject_cast<const QTimeEdit*>(GetDlgItem(id))) {
            f.limits[i] = ClockOf(picker);
        } else if (i == static_cast<int>(LimitSlot::OvertimeMax)) {
            f.overtimeMaximumNumber = ClampWorkOvertimeMaximum(LeadingNumber(GetDlgItemText(id)));
        } else if (i == static_cast<int>(LimitSlot::OvertimeDeduction)) {
            f.overtimeDeductionText = GetDlgItemText(id);
        }
    }
    // The meal pickers come as a pair, so the first ID speaks for both. Only the minute part
    // counts.
    if (ids.mealPickers[0] != 0) {
        f.mealAtCheckIn = Control<QTimeEdit>(ids.mealPickers[0])->time().minute();
        f.mealAtCheckOut = Control<QTimeEdit>(ids.mealPickers[1])->time().minute();
    }
    // A combo without a current item reports -1, which becomes mode 0.
    if (HasApplyModeCombo())
        f.applyMode = std::max(0, Control<QComboBox>(kApplyModeCombo)->currentIndex());
    return f;
}

// The form's apply mode is not written to the combo; OnTimeCodeSelected, which changes the mode,
// sets the combo itself.
void CDlgTimeCode::WriteForm(const TimeCodeForm& f)
{
    const TimeCodeControls& ids = traits_.controls;
    const auto set = [this](int id, ClockTime t) {
        if (id != 0)
            Control<QTimeEdit>(id)->setTime(QTime(t.hour, t.minute));
    };
    code_ = f.code;
    name_ = f.name;
    for (int i = 0; i < kWindowSlotCount; ++i) {
        set(ids.windowPickers[i], f.windows[i]);
        if (ids.dayOffsetBoxes[i] != 0)
            Control<QCheckBox>(ids.dayOffsetBoxes[i])->setChecked(f.dayOffsets[i]);
    }
    for (int i = 0; i < kLimitSlotCount; ++i) {
        const int id = ids.limitControls[i];
        if (id == 0)
            continue;
        if (qobject_cast<QTimeEdit*>(GetDlgItem(id)))
            set(id, f.limits[i]);
        else if (i == static_cast<int>(LimitSlot::OvertimeMax))
            SetDlgItemText(id, QString::number(f.overtimeMaximumNumber));
        else if (i == static_cast<int>(LimitSlot::OvertimeDeduction))
            SetDlgItemText(id, f.overtimeDeductionText);
    }
    if (ids.mealPickers[0] != 0) {
        set(ids.mealPickers[0], {0, f.mealAtCheckIn});
        set(ids.mealPickers[1], {0, f.mealAtCheckOut});
    }
    UpdateData(false);
}

// Runs from OnDestroy as well as before each load, so the controls must still exist at that point.
void CDlgTimeCode::ClearTimeCodeForm()
{
    list_.ClearListRows();
    records_.clear();
    // Selecting a row locks the code; an empty form takes a new one again.
    GetDlgItem(kCodeEdit)->setEnabled(true);
    // The combo keeps its item, and with it the enabled groups.
    TimeCodeForm initial = InitialTimeCodeForm();
    initial.applyMode = ReadForm().applyMode;
    WriteForm(initial);
}

void CDlgTimeCode::FillTimeCodeList()
{
    // Clearing first means that a failed load leaves an empty list and not the old rows.
    ClearTimeCodeForm();
    Exchange(
        [this] {
            list_.Fill([this] {
                if (!CBaseController().GetTimeCodeList(records_))
                    return;
                // Only the list is filtered by kind. records_ keeps the other kinds, because the
                // add and update checks are given the whole load.
                for (const auto& record : records_)
                    if (record && IsShownInDialog(*record, traits_.kind))
                        list_.Insert(TimeCodeRowCells(*record, traits_.kind));
            });
        },
        {.busy = traits_.busyAroundListLoad});
}

void CDlgTimeCode::OnTimeCodeSelected(int row)
{
    const ListRowText cells = list_.Row(row);
    if (cells.isEmpty())
        return;
    const QTime now = platform::LocalNow().time();
    const TimeCodeForm form =
        TimeCodeFormFromRow(cells, traits_.kind, ReadForm(), {now.hour(), now.minute()});
    // The code tells which record an update goes to, so it stays locked until the form is cleared.
    GetDlgItem(kCodeEdit)->setEnabled(false);
    WriteForm(form);
    if (HasApplyModeCombo()) {
        // If the index changes, OnApplyModeChanged reads code and name back from the edits, so
        // WriteForm has to come first. If it does not change there is no signal, and the direct
        // ShowGroups call covers that case.
        Control<QComboBox>(kApplyModeCombo)->setCurrentIndex(form.applyMode);
        ShowGroups(form.applyMode);
    }
}

void CDlgTimeCode::OnApplyModeChanged(int item)
{
    // What is typed into code and name stays; nothing else is read.
    UpdateData(true);
    ShowGroups(item);
    UpdateData(false);
}

bool CDlgTimeCode::ReadCheckedForm(TimeCodeForm& form)
{
    if (!UpdateData(true))
        return false;
    form = ReadForm();
    // The times are checked only once code and name have passed, so a refusal shows a single box.
    auto error = ValidateCodeInput(form.code, form.name);
    if (!error)
        error = CheckTimeCodeTimes(form, traits_.kind);
    if (error) {
        ShowFormError(*error);
        return false;
    }
    return true;
}

void CDlgTimeCode::ReloadKeepingForm(const TimeCodeForm& form)
{
    // The reload resets the form, so the typed values can go back only afterwards.
    FillTimeCodeList();
    WriteForm(form);
}

void CDlgTimeCode::OnAddTimeCode()
{
    TimeCodeForm form;
    if (!ReadCheckedForm(form))
        return;
    const std::string code = ToNarrow(form.code);
    if (auto error = CheckCodeFreeForAdd(code, records_)) {
        ShowFormError(*error);
        return;
    }
    const kov_protocol::wkTimeCode record = BuildTimeCodeRecord(form, traits_.kind);
    // Tells a refusal by InsertTimeCode from an Exchange that returned false for another reason;
    // only a refusal reloads the list.
    bool refused = false;
    const bool added = Exchange(
        [&] {
            refused = !CBaseController().InsertTimeCode(record);
            return !refused;
        },
        {.busy = traits_.busyAroundAdd});
    if (!added) {
        if (refused)
            ReloadKeepingForm(form);
        return;
    }
    FillTimeCodeList();
    if (traits_.opensRulesAfterAdd) {
        // Returns only after the modal dialog has closed, so the second load comes after whatever
        // was done there.
        OpenRulesDialog(code);
        FillTimeCodeList();
    }
}

void CDlgTimeCode::OnChangeTimeCode()
{
    TimeCodeForm form;
    if (!ReadCheckedForm(form))
        return;
    // No selection is fine here, because the code in the form names the record and not the
    // selected row.
    if (Control<CListCtrlEx>(kCodeList)->GetSelectedCount() >= 2) {
        ShowError(LoadUiText("IDS_S_CHOOSE_ONE_WORK_CODE"));
        return;
    }
    const std::string code = ToNarrow(form.code);
    if (auto error = CheckCodeForUpdate(code, records_, traits_.kind)) {
        ShowFormError(*error);
        return;
    }
    if (traits_.confirmsUpdate && !Ask("IDS_Q_UPDATE_WORK_CODE"))
        return;
    const kov_protocol::wkTimeCode record = BuildTimeCodeRecord(form, traits_.kind);
    bool refused = false;
    const bool updated = Exchange(
        [&] {
            refused = !CBaseController().UpdateTimeCode(record);
            return !refused;
        },
        {.busy = false});
    if (!updated) {
        if (refused)
            ReloadKeepingForm(form);
        return;
    }
    FillTimeCodeList();
}

void CDlgTimeCode::OnDeleteTimeCodes()
{
    UpdateData(true);
    // The question comes before the look at the selection, so a missing selection is reported only
    // after a Yes.
    if (!Ask("IDS_Q_DELETE_WORK_CODE"))
        return;
    const std::vector<int> rows = Control<CListCtrlEx>(kCodeList)->GetSelectedRows();
    if (rows.empty()) {
        ShowError(LoadUiText("IDS_S_CHOOSE_WORK_CODE"));
        return;
    }
    std::vector<std::string> codes;
    for (int row : rows)
        codes.push_back(ToNarrow(list_.Row(row).value(0)));
    // All codes are checked before the first one is sent, so one that may not be deleted stops the
    // whole deletion.
    if (auto error = CheckCodesDeletable(codes, traits_.kind)) {
        ShowFormError(*error);
        return;
    }
    std::size_t deleted = 0;
    const bool all = Exchange([&] {
        for (const std::string& code : codes) {
            // The first refusal ends the loop. With three codes and the second refused, deleted is
            // 1, the third is never sent and the list is loaded again.
            if (!CBaseController().DeleteTimeCode(code))
                return false;
            ++deleted;
        }
        return true;
    });
    // After a refusal partway the codes already deleted leave the list too;
    // a refusal of the first changed nothing.
    if (!all && deleted == 0)
        return;
    FillTimeCodeList();
}

void CDlgTimeCode::OpenRulesDialog(const std::string& code)
{
    CUOWT rules(this);
    rules.SetPreselectedCode(code);
    rules.DoModal();
}
