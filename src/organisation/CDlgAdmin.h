#pragma once

#include "organisation/ManagementList.h"
#include "platform/ui/CDialog.h"

#include <memory>

namespace Ui {
class Template178;
}

// The server's administrator accounts: lists them with their authority,
// saves one (the server adds a new ID and changes an existing one) and
// deletes the selected ones. Modeless from the menu, close code 3027.
class CDlgAdmin : public CDialog {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 3027;

    CDlgAdmin();
    ~CDlgAdmin() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing here
    void OnDestroy() override { ClearAdminForm(); }

private:
    void ClearAdminForm();
    void RefreshAdminList();
    void OnAdminSelected(int row);
    void OnSaveAdmin();
    void OnDeleteAdmin();

    std::unique_ptr<Ui::Template178> ui_;
    ManagementList list_;
    QString id_;
    QString password_;
    QString confirmation_;
};
