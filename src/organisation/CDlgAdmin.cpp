#include "organisation/CDlgAdmin.h"

#include "organisation/AdminForm.h"
#include "platform/interaction/MessageBoxService.h"
#include "platform/ui/CListCtrlEx.h"
#include "protocol/CBaseController.h"
#include "text/ExceptionMessage.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include "ui_Template178.h"

namespace {

// Cells of a row: ID, the authority's text, the authority's value (not shown).
enum Cell { kId = 0, kAuthorityText = 1, kAuthority = 2 };

// Overwrites a narrow copy of a password before it is freed.
void Wipe(std::string& secret)
{
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

} // namespace

CDlgAdmin::CDlgAdmin()
    : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template178>()), list_(RowSortRule{2, false})
{
    ui_->setupUi(this);
}

CDlgAdmin::~CDlgAdmin() = default;

bool CDlgAdmin::OnInitDialog()
{
    CenterWindow();
    ui_->id1068->addItem(LoadUiText("IDS_S_AUTHORITY_READ"), 0);
    ui_->id1068->addItem(LoadUiText("IDS_S_AUTHORITY_WRITE"), 1);
    ui_->id1068->setCurrentIndex(0);

    list_.SetUp(ui_->id1042, {{QStringLiteral("ID"), Qt::AlignLeft, 200},
                              {LoadUiText("IDS_S_AUTHORIRY"), Qt::AlignRight, 200}});
    connect(ui_->id1042, &CListCtrlEx::rowSelected, this, [this](int row) { OnAdminSelected(row); });
    BindText(1021, &id_);
    BindText(1022, &password_);
    BindText(1013, &confirmation_);
    OnCommand(1009, [this] { OnSaveAdmin(); });
    OnCommand(1011, [this] { OnSaveAdmin(); });
    OnCommand(1010, [this] { OnDeleteAdmin(); });
    OnCommand(1016, [this] {
        ClearAdminForm();
        RefreshAdminList();
    });
    RefreshAdminList();

    setWindowTitle(LoadUiText("IDS_S_MANAGER_SETUP"));
    ui_->id1042->setAccessibleName(windowTitle());
    SetDlgItemTexts({{1058, "IDS_S_MANAGER_ID"},
                     {1059, "IDS_S_PASSWORD"},
                     {1061, "IDS_S_PASSWORD_CONFIRMATION"},
                     {1060, "IDS_S_MANAGER_LV"},
                     {1016, "IDS_S_REFRESH"},
                     {1009, "IDS_S_ADD"},
                     {1011, "IDS_S_UPDATE"},
                     {1010, "IDS_S_DELETE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    UpdateData(false);
    return true;
}

void CDlgAdmin::ClearAdminForm()
{
    list_.ClearListRows();
    id_.clear();
    password_.clear();
    confirmation_.clear();
    ui_->id1068->setCurrentIndex(0);
    UpdateData(false);
}

void CDlgAdmin::RefreshAdminList()
{
    ClearAdminForm();
    ScopedBusy busy(BusyOwner());
    list_.Fill([this] {
        CBaseController::RecordList<kov_protocol::wkManager> records;
        CBaseController().GetAdministratorList(records);
        for (const auto& record : records) {
            if (record->admin_id == kBuiltInAdminId)
                continue;
            const bool write = record->authority == 1;
            list_.Insert({ToWide(record->admin_id.view()),
                          LoadUiText(write ? "IDS_S_AUTHORITY_WRITE" : "IDS_S_AUTHORITY_READ"),
                          QString::number(write ? 1 : 0)});
        }
    });
}

void CDlgAdmin::OnAdminSelected(int row)
{
    const ListRowText cells = list_.Row(row);
    if (cells.isEmpty())
        return;
    // The ID and the authority only: what is typed in the password fields stays.
    id_ = cells.value(kId);
    SetDlgItemText(1021, id_);
    ui_->id1068->setCurrentIndex(
        ui_->id1068->findData(cells.value(kAuthority) == QLatin1String("1") ? 1 : 0));
}

void CDlgAdmin::ShowRequestFailure(const QString& text)
{
    ShowMessageBox(text, QStringLiteral("Tessara Work"), MessageIcon::Error);
}

void CDlgAdmin::OnSaveAdmin()
{
    UpdateData(true);
    if (auto error = ValidateAdminInput(id_, password_, confirmation_)) {
        ShowFormError(*error);
        return;
    }
    if (auto error = CheckAdminSave(id_, password_, confirmation_)) {
        ShowFormError(*error);
        return;
    }
    const std::string id = ToNarrow(id_);
    std::string password = ToNarrow(password_);
    const int authority = ui_->id1068->currentData().toInt();
    {
        ScopedBusy busy(BusyOwner());
        try {
            const bool saved = CBaseController().SaveAdministrator(id, password, authority);
            Wipe(password);
            if (!saved)
                return;
        } catch (const std::exception& e) {
            Wipe(password);
            busy.Stop();
            ShowRequestFailure(ExceptionMessage(e));
            return;
        }
    }
    ClearAdminForm();
    RefreshAdminList();
}

void CDlgAdmin::OnDeleteAdmin()
{
    UpdateData(true);
    if (ShowMessageBox(LoadUiText("IDS_Q_DELETE_ADMINISTRATOR"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                       MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const std::vector<int> rows = ui_->id1042->GetSelectedRows();
    if (rows.empty()) {
        ShowRequestFailure(LoadUiText("IDS_S_CHOOSE_ADMINISTRATOR"));
        return;
    }
    std::vector<std::string> ids;
    for (int row : rows)
        ids.push_back(ToNarrow(list_.Row(row).value(kId)));

    std::size_t deleted = 0;
    {
        ScopedBusy busy(BusyOwner());
        try {
            for (const std::string& id : ids) {
                if (!CBaseController().DeleteAdministrator(id))
                    break;
                ++deleted;
            }
        } catch (const std::exception& e) {
            busy.Stop();
            ShowRequestFailure(ExceptionMessage(e));
        }
    }
    // After a partial failure the accounts already deleted leave the list too.
    if (deleted == 0)
        return;
    ClearAdminForm();
    RefreshAdminList();
}
