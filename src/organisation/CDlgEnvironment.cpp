/*
 * Shows the server's single set of attendance options and sends it back changed. OnInitDialog
 * binds the two number fields, LoadEnvironment fills the bound members, the combo and the check
 * boxes, and the closing UpdateData(false) puts the numbers on screen. loaded_ is the gate: while
 * it is empty Apply is disabled and OnApplyEnvironment does nothing. A successful send closes the
 * dialog.
 */
#include "organisation/CDlgEnvironment.h"

#include "organisation/CDlgEnvironmentIds.h"
#include "protocol/CBaseController.h"
#include "text/UiText.h"

#include "ui_Template133.h"

#include <QCheckBox>
#include <QComboBox>

using namespace CDlgEnvironmentIds;

CDlgEnvironment::CDlgEnvironment() : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template133>())
{
    ui_->setupUi(this);
    SetDigitsOnly(kLateGrantedEdit);
    SetDigitsOnly(kAwayGrantedEdit);
}

CDlgEnvironment::~CDlgEnvironment() = default;

bool CDlgEnvironment::OnInitDialog()
{
    CenterWindow();
    BindNumber(kLateGrantedEdit, &lateGranted_);
    BindNumber(kAwayGrantedEdit, &awayGranted_);
    LoadEnvironment();

    setWindowTitle(LoadUiText("IDS_S_MENU_6"));
    SetDlgItemTexts({{kCaptionLine, "IDS_S_TA_PROCESS_OPTION"},
                     {kModeLabel, "IDS_S_CHECK_IN_OUT"},
                     {kOption1Label, "IDS_S_ENVIRONMENT_OP1"},
                     {kOption2Label, "IDS_S_ENVIRONMENT_OP2"},
                     {kLateGrantedLabel, "IDS_S_LATE_TIME_GRANTED"},
                     {kAwayGrantedLabel, "IDS_S_AWAY_TIME_GRANTED"},
                     {IDOK, "IDS_S_APPLY"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    // Read back from the labels, so this has to come after SetDlgItemTexts has filled them.
    GetDlgItem(kOption1Check)->setAccessibleName(GetDlgItemText(kOption1Label));
    GetDlgItem(kOption2Check)->setAccessibleName(GetDlgItemText(kOption2Label));
    UpdateData(false);
    return true;
}

void CDlgEnvironment::LoadEnvironment()
{
    CBaseController::RecordList<kov_protocol::wkEnvironment> records;
    // A failed load leaves the options empty and Apply disabled.
    Exchange([&] { return CBaseController().GetEnvironment(records); }, {.busy = false});
    // The last record decides; the modes are listed once, whatever the count.
    if (!records.empty())
        loaded_ = *records.back();
    if (loaded_) {
        lateGranted_ = loaded_->late_granted;
        awayGranted_ = loaded_->away_granted;
        auto* mode = Control<QComboBox>(kModeCombo);
        mode->addItem(LoadUiText("IDS_S_WORK_MODE_0"), 0);
        mode->addItem(LoadUiText("IDS_S_WORK_MODE_1"), 1);
        // findData gives -1 for a work mode other than 0 and 1, and the combo then shows no
        // choice.
        mode->setCurrentIndex(mode->findData(loaded_->work_mode));
        Control<QCheckBox>(kOption1Check)->setChecked(loaded_->option1 != 0);
        Control<QCheckBox>(kOption2Check)->setChecked(loaded_->option2 != 0);
    }
    // Apply sends the loaded record back: nothing to send before one arrived.
    GetDlgItem(IDOK)->setEnabled(loaded_.has_value());
}

void CDlgEnvironment::OnApplyEnvironment()
{
    // loaded_ is tested first, so without a record the fields are not even read. UpdateData(true)
    // then moves the typed numbers into lateGranted_ and awayGranted_, and a field that does not
    // read stops the send.
    if (!loaded_ || !UpdateData(true))
        return;
    kov_protocol::wkEnvironment record;
    record.reserved = 0;
    const auto* mode = Control<QComboBox>(kModeCombo);
    // With nothing chosen work_mode goes out as -1; otherwise it is the item's data, 0 or 1.
    record.work_mode = mode->currentIndex() < 0 ? -1 : mode->currentData().toInt();
    record.late_granted = lateGranted_;
    record.away_granted = awayGranted_;
    record.option1 = Control<QCheckBox>(kOption1Check)->isChecked() ? 1 : 0;
    record.option2 = Control<QCheckBox>(kOption2Check)->isChecked() ? 1 : 0;
    // A refused or failed change keeps the dialog open with the choices made.
    if (!Exchange([&] { return CBaseController().SetEnvironment(record); }, {.busy = false}))
        return;
    CloseModeless();
}
