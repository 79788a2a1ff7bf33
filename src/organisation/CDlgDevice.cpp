#include "organisation/CDlgDevice.h"

#include "organisation/CDlgDeviceIds.h"
#include "organisation/DeviceForm.h"
#include "platform/ui/CListCtrlEx.h"
#include "protocol/CBaseController.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include "ui_Template176.h"

#include <QCheckBox>

using namespace CDlgDeviceIds;

namespace {
// Cells of a row: ID, name, use flag, the record's place in the last load (not shown).
enum Cell { kIdCell = 0, kNameCell = 1, kUseFlagCell = 2, kRecordCell = 3 };
} // namespace

CDlgDevice::CDlgDevice()
    : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template176>()), list_(RowSortRule{3, false})
{
    ui_->setupUi(this);
    SetDigitsOnly(kIdEdit);
}

CDlgDevice::~CDlgDevice() = default;

bool CDlgDevice::OnInitDialog()
{
    CenterWindow();
    auto* list = Control<CListCtrlEx>(kDeviceList);
    list_.SetUp(list, {{QStringLiteral("ID"), Qt::AlignLeft, 120},
                       {LoadUiText("IDS_S_TERMINAL"), Qt::AlignLeft, 150},
                       {LoadUiText("IDS_S_RECODE_WORK_TERMINAL"), Qt::AlignRight, 100}});
    connect(list, &CListCtrlEx::rowSelected, this, [this](int row) { OnDeviceSelected(row); });
    BindText(kIdEdit, &id_);
    BindText(kNameEdit, &name_);
    OnCommand(kUpdateButton, [this] { OnSaveDevice(); });
    OnCommand(kRefreshButton, [this] {
        ClearDeviceForm();
        RefreshDeviceList();
    });
    RefreshDeviceList();

    setWindowTitle(LoadUiText("IDS_S_MENU_8"));
    list->setAccessibleName(windowTitle());
    SetDlgItemTexts({{kCaptionLine, "IDS_S_TA_TERMINAL"},
                     {kIdLabel, "IDS_S_TERMINAL_ID"},
                     {kNameLabel, "IDS_S_TERMINAL_NAME"},
                     {kUseLabel, "IDS_S_TA_INFO_USE"},
                     {kUseCheckText, "IDS_s_TA_TERMINAL_USE"},
                     {kRefreshButton, "IDS_S_REFRESH"},
                     {kUpdateButton, "IDS_S_UPDATE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    GetDlgItem(kUseCheck)->setAccessibleName(GetDlgItemText(kUseCheckText));
    UpdateData(false);
    return true;
}

void CDlgDevice::ClearDeviceForm()
{
    list_.ClearListRows();
    id_.clear();
    name_.clear();
    chosen_.reset();
    Control<QCheckBox>(kUseCheck)->setChecked(true);
    UpdateData(false);
}

void CDlgDevice::RefreshDeviceList()
{
    ClearDeviceForm();
    Exchange([this] {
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
    });
}

void CDlgDevice::OnDeviceSelected(int row)
{
    const ListRowText cells = list_.Row(row);
    bool known = false;
    const std::size_t index = cells.value(kRecordCell).toUInt(&known);
    if (!known || index >= devices_.size())
        return;
    GetDlgItem(kIdEdit)->setEnabled(false); // for the rest of the dialog's life
    chosen_ = devices_[index];
    id_ = cells.value(kIdCell);
    name_ = cells.value(kNameCell);
    Control<QCheckBox>(kUseCheck)->setChecked(cells.value(kUseFlagCell) == QLatin1String("Y"));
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
    record.use_flag = Control<QCheckBox>(kUseCheck)->isChecked() ? "Y" : "N";
    if (!Exchange([&] { return CBaseController().SetDevice(record); }))
        return; // the form stays as it was
    RefreshDeviceList();
}
