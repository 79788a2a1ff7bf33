#pragma once

#include <QString>

#include <memory>

class CMainFrame;
class UiWait;
namespace platform {
class InstanceLock;
}

// The application object: prepares the process, refuses a second running
// copy, creates the session from config.conf in the current folder, runs the
// login and, after a successful one, keeps the administrator's ID and
// authority and shows the main frame. One exists while the program runs.
class CTessaraWorkApp {
public:
    // `instanceName`: the name of the single-instance lock in the user's runtime folder.
    explicit CTessaraWorkApp(QString instanceName = QStringLiteral("TessaraWork1"));
    ~CTessaraWorkApp();
    CTessaraWorkApp(const CTessaraWorkApp&) = delete;
    CTessaraWorkApp& operator=(const CTessaraWorkApp&) = delete;

    // True when the main frame is shown; false ends the program.
    bool InitInstance();

    CMainFrame* MainFrame() const { return frame_.get(); }

    static CTessaraWorkApp* Instance();

    // The ID typed in the login dialog; null before the login.
    std::unique_ptr<QString> administratorId;
    // -1 before the login, 0 read-only, 1 may change data.
    int AdminAuthority = -1;

private:
    bool RunStartSteps();

    QString instanceName_;
    // Windows repaint while a request waits, from the login on.
    std::unique_ptr<UiWait> streamWait_;
    std::unique_ptr<platform::InstanceLock> instance_;
    std::unique_ptr<CMainFrame> frame_;
    bool imageLibrary_ = false;
};

// The authority of the logged-in administrator, -1 without an application object.
int GetAdminAuthority();
