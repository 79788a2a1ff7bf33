#pragma once

#include "platform/ui/CDialog.h"

#include <memory>

namespace Ui {
class Template9;
}

// The client's own settings: where the server is (an IPv4 address, or a
// host name with "DDNS service"), its port, the remembered login ID, the
// week setting and the UI language, written into the session and
// config.conf. Modeless from the main frame's menu (close code 3025), modal
// from the login dialog (RunModal).
class CDlgSystem : public CDialog {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 3025;

    CDlgSystem();
    ~CDlgSystem() override;
    void SetModal(int modal) { modal_ = modal; }

    // The login's road: a modal run; IDOK after a successful apply, IDCANCEL otherwise.
    static int RunModal(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override { OnApplySystem(); }
    void OnCancel() override;

private:
    void OnApplySystem();
    void OnToggleServerAddress();
    bool ValidateSystemInput();
    void ShowServerField();

    std::unique_ptr<Ui::Template9> ui_;
    QString userId_;
    int port_ = 0;
    QString hostName_;
    int modal_ = 0;
};
