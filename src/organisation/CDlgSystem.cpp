/*
 * Edits the client's connection, week and language settings and stores them in the session and,
 * through WriteConfig, in the configuration. OnInitDialog copies the session into the controls.
 * OnApplySystem reads the fields, checks and converts them, stores them and writes; a stop at the
 * reading, the check or the writing keeps the dialog open. modal_ decides how it closes: by ending
 * the modal run or by CloseModeless.
 */
#include "organisation/CDlgSystem.h"

#include "organisation/CDlgSystemIds.h"
#include "organisation/SystemSettings.h"
#include "platform/interaction/MessageBoxService.h"
#include "platform/os/QtTranslations.h"
#include "platform/ui/CIPAddressCtrl.h"
#include "protocol/ClientSession.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include "ui_Template9.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace CDlgSystemIds;

CDlgSystem::CDlgSystem() : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template9>())
{
    ui_->setupUi(this);
    SetDigitsOnly(kPortEdit);
}

CDlgSystem::~CDlgSystem() = default;

int CDlgSystem::RunModal(QWidget* parent)
{
    CDlgSystem dlg;
    if (parent)
        dlg.setParent(parent, dlg.windowFlags() | Qt::Dialog);
    // Set before DoModal, because OnApplySystem and OnCancel look at modal_ to pick the way to
    // close.
    dlg.SetModal(1);
    return dlg.DoModal();
}

bool CDlgSystem::OnInitDialog()
{
    CenterWindow();
    const ClientSession& session = RequireClientSession();

    Control<QComboBox>(kLanguageCombo)->addItems({QStringLiteral("ENG"), QStringLiteral("KOR")});
    Control<QComboBox>(kLanguageCombo)->setCurrentIndex(ComboIndex(session.Language.load(), 2));
    Control<QComboBox>(kWeekCombo)->addItems({LoadUiText("IDS_S_SATSUN"), LoadUiText("IDS_S_FRISAT")});

    // An address that does not parse leaves the control as it was set up.
    if (const auto address = ParseIpv4(session.GetServerIp()))
        Control<CIPAddressCtrl>(kServerAddress)
            ->SetAddress((*address)[0], (*address)[1], (*address)[2], (*address)[3]);

    BindText(kUserIdEdit, &userId_);
    BindNumber(kPortEdit, &port_);
    BindText(kHostNameEdit, &hostName_);
    userId_ = ToWide(session.GetDefaultName());
    port_ = session.GetServerPort();
    hostName_ = ToWide(session.GetServerDomain());

    Control<QComboBox>(kWeekCombo)->setCurrentIndex(ComboIndex(session.GetWeekSet(), 2));
    Control<QCheckBox>(kUseHostNameCheck)->setChecked(session.GetServerChk() != 0);
    // Called by hand, since the command is bound only on the next line and setChecked above has
    // not run it.
    ShowServerField();
    OnCommand(kUseHostNameCheck, [this] { OnToggleServerAddress(); });

    Control<QCheckBox>(kUseHostNameCheck)->setText(QStringLiteral("DDNS service"));
    setWindowTitle(LoadUiText("IDS_S_MENU_5"));
    SetDlgItemTexts({{kServerGroup, "IDS_S_SERVER_SETUP"},
                     {kServerAddressLabel, "IDS_S_SERVER_IP"},
                     {kPortLabel, "IDS_S_PORT"},
                     {kUserIdLabel, "IDS_S_ USER_ID"},
                     {kWeekLabel, "IDS_S_LAST_DAY"},
                     {kLanguageLabel, "IDS_S_LANGUAGE"},
                     {IDOK, "IDS_S_APPLY"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    UpdateData(false);
    return true;
}

void CDlgSystem::ShowServerField()
{
    const bool useHostName = Control<QCheckBox>(kUseHostNameCheck)->isChecked();
    QWidget* address = GetDlgItem(kServerAddress);
    QWidget* hostName = GetDlgItem(kHostNameEdit);
    address->setVisible(!useHostName);
    hostName->setVisible(useHostName);
    // The label belongs to whichever of the two fields is visible, so its buddy moves with the
    // choice.
    Control<QLabel>(kServerAddressLabel)->setBuddy(useHostName ? hostName : address);
}

void CDlgSystem::OnToggleServerAddress()
{
    // Reads the fields before writing them back, so that text typed but not yet applied survives
    // the switch.
    UpdateData(true);
    ShowServerField();
    UpdateData(false);
}

bool CDlgSystem::ValidateSystemInput()
{
    // Also when the host name is chosen: the address is kept as the fallback.
    if (Control<CIPAddressCtrl>(kServerAddress)->GetAddress() == 0) {
        ShowErrorBox(LoadUiText("IDS_S_INPUT_SERVER_IP"));
        Control<CIPAddressCtrl>(kServerAddress)->setFocus();
        return false;
    }
    if (userId_.isEmpty()) {
        ShowErrorBox(LoadUiText("IDS_S_INPUT_SERVER_USER"));
        Control<QLineEdit>(kUserIdEdit)->setFocus();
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
    const std::string serverIp = ToNarrow(Control<CIPAddressCtrl>(kServerAddress)->AddressText());
    const std::string userId = ToNarrow(userId_);
    const std::string hostName = ToNarrow(hostName_);

    // WriteConfig takes no arguments and works from the session, so the setters have to come
    // first. Both combos are stored by position, for the language 0 for ENG and 1 for KOR.
    ClientSession& session = RequireClientSession();
    session.SetServerIp(serverIp);
    session.SetDefaultName(userId);
    session.SetServerDomain(hostName);
    session.SetServerPort(port_);
    session.SetWeekSet(Control<QComboBox>(kWeekCombo)->currentIndex());
    session.Language = Control<QComboBox>(kLanguageCombo)->currentIndex();
    platform::UseQtTranslations(session.Language.load());
    session.SetServerChk(Control<QCheckBox>(kUseHostNameCheck)->isChecked() ? 1 : 0);
    if (!Exchange([&] { session.WriteConfig(); }, {.busy = false}))
        return;
    ShowMessageBox(LoadUiText("IDS_S_UPDATE_SYSTEM_FILE"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                   MessageIcon::Information);
    // The base class is named because the dialog's own OnOK leads back here.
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
