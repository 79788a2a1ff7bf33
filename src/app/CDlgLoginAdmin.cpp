#include "app/CDlgLoginAdmin.h"

#include "ui_Template177.h"

#include "organisation/CDlgSystem.h"
#include "platform/interaction/MessageBoxService.h"
#include "protocol/AdministratorLogin.h"
#include "protocol/ClientSession.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

namespace {

const QString kCaption = QStringLiteral("Tessara Work");

// The system settings dialog, modal, so the server can be corrected first;
// the next login reads the address from the session again.
void OpenServerSettings()
{
    CDlgSystem settings;
    settings.SetModal(1);
    settings.DoModal();
}

} // namespace

CDlgLoginAdmin::CDlgLoginAdmin() : ui_(std::make_unique<Ui::Template177>())
{
    ui_->setupUi(this);
    OnCommand(1023, [this] { OnServerSetup(); });
}

CDlgLoginAdmin::~CDlgLoginAdmin()
{
    WipeText(password_);
    WipeText(loginPassword_);
}

bool CDlgLoginAdmin::OnInitDialog()
{
    if (const ClientSession* session = GetClientSession())
        loginId_ = ToWide(session->GetDefaultName());
    id_ = loginId_;
    setWindowTitle(LoadUiText("IDS_S_LOGIN"));
    SetDlgItemTexts({{1058, "IDS_S_ID"},
                     {1059, "IDS_S_DB_PWD"},
                     {IDOK, "IDS_S_OK"},
                     {1023, "IDS_S_SERVER_SETUP"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    BindText(1021, &id_);
    BindText(1022, &password_);
    UpdateData(false);
    ui_->id1022->setFocus();
    return true;
}

void CDlgLoginAdmin::OnOK()
{
    UpdateData(true);
    loginId_ = id_;
    loginPassword_ = password_;
    WipeText(password_);
    if (loginId_.isEmpty()) {
        ShowMessageBox(LoadUiText("IDS_S_INPUT_ID"), kCaption, MessageIcon::Warning);
        return;
    }
    if (loginPassword_.isEmpty()) {
        ShowMessageBox(LoadUiText("IDS_S_INPUT_PWD"), kCaption, MessageIcon::Warning);
        return;
    }

    LoginOutcome outcome{loggedIn_, authority_};
    try {
        RunAdministratorLogin(loginId_, loginPassword_, outcome);
    } catch (const LoginTransportError& e) {
        loggedIn_ = outcome.loggedIn;
        authority_ = outcome.authority;
        ShowMessageBox(ExceptionText(e), kCaption, MessageIcon::Error);
        return;
    } catch (const std::exception&) {
        loggedIn_ = outcome.loggedIn;
        authority_ = outcome.authority;
        ShowMessageBox(LoadUiText("IDS_S_INPUT_PASSWORD_COMFIRM"), kCaption, MessageIcon::Error);
        return;
    }
    loggedIn_ = outcome.loggedIn;
    authority_ = outcome.authority;
    EndDialog(IDOK);
}

void CDlgLoginAdmin::OnServerSetup()
{
    OpenServerSettings();
}
