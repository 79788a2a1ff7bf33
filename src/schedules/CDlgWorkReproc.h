#pragma once

#include "platform/ui/CDialog.h"

#include <QString>

#include <memory>

namespace Ui {
class Template197;
}

// Asks the server to work out the attendance results of a period again,
// for one user chosen with the user picker or for all users. Stays open
// for the next request. Modeless from the menu, close code 6032.
class CDlgWorkReproc : public CDialog {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6032;

    CDlgWorkReproc();
    ~CDlgWorkReproc() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnChooseUser();

    std::unique_ptr<Ui::Template197> ui_;
    int userNumber_ = 0; // 0: all users
    QString userName_;
};
