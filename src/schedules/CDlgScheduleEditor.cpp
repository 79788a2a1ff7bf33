/*
 * Carries a schedule from the period pickers through the day grid to a save on its own thread. A
 * derived editor calls InitEditor first, because it sets the pickers, loads the catalogue and
 * hooks up the rotation button; the Save button's command is bound by the derived editor.
 * StartSave hands the work to save_, whose two signals lead back to ShowSaveProgress and
 * OnSaveFinished. closing_ ties OnCancel to OnSaveFinished, so that a close asked for during a
 * save is completed by whichever of them comes last.
 */
#include "schedules/CDlgScheduleEditor.h"

#include "platform/os/Clock.h"
#include "platform/ui/XListCtrl.h"
#include "protocol/CBaseController.h"
#include "schedules/CDlgScheduleRotation.h"
#include "schedules/ReprocessPeriod.h"
#include "schedules/ScheduleFills.h"
#include "text/UiText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

CDlgScheduleEditor::CDlgScheduleEditor(int closeCode, EditorControls controls)
    : CDialog(closeCode), grid_(ScheduleGridKind::Editor, catalogue_), controls_(controls)
{
    // Connected once for the editor's lifetime: save_ is a member that is started again for each
    // save, so the slots need no new connection.
    connect(&save_, &ScheduleSaveThread::progress, this, &CDlgScheduleEditor::ShowSaveProgress);
    connect(&save_, &ScheduleSaveThread::finished, this, &CDlgScheduleEditor::OnSaveFinished);
}

CDlgScheduleEditor::~CDlgScheduleEditor() = default;

void CDlgScheduleEditor::InitEditor()
{
    const auto [first, last] = MonthPeriod(platform::LocalNow().date());
    Control<QDateEdit>(controls_.firstDay)->setDate(first);
    Control<QDateEdit>(controls_.lastDay)->setDate(last);

    // The combo is filled from the catalogue, so the load comes first. Its result is not tested:
    // after a failed load the set-up goes on, and TakeBasicCode later refuses because the combo
    // has no position.
    Exchange([this] { catalogue_ = LoadWorkCodeCatalogue(); });
    FillBasicCodeCombo(Control<QComboBox>(controls_.basicCode), catalogue_);
    grid_.SetUp(Control<XListCtrl>(controls_.grid));

    OnCommand(controls_.rotationButton, [this] { FillFromRotation(); });
    // ShowSaveProgress passes its percent to the bar unscaled, so the range must stay 0 to 100.
    Control<QProgressBar>(controls_.progressBar)->setRange(0, 100);
    SetDlgItemText(controls_.progressInfo, QString()); // until a save says where it is
}

std::optional<std::pair<QDate, QDate>> CDlgScheduleEditor::TakePeriod()
{
    const QDate first = Control<QDateEdit>(controls_.firstDay)->date();
    const QDate last = Control<QDateEdit>(controls_.lastDay)->date();
    // A period of a single day is valid: equal dates pass, and just a first day after the last is
    // refused.
    if (first > last) {
        ShowErrorBox(LoadUiText("IDS_S_WRONG_PERIOD"));
        return std::nullopt;
    }
    return std::make_pair(first, last);
}

std::optional<int> CDlgScheduleEditor::TakeBasicCode()
{
    const int basic = Control<QComboBox>(controls_.basicCode)->currentIndex();
    // Qt gives -1 for a combo without a current item, so position 0 is a real choice.
    if (basic < 0) {
        ShowErrorBox(LoadUiText("IDS_S_SET_WORK_CODE"));
        return std::nullopt;
    }
    return basic;
}

void CDlgScheduleEditor::FillSearchRows(const std::pair<QDate, QDate>& period, const SavedCodes& saved,
                                        int basic, bool codeEditable)
{
    ScopedBusy busy(BusyOwner());
    grid_.Fill(SavedScheduleRows(period.first, period.second, saved, catalogue_, basic, codeEditable));
}

void CDlgScheduleEditor::FillFromRotation()
{
    const std::optional<std::pair<QDate, QDate>> period = TakePeriod();
    if (!period)
        return;
    CDlgScheduleRotation rotation(this);
    // Must come before DoModal, since the dialog builds its rows from this date while it is open.
    rotation.SetStartDate(period->first);
    if (rotation.DoModal() != IDOK)
        return;
    if (rotation.Names().isEmpty() || rotation.Codes().isEmpty()) {
        ShowErrorBox(LoadUiText("IDS_S_NOTHING_SCHEDULE"));
        return;
    }
    std::vector<RotationEntry> entries;
    // Names and codes are paired by index; stopping at the shorter list keeps both accesses in
    // range.
    for (int i = 0; i < rotation.Names().size() && i < rotation.Codes().size(); ++i)
        entries.push_back({rotation.Names()[i], rotation.Codes()[i]});
    ScopedBusy busy(controls_.busyRotationFill ? BusyOwner() : nullptr);
    grid_.Fill(RotationFillRows(period->first, period->second, entries, catalogue_));
}

void CDlgScheduleEditor::StartSave(ScheduleSaveThread::Work work)
{
    // A second save, or one asked for while the editor is closing, is dropped without a message.
    if (save_.IsRunning() || closing_)
        return;
    if (!Exchange([] { return CBaseController().NotifyWorkDataChange(0); }))
        return;
    // Disabled only once the notice has been accepted, so after a refusal the user can press Save
    // again. OnSaveFinished is the counterpart that enables it.
    Control<QPushButton>(controls_.saveButton)->setEnabled(false);
    save_.Start(std::move(work));
}

void CDlgScheduleEditor::ShowSaveProgress(const SaveProgress& progress)
{
    SetDlgItemText(controls_.progressInfo, progress.info);
    SetDlgItemText(controls_.progressCounter, progress.counter);
    Control<QProgressBar>(controls_.progressBar)->setValue(progress.percent);
}

void CDlgScheduleEditor::OnSaveFinished()
{
    Control<QPushButton>(controls_.saveButton)->setEnabled(true);
    if (closing_)
        FinishClose();
}

void CDlgScheduleEditor::OnCancel()
{
    if (closing_)
        return;
    if (save_.IsRunning()) {
        // The close ends when the save has: see OnSaveFinished.
        closing_ = true;
        setEnabled(false);
        save_.RequestStop();
        return;
    }
    FinishClose();
}

void CDlgScheduleEditor::FinishClose()
{
    // Set here too because OnCancel comes straight to this point when no save is running; a
    // further cancel is then ignored.
    closing_ = true;
    try {
        CBaseController().NotifyWorkDataChange(1);
    } catch (const std::exception&) {
        // The editor closes all the same.
    }
    CloseModeless();
}
