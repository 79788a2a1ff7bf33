#include "organisation/CDlgSystem.h"

#include "organisation/SystemSettings.h"
#include "platform/os/QtTranslations.h"
#include "platform/ui/MessageBoxService.h"
#include "protocol/ClientSession.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include "ui_Template9.h"

CDlgSystem::CDlgSystem() : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template9>())
{
    ui_->setupUi(this);
    SetDigitsOnly(1009);
}

CDlgSystem::~CDlgSystem() = default;

int CDlgSystem::RunModal(QWidget* parent)
{
    CDlgSystem dlg;
    if (parent)
        dlg.setParent(parent, dlg.windowFlags() | Qt::Dialog);
    dlg.SetModal(1);
    return dlg.DoModal();
}

bool CDlgSystem::OnInitDialog()
{
    CenterWindow();
    const ClientSession& session = RequireClientSession();

    ui_->id1093->addItems({QStringLiteral("ENG"), QStringLiteral("KOR")});
    ui_->id1093->setCurrentIndex(ComboIndex(session.Language.load(), 2));
    ui_->id1092->addItems({LoadUiText("IDS_S_SATSUN"), LoadUiText("IDS_S_FRISAT")});

    if (const auto address = ParseIpv4(session.GetServerIp()))
        ui_->id1007->SetAddress((*address)[0], (*address)[1], (*address)[2], (*address)[3]);

    BindText(1008, &userId_);
    BindNumber(1009, &port_);
    BindText(1138, &hostName_);
    userId_ = ToWide(session.GetDefaultName());
    port_ = session.GetServerPort();
    hostName_ = ToWide(session.GetServerDomain());

    ui_->id1092->setCurrentIndex(ComboIndex(session.GetWeekSet(), 2));
    ui_->id1137->setChecked(session.GetServerChk() != 0);
    ShowServerField();
    OnCommand(1137, [this] { OnToggleServerAddress(); });

    ui_->id1137->setText(QStringLiteral("DDNS service"));
    setWindowTitle(LoadUiText("IDS_S_MENU_5"));
    SetDlgItemTexts({{1058, "IDS_S_SERVER_SETUP"},
                     {1059, "IDS_S_SERVER_IP"},
                     {1061, "IDS_S_PORT"},
                     {1060, "IDS_S_ USER_ID"},
                     {1099, "IDS_S_LAST_DAY"},
                     {1100, "IDS_S_LANGUAGE"},
                     {IDOK, "IDS_S_APPLY"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    UpdateData(false);
    return true;
}

void CDlgSystem::ShowServerField()
{
    const bool useHostName = ui_->id1137->isChecked();
    ui_->id1007->setVisible(!useHostName);
    ui_->id1138->setVisible(useHostName);
    ui_->id1059->setBuddy(useHostName ? static_cast<QWidget*>(ui_->id1138) : ui_->id1007);
}

void CDlgSystem::OnToggleServerAddress()
{
    UpdateData(true);
    ShowServerField();
    UpdateData(false);
}

bool CDlgSystem::ValidateSystemInput()
{
    // Also when the host name is chosen: the address is kept as the fallback.
    if (ui_->id1007->GetAddress() == 0) {
        ShowErrorBox(LoadUiText("IDS_S_INPUT_SERVER_IP"));
        ui_->id1007->setFocus();
        return false;
    }
    if (userId_.isEmpty()) {
        ShowErrorBox(LoadUiText("IDS_S_INPUT_SERVER_USER"));
        ui_->id1008->setFocus();
        return false;
    }
    return true;
}

void CDlgSystem::OnApplySystem()
{
    // A field that does not read (an empty port) stops here: going on would
    // store the values read before and report success.
    if (!UpdateData(true) || !ValidateSystemInput())
        return;
    // Converted before anything is stored, so a text that cannot be stored changes nothing.
    const std::string serverIp = ToNarrow(ui_->id1007->AddressText());
    const std::string userId = ToNarrow(userId_);
    const std::string hostName = ToNarrow(hostName_);

    ClientSession& session = RequireClientSession();
    session.SetServerIp(serverIp);
    session.SetDefaultName(userId);
    session.SetServerDomain(hostName);
    session.SetServerPort(port_);
    session.SetWeekSet(ui_->id1092->currentIndex());
    session.Language = ui_->id1093->currentIndex();
    platform::UseQtTranslations(session.Language);
    session.SetServerChk(ui_->id1137->isChecked() ? 1 : 0);
    try {
        session.WriteConfig();
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionText(e));
        return;
    }
    ShowMessageBox(LoadUiText("IDS_S_UPDATE_SYSTEM_FILE"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                   MessageIcon::Information);
    if (modal_)
        CDialog::OnOK();
    else
        CloseModeless();
}

void CDlgSystem::OnCancel()
{
    if (modal_)
        EndDialog(IDCANCEL);
    else
        CloseModeless();
}
