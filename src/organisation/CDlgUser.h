#pragma once

#include "organisation/ManagementList.h"
#include "platform/ui/CDialog.h"
#include "protocol/records/wkDepartment.h"
#include "protocol/records/wkGroup.h"
#include "protocol/records/wkUser.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class Template144;
}
class QTreeWidgetItem;

// Registration of users for attendance: the users the server does not yet
// count as registered (left, filtered by a user group, with check boxes)
// and the department tree with the registered users under each department
// (right). ">>" registers every ticked user into the selected department.
// Modeless from the menu, close code 3030.
class CDlgUser : public CDialog {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 3030;

    CDlgUser();
    ~CDlgUser() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override { FillUserList(); } // Enter searches
    void OnDestroy() override;

private:
    void LoadGroupList();
    void FillUserList();
    void FillDepartmentTree();
    void RefreshAll();
    void OnRegisterUsers();
    void OnReadExcel();
    void SetTicks(int mode); // 1 all, 0 none, -1 inverted
    // The department code of the selected tree item; empty for the root,
    // a count or user item, or no selection.
    std::string SelectedDeptCode() const;
    void SelectDepartment(const std::string& code);

    std::unique_ptr<Ui::Template144> ui_;
    ManagementList list_;
    std::vector<kov_protocol::wkGroup> groups_;
    std::vector<kov_protocol::wkUser> users_;
    std::vector<kov_protocol::wkDepartment> departments_;
    QString countText_;
};
