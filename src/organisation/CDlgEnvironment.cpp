#include "organisation/CDlgEnvironment.h"

#include "protocol/CBaseController.h"
#include "text/ExceptionMessage.h"
#include "text/UiText.h"

#include "ui_Template133.h"

CDlgEnvironment::CDlgEnvironment() : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template133>())
{
    ui_->setupUi(this);
    SetDigitsOnly(1005);
    SetDigitsOnly(1006);
}

CDlgEnvironment::~CDlgEnvironment() = default;

bool CDlgEnvironment::OnInitDialog()
{
    CenterWindow();
    BindNumber(1005, &lateGranted_);
    BindNumber(1006, &awayGranted_);
    LoadEnvironment();

    setWindowTitle(LoadUiText("IDS_S_MENU_6"));
    SetDlgItemTexts({{1000, "IDS_S_TA_PROCESS_OPTION"},
                     {1058, "IDS_S_CHECK_IN_OUT"},
                     {1061, "IDS_S_ENVIRONMENT_OP1"},
                     {1060, "IDS_S_ENVIRONMENT_OP2"},
                     {1059, "IDS_S_LATE_TIME_GRANTED"},
                     {1099, "IDS_S_AWAY_TIME_GRANTED"},
                     {IDOK, "IDS_S_APPLY"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    ui_->id1007->setAccessibleName(ui_->id1061->text());
    ui_->id1008->setAccessibleName(ui_->id1060->text());
    UpdateData(false);
    return true;
}

void CDlgEnvironment::LoadEnvironment()
{
    CBaseController::RecordList<kov_protocol::wkEnvironment> records;
    try {
        CBaseController().GetEnvironment(records);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e));
    }
    // The last record decides; the modes are listed once, whatever the count.
    if (!records.empty())
        loaded_ = *records.back();
    if (loaded_) {
        lateGranted_ = loaded_->late_granted;
        awayGranted_ = loaded_->away_granted;
        ui_->id1004->addItem(LoadUiText("IDS_S_WORK_MODE_0"), 0);
        ui_->id1004->addItem(LoadUiText("IDS_S_WORK_MODE_1"), 1);
        ui_->id1004->setCurrentIndex(ui_->id1004->findData(loaded_->work_mode));
        ui_->id1007->setChecked(loaded_->option1 != 0);
        ui_->id1008->setChecked(loaded_->option2 != 0);
    }
    // Apply sends the loaded record back: nothing to send before one arrived.
    ui_->idOK->setEnabled(loaded_.has_value());
}

void CDlgEnvironment::OnApplyEnvironment()
{
    if (!loaded_ || !UpdateData(true))
        return;
    kov_protocol::wkEnvironment record;
    record.reserved = 0;
    record.work_mode = ui_->id1004->currentIndex() < 0 ? -1 : ui_->id1004->currentData().toInt();
    record.late_granted = lateGranted_;
    record.away_granted = awayGranted_;
    record.option1 = ui_->id1007->isChecked() ? 1 : 0;
    record.option2 = ui_->id1008->isChecked() ? 1 : 0;
    // A refused or failed change keeps the dialog open with the choices made.
    try {
        if (!CBaseController().SetEnvironment(record))
            return;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e));
        return;
    }
    CloseModeless();
}
