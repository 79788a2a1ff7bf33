#pragma once

#include "protocol/records/wkDepartment.h"
#include "schedules/CDlgScheduleEditor.h"
#include "schedules/ScheduleUserList.h"

#include <memory>
#include <vector>

namespace Ui {
class Template160;
}

// The schedules of single users: search users, choose one to see the last
// day it has a schedule for and to load its schedule of a period into the
// day grid (or fill the grid from a rotation), correct days, and save the
// grid for every checked user in the background. Modeless from the menu,
// close code 5026.
class CDlgWorkUserSchedule : public CDlgScheduleEditor {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 5026;

    CDlgWorkUserSchedule();
    ~CDlgWorkUserSchedule() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing here
    void OnDestroy() override { users_.ClearUserList(); }

private:
    void FillUserSearchList();
    void OnUserSelected(int row);
    void ShowLastScheduleDate();
    void FillScheduleGrid();
    void OnSave();

    std::unique_ptr<Ui::Template160> ui_;
    std::vector<kov_protocol::wkDepartment> departments_;
    ScheduleUserList users_;
    QString searchText_;
    int currentUser_ = -1;
    QString currentName_;
};
