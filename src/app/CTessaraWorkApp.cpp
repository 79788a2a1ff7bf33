/*
 * Starts the program and holds what lives as long as it does. InitInstance first calls
 * RunStartSteps, which prepares the image library, takes the instance lock, creates the session
 * and runs the login, in that order; a lock held elsewhere or an unfinished login ends the start.
 * The main frame is built only after these steps.
 */
#include "app/CTessaraWorkApp.h"

#include "app/CDlgLoginAdmin.h"
#include "app/CMainFrame.h"
#include "platform/interaction/MessageBoxService.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/QtTranslations.h"
#include "platform/ui/UiWait.h"
#include "protocol/ClientSession.h"
#include "text/UiText.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {
CTessaraWorkApp* g_app = nullptr;
}

CTessaraWorkApp::CTessaraWorkApp(QString instanceName)
    : instanceName_(std::move(instanceName)), streamWait_(std::make_unique<UiWait>())
{
    g_app = this;
}

CTessaraWorkApp::~CTessaraWorkApp()
{
    try {
        // The frame goes first, so its dialogs are gone before the lock and the image library are
        // given up.
        frame_.reset();
        administratorId.reset();
        instance_.reset();
        // Balances FreeImage_Initialise, which has not run if InitInstance was never called.
        if (imageLibrary_)
            FreeImage_DeInitialise();
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionText(e));
    }
    if (g_app == this)
        g_app = nullptr;
}

CTessaraWorkApp* CTessaraWorkApp::Instance()
{
    return g_app;
}

int GetAdminAuthority()
{
    return g_app ? g_app->AdminAuthority : -1;
}

bool CTessaraWorkApp::InitInstance()
{
    try {
        if (!RunStartSteps())
            return false;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionText(e));
        return false;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("TessaraWorker"));
    // Built after the login because its constructor enables the commands by GetAdminAuthority,
    // which is -1 until then.
    frame_ = std::make_unique<CMainFrame>();
    frame_->showMaximized();
    return true;
}

bool CTessaraWorkApp::RunStartSteps()
{
    FreeImage_Initialise(FALSE);
    imageLibrary_ = true;

    // One copy per user: another administrator of a shared machine is not refused.
    instance_ = std::make_unique<platform::InstanceLock>(instanceName_);
    // Only this outcome stops the start. The lock object stays in a member, so it lasts until the
    // destructor.
    if (instance_->Result() == platform::InstanceLock::Outcome::HeldElsewhere) {
        ShowMessageBox(QStringLiteral("The TessaraWork program is already running."),
                       QStringLiteral("TessaraWork"), MessageIcon::Error);
        return false;
    }

    // config.conf is looked up in the current folder only.
    CreateClientSession(
        QFile::encodeName(QDir::current().filePath(QStringLiteral("config.conf"))).toStdString());
    // Needs the session just created, since the language is read from it.
    platform::UseQtTranslations(GetClientSession()->Language.load());

    CDlgLoginAdmin login;
    if (login.DoModal() != IDOK || !login.IsLoggedIn())
        return false;
    administratorId = std::make_unique<QString>(login.GetLoginId());
    AdminAuthority = login.Authority();
    return true;
}
