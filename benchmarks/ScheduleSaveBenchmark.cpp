// What pressing Save costs a department schedule editor on the UI thread
// and before the first request: the snapshot of a month's grid and 500
// checked users (read from the real widgets), and every request payload of
// the save (31 day records, the final one, the sub-departments' and the
// users' applications), built from it.
#include "platform/ui/CListCtrlEx.h"
#include "platform/ui/XListCtrl.h"
#include "protocol/ByteCodec.h"
#include "schedules/ScheduleDayGrid.h"
#include "schedules/ScheduleSave.h"
#include "schedules/ScheduleUserList.h"

#include <QApplication>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kUsers = 500;

kov_protocol::wkTimeCode Code(const std::string& code, const std::string& name, const std::string& kind)
{
    kov_protocol::wkTimeCode c;
    c.code = code;
    c.name = name;
    c.kind = kind;
    c.work_start = "0900";
    c.work_end = "1800";
    c.in_from = "-2300";
    c.in_to = "1000";
    c.out_from = "1700";
    c.out_to = "+0600";
    return c;
}

kov_protocol::wkDepartment Department(const std::string& code, int level, const std::string& parent)
{
    kov_protocol::wkDepartment d;
    d.dept_code = code;
    d.level = level;
    d.parent_code = parent;
    d.dept_name = "Department " + code;
    return d;
}

// The editor's widgets as a save finds them: a month in the grid, the
// department's 500 users listed and checked.
struct Editor {
    Editor() : catalogue(Catalogue()), days(ScheduleGridKind::Editor, catalogue), users(departments)
    {
        departments = {Department("D", 0, "")};
        for (int i = 0; i < 20; ++i)
            departments.push_back(Department("D" + std::to_string(i), 1 + i % 2, i % 2 ? "D" : "D0"));
        grid.resize(640, 400);
        days.SetUp(&grid);
        days.Fill(SavedScheduleRows(QDate(2024, 1, 1), QDate(2024, 1, 31), {}, catalogue, 0, false));
        users.SetUp(&list, &count);
        users.Fill([this] {
            std::vector<kov_protocol::wkUser> records;
            for (int n = 1; n <= kUsers; ++n) {
                kov_protocol::wkUser u;
                u.user_number = n;
                u.name = "User " + std::to_string(n);
                u.dept_code = n % 3 ? "D" : "D" + std::to_string(n % 20);
                u.retired = "N";
                records.push_back(u);
            }
            users.SetUserRecords(records);
            for (const auto& u : records)
                users.AddUser(u, true);
        });
    }
    static WorkCodeCatalogue Catalogue()
    {
        std::vector<kov_protocol::wkTimeCode> codes;
        for (int i = 0; i < 40; ++i)
            codes.push_back(Code("1000" + std::to_string(1000 + i), "Work " + std::to_string(i), "10"));
        return WorkCodeCatalogue(codes);
    }

    DeptScheduleSnapshot Snapshot() const
    {
        DeptScheduleSnapshot s;
        s.rows = days.Rows();
        s.deptCode = "D";
        s.includeSubDepartments = true;
        s.departments = departments;
        s.checkedUsers = users.CheckedUserNumbers();
        s.users = users.UserRecords();
        s.catalogue = catalogue;
        return s;
    }

    WorkCodeCatalogue catalogue;
    std::vector<kov_protocol::wkDepartment> departments;
    XListCtrl grid;
    CListCtrlEx list;
    QLabel count;
    ScheduleDayGrid days;
    ScheduleUserList users;
};

// The payloads as the request functions lay them out.
std::size_t Payloads(const DeptSavePlan& plan)
{
    std::size_t bytes = 0;
    std::vector<std::uint8_t> payload;
    for (const auto& day : plan.days) {
        payload.clear();
        wire::ByteWriter w(payload);
        day.Encode(w);
        bytes += payload.size();
    }
    for (std::size_t k = 1; k < plan.departments.size(); ++k) {
        payload.clear();
        wire::ByteWriter w(payload);
        w.Text(plan.departments[k], 8);
        w.Text(plan.startDay, 8);
        w.Text(plan.departments.front(), 8);
        w.Zeros(40);
        bytes += payload.size();
    }
    for (const auto& [number, dept] : plan.users) {
        payload.clear();
        wire::ByteWriter w(payload);
        w.Text(plan.startDay, 8);
        w.Text(dept, 8);
        w.I32BE(number);
        bytes += payload.size();
    }
    return bytes;
}

void BM_DepartmentSaveSnapshotAndPayloads(benchmark::State& state)
{
    Editor editor;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const DeptScheduleSnapshot snapshot = editor.Snapshot();
        const DeptSavePlan plan = PlanDeptScheduleSave(snapshot);
        bytes = Payloads(plan);
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["users"] = kUsers;
    state.counters["payload_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_DepartmentSaveSnapshotAndPayloads)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
