#pragma once

#include "protocol/records/wkDepartment.h"
#include "protocol/records/wkDeptSchedule.h"
#include "protocol/records/wkUser.h"
#include "protocol/records/wkUserSchedule.h"
#include "schedules/ScheduleRecords.h"
#include "schedules/WorkCodeCatalogue.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The two schedule saves, without a widget. An editor takes a snapshot of
// what it shows when Save is pressed (on the UI thread); the save runs on
// its thread from that snapshot alone and reaches the editor only through
// its ScheduleSaveContext.

// The department set of a department: the department and every descendant
// (children of level-3 departments are not looked for), breadth first, each
// once, in the order of the department list. Nothing when the code is not
// in the list (its level is unknown).
std::optional<std::vector<std::string>>
CollectSubDepartments(const std::vector<kov_protocol::wkDepartment>& departments, std::string_view code);

// The level of the last department with this code; -1 when there is none.
int DepartmentDepth(const std::vector<kov_protocol::wkDepartment>& departments, std::string_view code);

// What a department save reads, copied when Save is pressed.
struct DeptScheduleSnapshot {
    std::vector<ScheduleGridRow> rows;
    std::string deptCode; // the chosen department; empty when none is chosen
    bool includeSubDepartments = false;
    std::vector<kov_protocol::wkDepartment> departments;
    std::vector<int> checkedUsers; // in list order
    std::vector<kov_protocol::wkUser> users;
    WorkCodeCatalogue catalogue;
};

// What a user save reads, copied when Save is pressed.
struct UserScheduleSnapshot {
    std::vector<ScheduleGridRow> rows;
    int currentUser = -1; // the user chosen in the list; -1 when none
    bool hasSelectedRow = false;
    std::vector<int> checkedUsers; // in list order
    WorkCodeCatalogue catalogue;
};

// A check of the snapshot that refuses the save, with its text.
class ScheduleSaveRefusal : public std::runtime_error {
public:
    explicit ScheduleSaveRefusal(const QString& text);
    const QString& Text() const { return text_; }

private:
    QString text_;
};

// The requests of a department save, in their order: one 20103 per day
// record, 20104 with the last one, 20045 for every department of the set
// after the first, 20057 for every checked user with its department code.
struct DeptSavePlan {
    std::vector<kov_protocol::wkDeptSchedule> days;
    std::string startDay;                           // the first day of the grid, "YYYYMMDD"
    std::vector<std::string> departments;           // the set; the saved department first
    std::vector<std::pair<int, std::string>> users; // user number, its department code
};

// Checks the snapshot (rows, a department, a checked user, a savable code on
// every row, the department set) and builds its requests. Throws
// ScheduleSaveRefusal.
DeptSavePlan PlanDeptScheduleSave(const DeptScheduleSnapshot& snapshot);

// The requests of a user save: for every checked user, one 20113 per day.
struct UserSavePlan {
    std::vector<kov_protocol::wkUserSchedule> days; // user number -1, set per user when sent
    std::vector<int> users;
};

// Checks the snapshot (rows, a chosen user, a savable code on every row) and
// builds its records. Throws ScheduleSaveRefusal.
UserSavePlan PlanUserScheduleSave(const UserScheduleSnapshot& snapshot);

// How a save shows where it is: the information text, the counter "i/n" and
// the bar's percentage. A "Wait....." step changes the information alone.
struct SaveProgress {
    QString info;
    QString counter;
    int percent = 0;
};

// What a running save sees of its editor. Every call may come from the
// save's thread; an implementation hands it to the UI thread.
class ScheduleSaveContext {
public:
    virtual ~ScheduleSaveContext() = default;
    // The editor closes: the save ends at once, sending and showing nothing more.
    virtual bool StopRequested() const = 0;
    virtual void ShowProgress(const SaveProgress& progress) = 0;
};

enum class SaveOutcome {
    Completed, // everything sent, the closing notice accepted, the completion box shown
    Declined,  // the question answered No
    Failed,    // a check or a request failed: its box was shown
    Stopped,   // the editor closed while it ran
};

// The department save: the question, the requests of the plan in order with
// their progress, the closing notice (20099 with 1) and the completion box.
// A refused check or request sends the closing notice (its failure ignored)
// and shows "IDS_S_FAIL_SET_SCHEDULE" with the failure's text and where the
// save stopped. A refused closing notice shows its failure in place of the
// completion box. The stop request is tested before every request and box.
SaveOutcome RunDeptScheduleSave(const DeptScheduleSnapshot& snapshot, ScheduleSaveContext& context);

// The user save, in the same way: "IDS_Q_SAVE_SCHEDULE", then user by user
// and day by day one 20113 with one record; a failure shows its text and
// where the save stopped.
SaveOutcome RunUserScheduleSave(const UserScheduleSnapshot& snapshot, ScheduleSaveContext& context);

// The progress text of a department or a user ("Dept.%s", "User.%d") and
// the counter ("%d/%d") with the bar at done * 100 / total.
SaveProgress DeptProgress(std::string_view deptCode, int done, int total);
SaveProgress UserProgress(int userNumber, int done, int total);
