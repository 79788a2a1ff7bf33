#pragma once

#include "platform/ui/CDialog.h"

#include <memory>

namespace Ui {
class Template177;
}

// The modal login: ID and password, the two-step password proof with the
// server, the ID remembered in config.conf, the administrator's authority.
// A failure leaves the dialog open with its fields.
class CDlgLoginAdmin final : public CDialog {
    Q_OBJECT
public:
    CDlgLoginAdmin();
    ~CDlgLoginAdmin() override;

    bool IsLoggedIn() const { return loggedIn_ != 0; }
    int Authority() const { return authority_; }
    QString GetLoginId() const { return loginId_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnServerSetup();

    std::unique_ptr<Ui::Template177> ui_;
    QString id_;
    QString password_;
    int authority_ = -1;
    int loggedIn_ = 0;
    QString loginId_;
    QString loginPassword_;
};
