/*
 * Lets a department's schedule be loaded, edited and saved together with a list of its users.
 * OnChooseDepartment drives the rest: it drops the old grid, reloads the departments, fills the
 * user list and then searches the saved schedule. deptCode_ is the state these steps share; it is
 * empty until a department has been picked, and both the user fill and the search refuse to run
 * without it. OnSave gathers the members and controls into a snapshot and leaves the thread to the
 * base class.
 */
#include "schedules/CDlgWorkDepartSchedule.h"

#include "organisation/CDlgSearchDcCode.h"
#include "platform/ui/CListCtrlEx.h"
#include "protocol/CBaseController.h"
#include "schedules/CDlgWorkDepartScheduleIds.h"
#include "schedules/ScheduleFills.h"
#include "schedules/ScheduleSave.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include "ui_Template158.h"

#include <QCheckBox>
#include <QLabel>

using namespace CDlgWorkDepartScheduleIds;

// The braces fill EditorControls by position. All but the last are plain ints, so two swapped IDs
// would still compile and the base class would address the wrong control.
CDlgWorkDepartSchedule::CDlgWorkDepartSchedule()
    : CDlgScheduleEditor(kCloseCode,
                         {kFirstDayPicker, kLastDayPicker, kBasicCodeCombo, kDayGrid, kRotationButton,
                          kSaveButton, kProgressBar, kProgressInfo, kProgressCounter, true}),
      ui_(std::make_unique<Ui::Template158>()), users_(departments_)
{
    ui_->setupUi(this);
}

CDlgWorkDepartSchedule::~CDlgWorkDepartSchedule() = default;

bool CDlgWorkDepartSchedule::OnInitDialog()
{
    CenterWindow();
    InitEditor();
    // The result is not needed here: the dialog opens without departments as well, and choosing
    // one loads the list again.
    LoadDepartmentList();
    users_.SetUp(Control<CListCtrlEx>(kUserList), Control<QLabel>(kUserCountLabel));

    BindText(kDeptNameEdit, &deptName_);
    OnCommand(kChooseDeptButton, [this] { OnChooseDepartment(); });
    // The check box changes which departments count, so the users are listed anew. With no
    // department chosen the click stays quiet; FillDepartmentUsers would show an error box.
    OnCommand(kIncludeSubCheck, [this] {
        if (!deptCode_.isEmpty())
            FillDepartmentUsers();
    });
    OnCommand(kCheckAllButton, [this] { users_.CheckAll(); });
    OnCommand(kUncheckAllButton, [this] { users_.UncheckAll(); });
    OnCommand(kInvertChecksButton, [this] { users_.InvertChecks(); });
    OnCommand(kSearchButton, [this] { OnBuildScheduleGrid(); });
    OnCommand(kSaveButton, [this] { OnSave(); });

    setWindowTitle(LoadUiText("IDS_S_MENU_16"));
    SetDlgItemTexts({{kDeptLabel, "IDS_S_DEPT"},
                     {kIncludeSubLabel, "IDS_S_SCHEDULE_INCLUDE_SUB"},
                     {kChooseDeptButton, "IDS_S_SH"},
                     {kCheckAllButton, "IDS_S_SELECT_ALL"},
                     {kUncheckAllButton, "IDS_S_SELECT_ALL_NOT"},
                     {kInvertChecksButton, "IDS_S_SELECT_REVERSE"},
                     {kBasicCodeLabel, "IDS_S_BASIC_WORK_CODE"},
                     {kPeriodLabel, "IDS_S_SETING_TIME"},
                     {kSearchButton, "IDS_S_SH"},
                     {kRotationButton, "IDS_S_SET_SCHEDULE_BUNDLE"},
                     {kSaveButton, "IDS_S_SAVE_SCHEDULE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    Control<QWidget>(kLastDayPicker)->setAccessibleName(LoadUiText("IDS_S_SETING_TIME"));
    Control<QWidget>(kDayGrid)->setAccessibleName(windowTitle());
    UpdateData(false);
    return true;
}

bool CDlgWorkDepartSchedule::LoadDepartmentList()
{
    CBaseController::RecordList<kov_protocol::wkDepartment> records;
    if (!Exchange([&] { return CBaseController().GetDepartmentList(records); }))
        return false;
    // Cleared only after the request has succeeded, so a failed reload keeps the previous list
    // usable.
    departments_.clear();
    for (const auto& record : records)
        if (record)
            departments_.push_back(*record);
    return true;
}

void CDlgWorkDepartSchedule::OnChooseDepartment()
{
    CDlgSearchDcCode picker(this);
    if (picker.DoModal() != IDOK)
        return; // the previous department and its grid stay
    // A grid built for one department is never saved for another.
    grid_.Clear();
    deptCode_ = picker.GetDeptCode();
    // The name is looked up in a freshly loaded list. If the code is not found there, the picker's
    // own name is shown instead.
    LoadDepartmentList();
    deptName_ = DeptNameByCode(departments_, ToNarrow(deptCode_));
    if (deptName_.isEmpty())
        deptName_ = picker.GetDeptName();
    UpdateData(false);
    FillDepartmentUsers();
    // Comes last because it may stop on a bad period or a missing basic code; the new department
    // and its users are in place by then.
    OnBuildScheduleGrid();
}

void CDlgWorkDepartSchedule::FillDepartmentUsers()
{
    // Emptied before any check, so each early return below leaves an empty list and not the users
    // of another department.
    users_.ClearUserList();
    if (deptCode_.isEmpty()) {
        ShowErrorBox(LoadUiText("IDS_S_CHOOSE_DEPT"));
        return;
    }
    const std::string code = ToNarrow(deptCode_);
    std::vector<std::string> set{code};
    if (Control<QCheckBox>(kIncludeSubCheck)->isChecked()) {
        std::optional<std::vector<std::string>> collected = CollectSubDepartments(departments_, code);
        if (!collected) {
            ShowErrorBox(LoadUiText("IDS_S_FAIL_BRING_DEPT_DEPTH"));
            ShowErrorBox(LoadUiText("IDS_S_FAIL_BRING_SUB_DEPT_CODE"));
            return;
        }
        // The collected codes replace the single code and are not added to it, so with the box
        // checked CollectSubDepartments alone decides which departments are listed.
        set = std::move(*collected);
    }
    Exchange([&] {
        users_.Fill([&] {
            CBaseController::RecordList<kov_protocol::wkUser> records;
            CBaseController().GetUserList(records);
            std::vector<kov_protocol::wkUser> users;
            for (const auto& record : records)
                if (record)
                    users.push_back(*record);
            // The complete list is stored, not just the users shown: OnSave later passes these
            // records on in the snapshot next to the checked numbers.
            users_.SetUserRecords(users);
            // The outer loop runs over departments, so users are grouped by department and keep
            // the server's order within it. With the set {10, 20} and users A in 20, B in 10 and C
            // in 20, the list reads B, A, C. The value true adds them checked.
            for (const std::string& dept : set)
                for (const kov_protocol::wkUser& user : users)
                    if (user.dept_code.view() == dept)
                        users_.AddUser(user, true);
        });
    });
}

void CDlgWorkDepartSchedule::OnBuildScheduleGrid()
{
    if (deptCode_.isEmpty()) {
        ShowErrorBox(LoadUiText("IDS_S_CHOOSE_DEPT"));
        return;
    }
    const std::optional<std::pair<QDate, QDate>> period = TakePeriod();
    if (!period)
        return;
    const std::optional<int> basic = TakeBasicCode();
    if (!basic)
        return;
    const std::string code = ToNarrow(deptCode_);
    // The server gets days as eight digits without separators, with zeros filled in: 5 March 2024
    // is sent as "20240305".
    const std::string first = period->first.toString(QStringLiteral("yyyyMMdd")).toStdString();
    const std::string last = period->second.toString(QStringLiteral("yyyyMMdd")).toStdString();
    CBaseController::RecordList<kov_protocol::wkDeptSchedule> records;
    // A load that fails leaves the grid as it was.
    if (!Exchange([&] { return CBaseController().GetDeptSchedules(first, last, code, records); }))
        return;
    // The department's grid is read-only in its codes: days change by their names.
    FillSearchRows(*period, SavedCodesByDay(records), *basic, false);
}

void CDlgWorkDepartSchedule::OnSave()
{
    DeptScheduleSnapshot snapshot;
    snapshot.rows = GridRows();
    // A code that cannot be converted goes into the snapshot as an empty text; no message is shown
    // at this point.
    const std::optional<std::string> code = TryToNarrow(deptCode_);
    snapshot.deptCode = code.value_or(std::string());
    snapshot.includeSubDepartments = Control<QCheckBox>(kIncludeSubCheck)->isChecked();
    snapshot.departments = departments_;
    snapshot.checkedUsers = users_.CheckedUserNumbers();
    snapshot.users = users_.UserRecords();
    snapshot.catalogue = catalogue_;
    // The work captures the snapshot and not the dialog. Anything more that the save should read
    // belongs in the snapshot, because the thread must not touch controls or members the user can
    // change meanwhile.
    StartSave([snapshot = std::move(snapshot)](ScheduleSaveContext& context) {
        RunDeptScheduleSave(snapshot, context);
    });
}
