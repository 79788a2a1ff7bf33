/*
 * Asks for an administrator's ID and password and runs the login exchange with them. The fields
 * are bound to id_ and password_; OnOK copies these to loginId_ and loginPassword_, checks them
 * and hands them to the exchange. The outcome lands in loggedIn_ and authority_, and only a
 * successful exchange ends the dialog with IDOK.
 */
#include "app/CDlgLoginAdmin.h"

#include "ui_Template177.h"

#include "app/CDlgLoginAdminIds.h"
#include "app/LoginForm.h"
#include "organisation/CDlgSystem.h"
#include "protocol/AdministratorLogin.h"
#include "protocol/ClientSession.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

using namespace CDlgLoginAdminIds;

CDlgLoginAdmin::CDlgLoginAdmin() : ui_(std::make_unique<Ui::Template177>())
{
    ui_->setupUi(this);
    OnCommand(kServerSetupButton, [this] { OnServerSetup(); });
}

CDlgLoginAdmin::~CDlgLoginAdmin()
{
    // loginPassword_ keeps its value after an exchange, so it is wiped here along with the bound
    // copy.
    WipeSecret(password_);
    WipeSecret(loginPassword_);
}

bool CDlgLoginAdmin::OnInitDialog()
{
    if (const ClientSession* session = GetClientSession())
        loginId_ = ToWide(session->GetDefaultName());
    id_ = loginId_;
    setWindowTitle(LoadUiText("IDS_S_LOGIN"));
    SetDlgItemTexts({{kIdLabel, "IDS_S_ID"},
                     {kPasswordLabel, "IDS_S_DB_PWD"},
                     {IDOK, "IDS_S_OK"},
                     {kServerSetupButton, "IDS_S_SERVER_SETUP"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    BindText(kIdEdit, &id_);
    BindText(kPasswordEdit, &password_);
    // Copies the bound members into the fields, so it has to follow both BindText calls.
    UpdateData(false);
    GetDlgItem(kPasswordEdit)->setFocus();
    return true;
}

void CDlgLoginAdmin::OnOK()
{
    UpdateData(true);
    loginId_ = id_;
    loginPassword_ = password_;
    // The bound copy is not needed once loginPassword_ has the text; the next OK reads the field
    // again.
    WipeSecret(password_);
    if (const auto error = ValidateLoginInput(loginId_, loginPassword_)) {
        WipeSecret(loginPassword_);
        ShowFormError(*error, ErrorBox::ProgramWarning);
        return;
    }

    // Every failure's exception carries its own text: the refused proof,
    // the connection, the protocol, config.conf.
    LoginOutcome outcome{loggedIn_, authority_};
    const bool loggedIn = Exchange([&] { RunAdministratorLogin(loginId_, loginPassword_, outcome); },
                                   {.box = ErrorBox::Program});
    // outcome started from the current members, so whatever the exchange left untouched is written
    // back unchanged.
    loggedIn_ = outcome.loggedIn;
    authority_ = outcome.authority;
    if (loggedIn)
        EndDialog(IDOK);
}

void CDlgLoginAdmin::OnServerSetup()
{
    // Modal, so the server can be corrected first; the next login reads the
    // address from the session again.
    CDlgSystem::RunModal();
}
