#include "organisation/CDlgAdmin.h"

#include "organisation/AdminForm.h"
#include "organisation/CDlgAdminIds.h"
#include "platform/interaction/MessageBoxService.h"
#include "platform/ui/CListCtrlEx.h"
#include "protocol/CBaseController.h"
#include "protocol/SecretWipe.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include "ui_Template178.h"

#include <QComboBox>

using namespace CDlgAdminIds;

namespace {

// Cells of a row: ID, the authority's text, the authority's value (not shown).
enum Cell { kIdCell = 0, kAuthorityTextCell = 1, kAuthorityCell = 2 };

} // namespace

CDlgAdmin::CDlgAdmin()
    : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template178>()), list_(RowSortRule{2, false})
{
    ui_->setupUi(this);
}

CDlgAdmin::~CDlgAdmin()
{
    WipeSecret(password_);
    WipeSecret(confirmation_);
}

bool CDlgAdmin::OnInitDialog()
{
    CenterWindow();
    auto* authority = Control<QComboBox>(kAuthorityCombo);
    authority->addItem(LoadUiText("IDS_S_AUTHORITY_READ"), 0);
    authority->addItem(LoadUiText("IDS_S_AUTHORITY_WRITE"), 1);
    authority->setCurrentIndex(0);

    auto* list = Control<CListCtrlEx>(kAdminList);
    list_.SetUp(list, {{QStringLiteral("ID"), Qt::AlignLeft, 200},
                       {LoadUiText("IDS_S_AUTHORIRY"), Qt::AlignRight, 200}});
    connect(list, &CListCtrlEx::rowSelected, this, [this](int row) { OnAdminSelected(row); });
    BindText(kIdEdit, &id_);
    BindText(kPasswordEdit, &password_);
    BindText(kConfirmationEdit, &confirmation_);
    OnCommand(kAddButton, [this] { OnSaveAdmin(); });
    OnCommand(kUpdateButton, [this] { OnSaveAdmin(); });
    OnCommand(kDeleteButton, [this] { OnDeleteAdmin(); });
    OnCommand(kRefreshButton, [this] {
        ClearAdminForm();
        RefreshAdminList();
    });
    RefreshAdminList();

    setWindowTitle(LoadUiText("IDS_S_MANAGER_SETUP"));
    list->setAccessibleName(windowTitle());
    SetDlgItemTexts({{kIdLabel, "IDS_S_MANAGER_ID"},
                     {kPasswordLabel, "IDS_S_PASSWORD"},
                     {kConfirmationLabel, "IDS_S_PASSWORD_CONFIRMATION"},
                     {kAuthorityLabel, "IDS_S_MANAGER_LV"},
                     {kRefreshButton, "IDS_S_REFRESH"},
                     {kAddButton, "IDS_S_ADD"},
                     {kUpdateButton, "IDS_S_UPDATE"},
                     {kDeleteButton, "IDS_S_DELETE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    UpdateData(false);
    return true;
}

void CDlgAdmin::ClearAdminForm()
{
    list_.ClearListRows();
    id_.clear();
    WipeSecret(password_);
    WipeSecret(confirmation_);
    Control<QComboBox>(kAuthorityCombo)->setCurrentIndex(0);
    UpdateData(false);
}

void CDlgAdmin::RefreshAdminList()
{
    ClearAdminForm();
    Exchange([this] {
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
    });
}

void CDlgAdmin::OnAdminSelected(int row)
{
    const ListRowText cells = list_.Row(row);
    if (cells.isEmpty())
        return;
    // The ID and the authority only: what is typed in the password fields stays.
    id_ = cells.value(kIdCell);
    SetDlgItemText(kIdEdit, id_);
    auto* authority = Control<QComboBox>(kAuthorityCombo);
    authority->setCurrentIndex(
        authority->findData(cells.value(kAuthorityCell) == QLatin1String("1") ? 1 : 0));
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
    WipeOnExit wipePassword(password);
    const int authority = Control<QComboBox>(kAuthorityCombo)->currentData().toInt();
    const bool saved = Exchange([&] { return CBaseController().SaveAdministrator(id, password, authority); },
                                {.box = ErrorBox::Program});
    if (!saved)
        return;
    ClearAdminForm();
    RefreshAdminList();
}

void CDlgAdmin::OnDeleteAdmin()
{
    UpdateData(true);
    if (ShowMessageBox(LoadUiText("IDS_Q_DELETE_ADMINISTRATOR"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                       MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const std::vector<int> rows = Control<CListCtrlEx>(kAdminList)->GetSelectedRows();
    if (rows.empty()) {
        ShowError(LoadUiText("IDS_S_CHOOSE_ADMINISTRATOR"), ErrorBox::Program);
        return;
    }
    std::vector<std::string> ids;
    for (int row : rows)
        ids.push_back(ToNarrow(list_.Row(row).value(kIdCell)));

    std::size_t deleted = 0;
    Exchange(
        [&] {
            for (const std::string& id : ids) {
                if (!CBaseController().DeleteAdministrator(id))
                    return false;
                ++deleted;
            }
            return true;
        },
        {.box = ErrorBox::Program});
    // After a partial failure the accounts already deleted leave the list too.
    if (deleted == 0)
        return;
    ClearAdminForm();
    RefreshAdminList();
}
