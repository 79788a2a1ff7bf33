/*
 * Turns a snapshot into a plan of records and sends that plan request by request. The Plan
 * functions do the checks and throw ScheduleSaveRefusal before the question is asked; the Run
 * functions catch it, ask, and hand each request as a lambda to SaveRun. SaveRun's bool methods
 * return false once the save is over and have stored the outcome by then, so the caller must send
 * nothing more and return Outcome(). A failure midway leaves the earlier requests sent.
 */
#include "schedules/ScheduleSave.h"

#include "platform/interaction/MessageBoxService.h"
#include "protocol/CBaseController.h"
#include "schedules/ScheduleUsers.h"
#include "text/ExceptionMessage.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <algorithm>

namespace {

// Sub-departments are looked for below levels 0 to 2 only.
constexpr int kDeepestLevel = 3;

QString Caption()
{
    return LoadUiText("IDS_S_APP_WINDOW_TITLE");
}

// As [[noreturn]] tells the compiler, control never comes back, so callers use the tested value
// right after the call without an else.
[[noreturn]] void Refuse(const char* key)
{
    throw ScheduleSaveRefusal(LoadUiText(key));
}

// Only the first row without a savable code is reported, with a text made from that row.
void CheckCodes(const std::vector<ScheduleGridRow>& rows, const WorkCodeCatalogue& catalogue)
{
    if (const std::optional<std::size_t> row = FirstRowWithoutCode(rows, catalogue))
        throw ScheduleSaveRefusal(NoWorkCodeOnDayText(rows[*row]));
}

// One save as it runs: each request is sent unless the editor closes, and
// its failure ends the save with the closing notice and one box.
class SaveRun {
public:
    // The context is held by reference and must outlive the run. A null headline key makes a
    // failure's text stand without a headline.
    SaveRun(ScheduleSaveContext& context, const char* headlineKey)
        : context_(context), headlineKey_(headlineKey)
    {
    }

    bool Stopped() const { return context_.StopRequested(); }

    // Sends one request; `where` is its progress, shown once it succeeded
    // and named when it fails. False when the save is over.
    template <class Request> bool Send(const SaveProgress& where, Request&& request)
    {
        if (Stopped())
            return Over(SaveOutcome::Stopped);
        try {
            request();
        } catch (const std::exception& e) {
            return Fail(ExceptionMessage(e), &where);
        }
        // A request can block for a while, so the stop flag is tested again: an editor that closed
        // meanwhile gets no further progress.
        if (Stopped())
            return Over(SaveOutcome::Stopped);
        // Set only after success, so Current() names the last step that was done, not the one
        // being tried.
        progress_ = where;
        context_.ShowProgress(where);
        return true;
    }

    void Info(const QString& info)
    {
        if (Stopped())
            return;
        // Counter and percentage stay as they were: after day 3 of 3 the text changes while "3/3"
        // and 100 remain.
        progress_.info = info;
        context_.ShowProgress(progress_);
    }
    // Refers to the member itself. When passed to Send, the assignment there is a self-assignment
    // that changes nothing, and a failure is reported under the current text and counter.
    const SaveProgress& Current() const { return progress_; }

    // The question before the first request; No sends the closing notice.
    bool Ask(const QString& question)
    {
        if (Stopped())
            return Over(SaveOutcome::Stopped);
        const MessageAnswer answer =
            ShowMessageBox(question, Caption(), MessageIcon::Question, MessageButtons::YesNo);
        // The editor may close while the box is open; an answer given then no longer counts, not
        // even Yes.
        if (Stopped())
            return Over(SaveOutcome::Stopped);
        if (answer == MessageAnswer::Yes)
            return true;
        NotifyEnd();
        return Over(SaveOutcome::Declined);
    }

    // A check or request failed: the closing notice, then the failure's box.
    bool Fail(const QString& failure, const SaveProgress* where = nullptr)
    {
        if (Stopped())
            return Over(SaveOutcome::Stopped);
        NotifyEnd();
        // The closing notice is a request too and takes time, so the flag is tested once more
        // before the box.
        if (Stopped())
            return Over(SaveOutcome::Stopped);
        QString text = failure;
        // The parts are separated by blank lines: the headline if there is one, the failure, then
        // the place, built from values such as "Dept.0102" and "3/7". A failed check passes no
        // place, since no request was under way.
        if (headlineKey_)
            text = LoadUiText(headlineKey_) + QStringLiteral("\n\n") + failure;
        if (where)
            text += QStringLiteral("\n\n") +
                    FormatUiText(LoadUiText("IDS_S_SAVE_STOPPED_AT"), {where->info, where->counter});
        ShowErrorBox(text);
        return Over(SaveOutcome::Failed);
    }

    // Everything sent: the closing notice, and the completion box only when
    // the server took it.
    SaveOutcome Complete()
    {
        // Unlike the other steps, this one returns its outcome directly and does not store it; the
        // caller must use the return value, not Outcome().
        if (Stopped())
            return SaveOutcome::Stopped;
        try {
            // Here a failure of the notice decides the outcome, whereas NotifyEnd swallows it
            // because another failure or a No has already ended the save.
            CBaseController().NotifyWorkDataChange(1);
        } catch (const std::exception& e) {
            if (Stopped())
                return SaveOutcome::Stopped;
            ShowErrorBox(ExceptionMessage(e));
            return SaveOutcome::Failed;
        }
        if (Stopped())
            return SaveOutcome::Stopped;
        ShowMessageBox(LoadUiText("IDS_S_COMPLETE_SET_SCHEDULE"), Caption(), MessageIcon::Information);
        return SaveOutcome::Completed;
    }

    SaveOutcome Outcome() const { return outcome_; }

private:
    // The closing notice after a refusal; its own failure changes nothing.
    static void NotifyEnd()
    {
        try {
            CBaseController().NotifyWorkDataChange(1);
        } catch (const std::exception&) {
        }
    }
    // Returns false so that a step can store its outcome and report the end in one return
    // statement.
    bool Over(SaveOutcome outcome)
    {
        outcome_ = outcome;
        return false;
    }

    ScheduleSaveContext& context_;
    const char* headlineKey_;
    SaveProgress progress_;
    // Has a meaning only after a method returned false; until then it is just the initial value.
    SaveOutcome outcome_ = SaveOutcome::Completed;
};

// The division drops the fraction: 1 of 3 gives "1/3" and 33, 2 of 3 gives 66, 3 of 3 gives 100. A
// total of 0 gives 0 instead of dividing by zero.
SaveProgress Progress(const QString& info, int done, int total)
{
    return {info, QString::asprintf("%d/%d", done, total), total > 0 ? done * 100 / total : 0};
}

} // namespace

// The narrow text for what() can lose characters, so the full text is kept beside it; boxes should
// use Text().
ScheduleSaveRefusal::ScheduleSaveRefusal(const QString& text)
    : std::runtime_error(ToNarrowLossy(text)), text_(text)
{
}

int DepartmentDepth(const std::vector<kov_protocol::wkDepartment>& departments, std::string_view code)
{
    int level = -1;
    for (const kov_protocol::wkDepartment& department : departments)
        if (department.dept_code.view() == code)
            level = department.level;
    return level;
}

// The level decides whether children are looked for at all: at 3 or deeper the set is the code
// alone. Below that, the first pass already follows the tree down, because the index runs on into
// appended entries: with B under A and C under B, {A} grows to {A, B} and then {A, B, C}.
std::optional<std::vector<std::string>>
CollectSubDepartments(const std::vector<kov_protocol::wkDepartment>& departments, std::string_view code)
{
    int level = DepartmentDepth(departments, code);
    if (level < 0)
        return std::nullopt;
    std::vector<std::string> set{std::string(code)};
    for (; level < kDeepestLevel; ++level) {
        // Departments appended while walking are walked too.
        for (std::size_t i = 0; i < set.size(); ++i) {
            for (const kov_protocol::wkDepartment& department : departments) {
                // Read by index each time, since push_back may move the strings and would leave a
                // kept reference dangling.
                if (department.parent_code.view() != set[i])
                    continue;
                const std::string child = department.dept_code.str();
                // Keeps each code once and also ends the walk when parent codes form a circle, as
                // with a department that is its own parent.
                if (std::find(set.begin(), set.end(), child) == set.end())
                    set.push_back(child);
            }
        }
    }
    return set;
}

// The order of the checks decides which text appears when several would fail. The first one also
// guarantees that the plan has a first day to take startDay from.
DeptSavePlan PlanDeptScheduleSave(const DeptScheduleSnapshot& snapshot)
{
    if (snapshot.rows.empty())
        Refuse("IDS_S_SET_SCHEDULE");
    if (snapshot.deptCode.empty())
        Refuse("IDS_S_CHOOSE_DEPT");
    if (snapshot.checkedUsers.empty())
        Refuse("IDS_S_CHOOSE_USER");
    CheckCodes(snapshot.rows, snapshot.catalogue);

    DeptSavePlan plan;
    if (snapshot.includeSubDepartments) {
        std::optional<std::vector<std::string>> set =
            CollectSubDepartments(snapshot.departments, snapshot.deptCode);
        if (!set)
            Refuse("IDS_S_FAIL_BRING_DEPT_DEPTH");
        // The set begins with the chosen code, so front() is the saved department in both
        // branches.
        plan.departments = std::move(*set);
    } else {
        plan.departments = {snapshot.deptCode};
    }
    plan.days.reserve(snapshot.rows.size());
    // A record error becomes a refusal, so the caller has one exception type to catch for a failed
    // plan.
    try {
        for (const ScheduleGridRow& row : snapshot.rows)
            plan.days.push_back(MakeDeptScheduleRecord(plan.departments.front(), row, snapshot.catalogue));
    } catch (const ScheduleRecordError& e) {
        throw ScheduleSaveRefusal(ToWide(e.what()));
    }
    plan.startDay = plan.days.front().date.str();
    plan.users.reserve(snapshot.checkedUsers.size());
    for (int user : snapshot.checkedUsers)
        plan.users.emplace_back(user, UserDeptCode(snapshot.users, user));
    return plan;
}

UserSavePlan PlanUserScheduleSave(const UserScheduleSnapshot& snapshot)
{
    if (snapshot.rows.empty())
        Refuse("IDS_S_SET_SCHEDULE");
    // The chosen user and the selected row only permit the save; the users written are the checked
    // ones, whether or not the chosen one is among them.
    if (snapshot.currentUser < 0 || !snapshot.hasSelectedRow || snapshot.checkedUsers.empty())
        Refuse("IDS_S_CHOOSE_USER");
    CheckCodes(snapshot.rows, snapshot.catalogue);

    UserSavePlan plan;
    plan.days.reserve(snapshot.rows.size());
    try {
        for (const ScheduleGridRow& row : snapshot.rows)
            plan.days.push_back(MakeUserScheduleRecord(-1, row, snapshot.catalogue));
    } catch (const ScheduleRecordError& e) {
        throw ScheduleSaveRefusal(ToWide(e.what()));
    }
    plan.users = snapshot.checkedUsers;
    return plan;
}

SaveProgress DeptProgress(std::string_view deptCode, int done, int total)
{
    return Progress(QStringLiteral("Dept.") + ToWide(deptCode), done, total);
}

SaveProgress UserProgress(int userNumber, int done, int total)
{
    return Progress(QStringLiteral("User.%1").arg(userNumber), done, total);
}

// With 3 days, 2 departments and 4 checked users this sends 3 day requests, the final one, 1 for
// the second department and 4 for the users, then the closing notice.
SaveOutcome RunDeptScheduleSave(const DeptScheduleSnapshot& snapshot, ScheduleSaveContext& context)
{
    SaveRun run(context, "IDS_S_FAIL_SET_SCHEDULE");
    DeptSavePlan plan;
    try {
        plan = PlanDeptScheduleSave(snapshot);
    } catch (const ScheduleSaveRefusal& refusal) {
        run.Fail(refusal.Text());
        return run.Outcome();
    }
    if (!run.Ask(LoadUiText("IDS_Q_SET_USER_SCHEDULE")))
        return run.Outcome();

    const std::string& dept = plan.departments.front();
    const int days = static_cast<int>(plan.days.size());
    // Lives outside the loop because the final request reuses what the last round left in it. Each
    // round replaces the content, so a request carries one record.
    CBaseController::RecordList<kov_protocol::wkDeptSchedule> list;
    for (int r = 0; r < days; ++r) {
        list = {boost::make_shared<kov_protocol::wkDeptSchedule>(plan.days[r])};
        const SaveProgress where = DeptProgress(dept, r + 1, days);
        if (!run.Send(where, [&] { CBaseController().SaveDeptSchedules(list); }))
            return run.Outcome();
    }
    run.Info(QStringLiteral("Wait....."));
    // The final request carries the last day's record.
    if (!run.Send(run.Current(), [&] { CBaseController().SaveDeptSchedulesFinal(list); }))
        return run.Outcome();

    const int depts = static_cast<int>(plan.departments.size());
    // Starts at 1 because the day requests already covered the first department; with 3
    // departments the counter runs "2/3", "3/3".
    for (int k = 1; k < depts; ++k) {
        const SaveProgress where = DeptProgress(plan.departments[k], k + 1, depts);
        if (!run.Send(where, [&] {
                CBaseController().ApplyDeptScheduleToDept(plan.departments[k], plan.startDay, dept);
            }))
            return run.Outcome();
    }
    run.Info(QStringLiteral("Wait....."));

    const int users = static_cast<int>(plan.users.size());
    for (int j = 0; j < users; ++j) {
        const auto& user = plan.users[j];
        const SaveProgress where = UserProgress(user.first, j + 1, users);
        if (!run.Send(where,
                      [&] { CBaseController().ApplyScheduleToUser(user.first, plan.startDay, user.second); }))
            return run.Outcome();
    }
    return run.Complete();
}

// The counter and bar start again for each user: 2 users and 30 days make 60 requests and fill the
// bar twice.
SaveOutcome RunUserScheduleSave(const UserScheduleSnapshot& snapshot, ScheduleSaveContext& context)
{
    SaveRun run(context, nullptr);
    UserSavePlan plan;
    try {
        plan = PlanUserScheduleSave(snapshot);
    } catch (const ScheduleSaveRefusal& refusal) {
        run.Fail(refusal.Text());
        return run.Outcome();
    }
    if (!run.Ask(FormatUiText(LoadUiText("IDS_Q_SAVE_SCHEDULE"), {QStringLiteral(" ")})))
        return run.Outcome();

    const int days = static_cast<int>(plan.days.size());
    CBaseController::RecordList<kov_protocol::wkUserSchedule> list;
    for (int user : plan.users) {
        for (int r = 0; r < days; ++r) {
            // Each request gets its own copy, so the plan's records stay without a user and serve
            // the next one.
            auto record = boost::make_shared<kov_protocol::wkUserSchedule>(plan.days[r]);
            record->user_number = user;
            list = {record};
            if (!run.Send(UserProgress(user, r + 1, days),
                          [&] { CBaseController().SaveUserSchedules(list); }))
                return run.Outcome();
        }
    }
    return run.Complete();
}
