#pragma once

#include "organisation/ManagementList.h"
#include "platform/ui/CDialog.h"
#include "protocol/records/wkDepartment.h"
#include "protocol/records/wkUser.h"

#include <QString>

#include <memory>
#include <vector>

namespace Ui {
class Template147;
}

// The user picker: searches the server's users by name, department or one
// of the three classification columns (users without a department never
// show, users who have left only on request) and lets one be chosen.
//
//   CDlgSearchUser picker(this);
//   if (picker.DoModal() == IDOK)
//       use(picker.UserNumber, picker.GetUserName());
class CDlgSearchUser : public CDialog {
    Q_OBJECT
public:
    explicit CDlgSearchUser(QWidget* parent = nullptr);
    ~CDlgSearchUser() override;

    // The chosen user's number; -1 until one was chosen.
    int UserNumber = -1;
    // The chosen user's name; empty until one was chosen.
    QString GetUserName() const { return userName_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override { OnChooseUser(); }
    void OnDestroy() override { ClearUserRows(); }

private:
    void ResetUserPicker();
    void LoadPickerDepartments();
    void ClearUserRows();
    void FillUserSearchList();
    void OnRefreshUsers();
    void OnChooseUser();
    void OnUserDoubleClick();
    // The chosen row (the marked row when it is also selected); -1 for none.
    int ChosenRow() const;
    void TakeRow(int row);

    std::unique_ptr<Ui::Template147> ui_;
    ManagementList list_;
    QString searchText_;
    QString listLabel_;
    QString userName_;
    std::vector<kov_protocol::wkUser> users_;
    std::vector<kov_protocol::wkDepartment> departments_;
};
