#pragma once

#include "protocol/records/wkDepartment.h"
#include "schedules/CDlgScheduleEditor.h"
#include "schedules/ScheduleUserList.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class Template158;
}

// The schedule of a department: pick a department (and whether its
// sub-departments count), see its users checked, load its saved schedule
// of a period into the day grid or fill the grid from a rotation, correct
// days, and save it for the department, its sub-departments and the checked
// users in the background. Modeless from the menu, close code 5025.
class CDlgWorkDepartSchedule : public CDlgScheduleEditor {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 5025;

    CDlgWorkDepartSchedule();
    ~CDlgWorkDepartSchedule() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing here
    void OnDestroy() override { users_.ClearUserList(); }

private:
    bool LoadDepartmentList();
    void OnChooseDepartment();
    void FillDepartmentUsers();
    void OnBuildScheduleGrid();
    void OnSave();

    std::unique_ptr<Ui::Template158> ui_;
    std::vector<kov_protocol::wkDepartment> departments_;
    ScheduleUserList users_;
    QString deptCode_;
    QString deptName_;
};
