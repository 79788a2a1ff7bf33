#pragma once

#include "organisation/DepartmentTree.h"
#include "platform/ui/CDialog.h"

#include <QString>

#include <memory>

namespace Ui {
class Template146;
}

// The department picker: a modal tree of the server's departments under a
// top item "Department", which holds them all and cannot be chosen.
//
//   CDlgSearchDcCode picker(this);
//   if (picker.DoModal() == IDOK)
//       use(picker.GetDeptCode(), picker.GetDeptName());
class CDlgSearchDcCode : public CDialog {
    Q_OBJECT
public:
    explicit CDlgSearchDcCode(QWidget* parent = nullptr);
    ~CDlgSearchDcCode() override;

    // The chosen department's code and name; empty until one was chosen and after Close.
    QString GetDeptCode() const { return deptCode_; }
    QString GetDeptName() const { return deptName_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override { OnChooseDepartment(); }
    void OnCancel() override;
    void OnDestroy() override;

private:
    void FillDepartmentPicker();
    void OnChooseDepartment();

    std::unique_ptr<Ui::Template146> ui_;
    QString deptCode_;
    QString deptName_;
    DepartmentTree tree_;
};
