#include "organisation/CDlgDevice.h"

#include "organisation/DeviceForm.h"
#include "platform/ui/CListCtrlEx.h"
#include "protocol/CBaseController.h"
#include "text/ExceptionMessage.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include "ui_Template176.h"

namespace {
// Cells of a row: ID, name, use flag, the record's place in the last load (not shown).
enum Cell { kId = 0, kName = 1, kUseFlag = 2, kRecord = 3 };
} // namespace

CDlgDevice::CDlgDevice()
    : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template176>()), list_(RowSortRule{3, false})
{
    ui_->setupUi(this);
    SetDigitsOnly(1021);
}

CDlgDevice::~CDlgDevice() = default;

bool CDlgDevice::OnInitDialog()
{
    CenterWindow();
    list_.SetUp(ui_->id1042, {{QStringLiteral("ID"), Qt::AlignLeft, 120},
                              {LoadUiText("IDS_S_TERMINAL"), Qt::AlignLeft, 150},
                              {LoadUiText("IDS_S_RECODE_WORK_TERMINAL"), Qt::AlignRight, 100}});
    connect(ui_->id1042, &CListCtrlEx::rowSelected, this, [this](int row) { OnDeviceSelected(row); });
    BindText(1021, &id_);
    BindText(1012, &name_);
    OnCommand(1011, [this] { OnSaveDevice(); });
    OnCommand(1016, [this] {
        ClearDeviceForm();
        RefreshDeviceList();
    });
    RefreshDeviceList();

    setWindowTitle(LoadUiText("IDS_S_MENU_8"));
    ui_->id1042->setAccessibleName(windowTitle());
    SetDlgItemTexts({{1000, "IDS_S_TA_TERMINAL"},
                     {1058, "IDS_S_TERMINAL_ID"},
                     {1059, "IDS_S_TERMINAL_NAME"},
                     {1061, "IDS_S_TA_INFO_USE"},
                     {1060, "IDS_s_TA_TERMINAL_USE"},
                     {1016, "IDS_S_REFRESH"},
                     {1011, "IDS_S_UPDATE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    ui_->id1067->setAccessibleName(ui_->id1060->text());
    UpdateData(false);
    return true;
}

void CDlgDevice::ClearDeviceForm()
{
    list_.ClearListRows();
    id_.clear();
    name_.clear();
    chosen_.reset();
    ui_->id1067->setChecked(true);
    UpdateData(false);
}

void CDlgDevice::RefreshDeviceList()
{
    ClearDeviceForm();
    ScopedBusy busy(BusyOwner());
    list_.Fill([this] {
        CBaseController::RecordList<kov_protocol::wkDevice> records;
        devices_.clear();
        CBaseController().GetDeviceList(records);
        for (const auto& record : records) {
            list_.Insert({ToWide(record->terminal_id.view()), ToWide(record->terminal_name.view()),
                          ToWide(record->use_flag.view()), QString::number(devices_.size())});
            devices_.push_back(*record);
        }
    });
}

void CDlgDevice::OnDeviceSelected(int row)
{
    const ListRowText cells = list_.Row(row);
    bool known = false;
    const std::size_t index = cells.value(kRecord).toUInt(&known);
    if (!known || index >= devices_.size())
        return;
    ui_->id1021->setEnabled(false); // for the rest of the dialog's life
    chosen_ = devices_[index];
    id_ = cells.value(kId);
    name_ = cells.value(kName);
    ui_->id1067->setChecked(cells.value(kUseFlag) == QLatin1String("Y"));
    UpdateData(false);
}

void CDlgDevice::OnSaveDevice()
{
    UpdateData(true);
    // Checked on the bytes that go back: the terminal's own, not a converted copy.
    const auto error = chosen_
                           ? ValidateDeviceInput(chosen_->terminal_id.view(), chosen_->terminal_name.view())
                           : ValidateDeviceInput(std::nullopt, {});
    if (error) {
        ShowFormError(*error);
        return;
    }
    kov_protocol::wkDevice record = *chosen_;
    record.use_flag = ui_->id1067->isChecked() ? "Y" : "N";
    {
        ScopedBusy busy(BusyOwner());
        try {
            if (!CBaseController().SetDevice(record))
                return; // the request showed its box; the form stays as it was
        } catch (const std::exception& e) {
            busy.Stop();
            ShowErrorBox(ExceptionMessage(e));
            return;
        }
        RefreshDeviceList();
    }
}
