#pragma once

#include "organisation/ManagementList.h"
#include "platform/ui/CDialog.h"
#include "protocol/records/wkDepartment.h"
#include "protocol/records/wkUser.h"

#include <memory>
#include <vector>

namespace Ui {
class Template145;
}
struct UserFormTexts;
class UserPhoto;

// Maintenance of the registered users: lists them (all, or those a search
// finds), loads the selected one into the form, sends it back with a
// changed remark, department or retired flag, and deletes the selected
// users. The other fields only show what was loaded. The loaded user's
// photo is shown, replaced or erased, and goes to the server with the
// update only when it was changed. Modeless from the menu, close code 3031.
class CDlgUserUpdate : public CDialog {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 3031;

    CDlgUserUpdate();
    ~CDlgUserUpdate() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override { FillUserList(); } // Enter searches
    void OnDestroy() override;

private:
    void LoadDepartmentList();
    void FillUserList();
    void ClearUserForm();
    void OnUserSelected(int row);
    void OnUpdateUser();
    void OnDeleteUser();
    void OnPickDepartment();
    UserFormTexts Form() const;
    void EnablePhotoCommands();

    std::unique_ptr<Ui::Template145> ui_;
    ManagementList list_;
    std::unique_ptr<UserPhoto> photo_; // the loaded user's, with what changed since
    std::vector<kov_protocol::wkUser> users_;
    std::vector<kov_protocol::wkDepartment> departments_;
    // The user number of the row loaded into the form; -1 when none since the last fill.
    int loadedUser_ = -1;

    QString searchText_;
    QString id_;
    QString name_;
    QString pin_;
    QString phone_;
    QString column1_;
    QString column2_;
    QString column3_;
    QString remark_;
    QString retiredText_;
    QString deptName_;
    QString deptCode_;
    QString countText_;
};
