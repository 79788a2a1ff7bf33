#include "peer/Store.h"

#include "peer/TestServer.h"

#include <algorithm>
#include <set>

using namespace kov_protocol;

namespace peer {

namespace {

using Payload = std::span<const std::uint8_t>;

constexpr std::uint32_t kOk = 0;
constexpr std::uint32_t kNotFound = 2;
constexpr std::uint32_t kDuplicate = 7;

template <class T> std::vector<T> Many(Payload p)
{
    if (p.size() % T::kSize != 0)
        throw wire::WireFormatError("not a whole number of records");
    std::vector<T> out;
    for (std::size_t at = 0; at < p.size(); at += T::kSize)
        out.push_back(DecodeRecord<T>(p.subspan(at, T::kSize)));
    return out;
}

// A payload of fixed fields, read to its very end.
class Fields {
public:
    Fields(Payload p, std::size_t size) : reader_(p)
    {
        if (p.size() != size)
            throw wire::WireFormatError("a payload of another size");
    }
    std::string Text(std::size_t width) { return reader_.Text(width); }
    std::int32_t Int() { return reader_.I32BE(); }
    void Skip(std::size_t n) { reader_.Skip(n); }
    std::span<const std::uint8_t> Rest() { return reader_.Raw(reader_.Remaining()); }

private:
    wire::ByteReader reader_;
};

std::int32_t Int32(Payload p)
{
    return Fields(p, 4).Int();
}

// The record of a map entry, or the record itself.
template <class Entry> const auto& RecordOf(const Entry& entry)
{
    if constexpr (requires { entry.second; })
        return entry.second;
    else
        return entry;
}

// The records of a map or vector that `keep` (given the map entry or the
// record) keeps, in order, as a list answer.
template <class Range, class Keep> PeerAnswer ListIf(const Range& range, Keep keep)
{
    std::vector<std::uint8_t> out;
    for (const auto& entry : range)
        if (keep(entry))
            AppendRecord(out, RecordOf(entry));
    return PeerAnswer::Payload(std::move(out));
}

template <class Range> PeerAnswer List(const Range& range)
{
    return ListIf(range, [](const auto&) { return true; });
}

PeerAnswer Code(std::uint32_t code)
{
    return PeerAnswer::Code(code);
}

bool Within(std::string_view value, std::string_view from, std::string_view to)
{
    return value >= from && value <= to;
}

// SQL LIKE on bytes: '%' any run, '_' any one byte.
bool Like(std::string_view text, std::string_view pattern)
{
    std::size_t t = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '_' || pattern[p] == text[t])) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '%') {
            star = p++;
            mark = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '%')
        ++p;
    return p == pattern.size();
}

} // namespace

Store::Store() : environments_(1) {}

void Store::Register(TestServer& server)
{
    static const std::pair<std::uint32_t, Handler> handlers[] = {
        {20011, &Store::OnGetEnvironment},      {20012, &Store::OnSetEnvironment},
        {20019, &Store::OnGetGroupList},        {20031, &Store::OnGetDeviceList},
        {20032, &Store::OnSetDevice},           {20042, &Store::OnSaveDepartment},
        {20043, &Store::OnDeleteDepartment},    {20044, &Store::OnGetDepartmentList},
        {20021, &Store::OnGetAdministrator},    {20022, &Store::OnSaveAdministrator},
        {20024, &Store::OnDeleteAdministrator}, {20025, &Store::OnGetAdministratorList},
        {20018, &Store::OnGetGroupUsers},       {20052, &Store::OnUpdateUser},
        {20053, &Store::OnDeleteUser},          {20054, &Store::OnGetUserList},
        {20055, &Store::OnRegisterUser},        {20056, &Store::OnSearchUsers},
        {20058, &Store::OnGetUserPicture},      {20059, &Store::OnEnrollUserPicture},
        {20060, &Store::OnCheckUserNumber},     {1073, &Store::OnGetUserColumnValues},
        {20131, &Store::OnSaveUserBatch},       {20061, &Store::OnGetTimeCodeList},
        {20062, &Store::OnInsertTimeCode},      {20063, &Store::OnUpdateTimeCode},
        {20064, &Store::OnDeleteTimeCode},      {20045, &Store::OnApplyDeptScheduleToDept},
        {20057, &Store::OnApplyScheduleToUser}, {20099, &Store::OnNotifyWorkDataChange},
        {20103, &Store::OnSaveDeptSchedules},   {20104, &Store::OnSaveDeptSchedules},
        {20105, &Store::OnGetDeptSchedules},    {20112, &Store::OnReprocessAttendance},
        {20113, &Store::OnSaveUserSchedules},   {20115, &Store::OnGetUserSchedules},
        {20121, &Store::OnGetWorkLogs},         {20122, &Store::OnGetWorkResults},
        {20123, &Store::OnGetUserWorkResults},  {20125, &Store::OnSaveWorkResult},
        {20126, &Store::OnGetOutInList},        {20127, &Store::OnSaveOutIn},
    };
    for (const auto& entry : handlers) {
        // Copied out of the pair: clang 14 cannot capture a structured binding.
        const Handler handler = entry.second;
        server.Handle(entry.first, [this, handler](const ReceivedRequest& request) {
            std::lock_guard lock(mutex_);
            try {
                return (this->*handler)(request.payload);
            } catch (const wire::WireFormatError&) {
                return Code(kBadRequest);
            }
        });
    }
}

// ---- seeding and reading back ----

void Store::SetEnvironment(const wkEnvironment& record)
{
    std::lock_guard lock(mutex_);
    environments_ = {record};
}

void Store::AddDevice(const wkDevice& record)
{
    std::lock_guard lock(mutex_);
    devices_[record.terminal_id.str()] = record;
}

void Store::AddDepartment(const wkDepartment& record)
{
    std::lock_guard lock(mutex_);
    departments_[record.dept_code.str()] = record;
}

void Store::AddGroup(const wkGroup& record, const std::vector<int>& memberNumbers)
{
    std::lock_guard lock(mutex_);
    groups_[record.group_id] = record;
    groupMembers_[record.group_id] = memberNumbers;
}

void Store::AddAdministrator(const std::string& adminId, const std::string& password, int authority)
{
    std::lock_guard lock(mutex_);
    Administrator a;
    a.record.admin_id = adminId;
    a.record.authority = authority;
    a.password = password;
    administrators_[adminId] = a;
}

void Store::AddUser(const wkUser& record)
{
    std::lock_guard lock(mutex_);
    users_[record.user_number] = record;
}

void Store::SetPicture(int userNumber, std::vector<std::uint8_t> bytes)
{
    std::lock_guard lock(mutex_);
    pictures_[userNumber] = std::move(bytes);
}

void Store::AddTimeCode(const wkTimeCode& record)
{
    std::lock_guard lock(mutex_);
    timeCodes_[record.code.str()] = record;
}

void Store::AddDeptSchedule(const wkDeptSchedule& record)
{
    std::lock_guard lock(mutex_);
    deptSchedules_[{record.dept_code.str(), record.date.str()}] = record;
}

void Store::AddUserSchedule(const wkUserSchedule& record)
{
    std::lock_guard lock(mutex_);
    UpsertUserSchedule(record);
}

void Store::AddDayResult(const workResultUowt& record)
{
    std::lock_guard lock(mutex_);
    dayResults_[{record.user_number, record.day.str()}] = record;
}

void Store::AddWorkLog(const workLog& record)
{
    std::lock_guard lock(mutex_);
    workLogs_.push_back(record);
}

void Store::AddOutIn(const workOutIn& record)
{
    std::lock_guard lock(mutex_);
    outIns_.push_back(record);
}

namespace {

template <class Map> auto Values(const Map& map)
{
    std::vector<typename Map::mapped_type> out;
    for (const auto& entry : map)
        out.push_back(entry.second);
    return out;
}

} // namespace

std::vector<wkEnvironment> Store::Environments() const
{
    std::lock_guard lock(mutex_);
    return environments_;
}

std::vector<wkDevice> Store::Devices() const
{
    std::lock_guard lock(mutex_);
    return Values(devices_);
}

std::vector<wkDepartment> Store::Departments() const
{
    std::lock_guard lock(mutex_);
    return Values(departments_);
}

std::vector<Store::Administrator> Store::Administrators() const
{
    std::lock_guard lock(mutex_);
    return Values(administrators_);
}

std::vector<wkUser> Store::Users() const
{
    std::lock_guard lock(mutex_);
    return Values(users_);
}

std::optional<std::vector<std::uint8_t>> Store::Picture(int userNumber) const
{
    std::lock_guard lock(mutex_);
    const auto it = pictures_.find(userNumber);
    if (it == pictures_.end())
        return std::nullopt;
    return it->second;
}

std::vector<wkTimeCode> Store::TimeCodes() const
{
    std::lock_guard lock(mutex_);
    return Values(timeCodes_);
}

std::vector<wkDeptSchedule> Store::DeptSchedules() const
{
    std::lock_guard lock(mutex_);
    return Values(deptSchedules_);
}

std::vector<wkUserSchedule> Store::UserSchedules() const
{
    std::lock_guard lock(mutex_);
    return Values(userSchedules_);
}

std::vector<workResultUowt> Store::DayResults() const
{
    std::lock_guard lock(mutex_);
    return Values(dayResults_);
}

std::vector<workOutIn> Store::OutIns() const
{
    std::lock_guard lock(mutex_);
    return outIns_;
}

std::vector<std::int32_t> Store::WorkDataNotices() const
{
    std::lock_guard lock(mutex_);
    return workDataNotices_;
}

std::vector<WorkQuery> Store::Reprocessings() const
{
    std::lock_guard lock(mutex_);
    return reprocessings_;
}

void Store::UpsertUserSchedule(const wkUserSchedule& record)
{
    userSchedules_[{record.user_number, record.day.str()}] = record;
}

// ---- options, terminals, groups, departments ----

PeerAnswer Store::OnGetEnvironment(Payload)
{
    return List(environments_);
}

PeerAnswer Store::OnSetEnvironment(Payload p)
{
    environments_ = {DecodeRecord<wkEnvironment>(p)};
    return Code(kOk);
}

PeerAnswer Store::OnGetGroupList(Payload)
{
    return List(groups_);
}

PeerAnswer Store::OnGetDeviceList(Payload)
{
    return List(devices_);
}

PeerAnswer Store::OnSetDevice(Payload p)
{
    const auto device = DecodeRecord<wkDevice>(p);
    const auto it = devices_.find(device.terminal_id.str());
    if (it == devices_.end())
        return Code(kNotFound);
    it->second = device;
    return Code(kOk);
}

PeerAnswer Store::OnSaveDepartment(Payload p)
{
    // One command adds and renames: a code that exists elsewhere in the tree is a duplicate.
    const auto dept = DecodeRecord<wkDepartment>(p);
    const auto it = departments_.find(dept.dept_code.str());
    if (it != departments_.end() &&
        (it->second.level != dept.level || it->second.parent_code != dept.parent_code))
        return Code(kDuplicate);
    departments_[dept.dept_code.str()] = dept;
    return Code(kOk);
}

PeerAnswer Store::OnDeleteDepartment(Payload p)
{
    return Code(departments_.erase(Fields(p, 10).Text(10)) ? kOk : kNotFound);
}

PeerAnswer Store::OnGetDepartmentList(Payload)
{
    return List(departments_);
}

// ---- administrators ----

PeerAnswer Store::OnGetAdministrator(Payload p)
{
    const auto it = administrators_.find(Fields(p, 20).Text(20));
    if (it == administrators_.end())
        return Code(kNotFound);
    return PeerAnswer::Payload(EncodeRecord(it->second.record));
}

PeerAnswer Store::OnSaveAdministrator(Payload p)
{
    Fields f(p, 44);
    Administrator a;
    a.record.admin_id = f.Text(20);
    a.password = f.Text(20);
    a.record.authority = f.Int();
    administrators_[a.record.admin_id.str()] = a;
    return Code(kOk);
}

PeerAnswer Store::OnDeleteAdministrator(Payload p)
{
    return Code(administrators_.erase(Fields(p, 20).Text(20)) ? kOk : kNotFound);
}

PeerAnswer Store::OnGetAdministratorList(Payload)
{
    std::vector<wkManager> records;
    for (const auto& [id, a] : administrators_)
        records.push_back(a.record);
    return List(records);
}

// ---- users ----

PeerAnswer Store::OnGetGroupUsers(Payload p)
{
    std::vector<wkUser> records;
    if (const auto it = groupMembers_.find(Int32(p)); it != groupMembers_.end())
        for (const int number : it->second)
            if (const auto u = users_.find(number); u != users_.end())
                records.push_back(u->second);
    return List(records);
}

PeerAnswer Store::OnUpdateUser(Payload p)
{
    auto user = DecodeRecord<wkUser>(p);
    const auto it = users_.find(user.user_number);
    if (it == users_.end())
        return Code(kNotFound);
    user.mark_number = it->second.mark_number; // the server's own field
    it->second = user;
    return Code(kOk);
}

PeerAnswer Store::OnDeleteUser(Payload p)
{
    const int number = Int32(p);
    pictures_.erase(number);
    return Code(users_.erase(number) ? kOk : kNotFound);
}

PeerAnswer Store::OnGetUserList(Payload)
{
    return List(users_);
}

PeerAnswer Store::OnRegisterUser(Payload p)
{
    // Places a known user into a department; the rest of the user stays.
    const auto user = DecodeRecord<wkUser>(p);
    const auto it = users_.find(user.user_number);
    if (it == users_.end())
        return Code(kNotFound);
    it->second.dept_code = user.dept_code.view();
    it->second.retired = user.retired.view();
    return Code(kOk);
}

PeerAnswer Store::OnSearchUsers(Payload p)
{
    Fields f(p, 69);
    const std::string scope = f.Text(1);
    const std::string pattern = f.Text(64);
    const int field = f.Int();
    std::vector<wkUser> records;
    for (const auto& [number, u] : users_) {
        if (scope != "A" && u.retired == "Y")
            continue;
        bool match = false;
        switch (field) {
        case 0:
            match = Like(u.name.view(), pattern);
            break;
        case 1: {
            const auto dept = departments_.find(u.dept_code.str());
            match = Like(u.dept_code.view(), pattern) ||
                    (dept != departments_.end() && Like(dept->second.dept_name.view(), pattern));
            break;
        }
        case 2:
            match = Like(u.column_1.view(), pattern);
            break;
        case 3:
            match = Like(u.column_2.view(), pattern);
            break;
        case 4:
            match = Like(u.column_3.view(), pattern);
            break;
        default:
            return Code(kBadRequest);
        }
        if (match)
            records.push_back(u);
    }
    return List(records);
}

PeerAnswer Store::OnGetUserPicture(Payload p)
{
    const auto it = pictures_.find(Int32(p));
    if (it == pictures_.end())
        return Code(kNotFound);
    return PeerAnswer::Payload(it->second);
}

PeerAnswer Store::OnEnrollUserPicture(Payload p)
{
    if (p.size() < 4)
        return Code(kBadRequest);
    const int number = Int32(p.first(4));
    if (!users_.count(number))
        return Code(kNotFound);
    if (p.size() == 4)
        pictures_.erase(number);
    else
        pictures_[number].assign(p.begin() + 4, p.end());
    return Code(kOk);
}

PeerAnswer Store::OnCheckUserNumber(Payload p)
{
    // Confirmed: the user is known and placed in a department.
    const auto it = users_.find(Int32(p));
    return Code(it != users_.end() && !it->second.dept_code.empty() ? kOk : kNotFound);
}

PeerAnswer Store::OnGetUserColumnValues(Payload p)
{
    const int column = Int32(p);
    if (column < 1 || column > 3)
        return Code(kBadRequest);
    std::set<std::string> values;
    for (const auto& [number, u] : users_) {
        const auto& field = column == 1 ? u.column_1 : column == 2 ? u.column_2 : u.column_3;
        if (!field.empty())
            values.insert(field.str());
    }
    std::vector<std::uint8_t> out;
    wire::ByteWriter w(out);
    for (const auto& v : values)
        w.Text(v.substr(0, 50), 50);
    return PeerAnswer::Payload(std::move(out));
}

PeerAnswer Store::OnSaveUserBatch(Payload p)
{
    // New users are added; a known one gets the name of the batch and keeps the rest.
    for (const auto& user : Many<wkUser>(p)) {
        const auto it = users_.find(user.user_number);
        if (it == users_.end())
            users_[user.user_number] = user;
        else
            it->second.name = user.name.view();
    }
    return Code(kOk);
}

// ---- time codes ----

PeerAnswer Store::OnGetTimeCodeList(Payload)
{
    return List(timeCodes_);
}

PeerAnswer Store::OnInsertTimeCode(Payload p)
{
    const auto code = DecodeRecord<wkTimeCode>(p);
    return Code(timeCodes_.emplace(code.code.str(), code).second ? kOk : kDuplicate);
}

PeerAnswer Store::OnUpdateTimeCode(Payload p)
{
    const auto code = DecodeRecord<wkTimeCode>(p);
    const auto it = timeCodes_.find(code.code.str());
    if (it == timeCodes_.end())
        return Code(kNotFound);
    it->second = code;
    return Code(kOk);
}

PeerAnswer Store::OnDeleteTimeCode(Payload p)
{
    return Code(timeCodes_.erase(Fields(p, 8).Text(8)) ? kOk : kNotFound);
}

// ---- schedules ----

PeerAnswer Store::OnApplyDeptScheduleToDept(Payload p)
{
    Fields f(p, 64);
    const std::string target = f.Text(8);
    const std::string start = f.Text(8);
    const std::string source = f.Text(8);
    std::vector<wkDeptSchedule> copies;
    for (const auto& [key, s] : deptSchedules_)
        if (key.first == source && key.second >= start)
            copies.push_back(s);
    for (auto& s : copies) {
        s.dept_code = target;
        deptSchedules_[{target, s.date.str()}] = s;
    }
    return Code(kOk);
}

PeerAnswer Store::OnApplyScheduleToUser(Payload p)
{
    Fields f(p, 20);
    const std::string start = f.Text(8);
    const std::string dept = f.Text(8);
    const int number = f.Int();
    if (!users_.count(number))
        return Code(kNotFound);
    for (const auto& [key, s] : deptSchedules_) {
        if (key.first != dept || key.second < start)
            continue;
        wkUserSchedule u;
        u.day = s.date.view();
        u.user_number = number;
        u.work_code = s.work_code.view();
        u.work_start = s.work_start.view();
        u.work_end = s.work_end.view();
        u.in_from = s.in_from.view();
        u.in_to = s.in_to.view();
        u.out_from = s.out_from.view();
        u.out_to = s.out_to.view();
        UpsertUserSchedule(u);
    }
    return Code(kOk);
}

PeerAnswer Store::OnNotifyWorkDataChange(Payload p)
{
    workDataNotices_.push_back(Int32(p));
    return Code(kOk);
}

PeerAnswer Store::OnSaveDeptSchedules(Payload p)
{
    for (const auto& s : Many<wkDeptSchedule>(p))
        deptSchedules_[{s.dept_code.str(), s.date.str()}] = s;
    return Code(kOk);
}

PeerAnswer Store::OnGetDeptSchedules(Payload p)
{
    Fields f(p, 64);
    const std::string from = f.Text(8);
    const std::string to = f.Text(8);
    const std::string dept = f.Text(8);
    return ListIf(deptSchedules_,
                  [&](const auto& e) { return e.first.first == dept && Within(e.first.second, from, to); });
}

PeerAnswer Store::OnReprocessAttendance(Payload p)
{
    reprocessings_.push_back(DecodeRecord<WorkQuery>(p));
    return Code(kOk);
}

PeerAnswer Store::OnSaveUserSchedules(Payload p)
{
    for (const auto& s : Many<wkUserSchedule>(p))
        UpsertUserSchedule(s);
    return Code(kOk);
}

PeerAnswer Store::OnGetUserSchedules(Payload p)
{
    Fields f(p, 64);
    const std::string from = f.Text(8);
    const std::string to = f.Text(8);
    const int number = f.Int();
    const bool all = from == "9999" && to == "9999";
    return ListIf(userSchedules_, [&](const auto& e) {
        return e.first.first == number && (all || Within(e.first.second, from, to));
    });
}

// ---- results, logs, out/return records ----

PeerAnswer Store::OnGetWorkLogs(Payload p)
{
    const auto q = DecodeRecord<WorkQuery>(p);
    return ListIf(workLogs_, [&](const auto& l) {
        return (q.selector == -1 || l.user_number == q.selector) &&
               Within(l.time.view(), q.from.view(), q.to.view());
    });
}

PeerAnswer Store::OnGetWorkResults(Payload p)
{
    // All users of the period in the order the selector groups them, as the
    // server sends them: 0 by day, 1 by department, any other by user; by
    // user and day inside.
    const auto q = DecodeRecord<WorkQuery>(p);
    if (q.selector != 0 && q.selector != 1)
        return ListIf(dayResults_,
                      [&](const auto& e) { return Within(e.first.second, q.from.view(), q.to.view()); });
    std::vector<const workResultUowt*> results;
    for (const auto& [key, result] : dayResults_)
        if (Within(key.second, q.from.view(), q.to.view()))
            results.push_back(&result);
    if (q.selector == 0) {
        std::stable_sort(
            results.begin(), results.end(),
            [](const workResultUowt* a, const workResultUowt* b) { return a->day.view() < b->day.view(); });
    } else {
        const auto dept = [this](const workResultUowt* r) {
            const auto user = users_.find(r->user_number);
            return user == users_.end() ? std::string() : user->second.dept_code.str();
        };
        std::stable_sort(results.begin(), results.end(),
                         [&](const workResultUowt* a, const workResultUowt* b) { return dept(a) < dept(b); });
    }
    std::vector<std::uint8_t> out;
    for (const workResultUowt* result : results)
        AppendRecord(out, *result);
    return PeerAnswer::Payload(std::move(out));
}

PeerAnswer Store::OnGetUserWorkResults(Payload p)
{
    const auto q = DecodeRecord<WorkQuery>(p);
    return ListIf(dayResults_, [&](const auto& e) {
        return e.first.first == q.selector && Within(e.first.second, q.from.view(), q.to.view());
    });
}

PeerAnswer Store::OnSaveWorkResult(Payload p)
{
    // Each stamp: "9999" keeps the stored one, empty deletes it, anything else replaces it.
    const auto c = DecodeRecord<workResult>(p);
    const auto it = dayResults_.find({c.user_number, c.day.str()});
    if (it == dayResults_.end())
        return Code(kNotFound);
    const auto apply = [](TextField<15>& stored, const TextField<15>& sent) {
        if (sent != "9999")
            stored = sent.view();
    };
    apply(it->second.check_in, c.check_in);
    apply(it->second.check_out, c.check_out);
    it->second.remark = c.remark.view();
    return Code(kOk);
}

PeerAnswer Store::OnGetOutInList(Payload p)
{
    const auto q = DecodeRecord<WorkQuery>(p);
    return ListIf(outIns_, [&](const auto& o) {
        return (q.selector == -1 || o.user_number == q.selector) &&
               Within(o.record_stamp.view(), q.from.view(), q.to.view());
    });
}

PeerAnswer Store::OnSaveOutIn(Payload p)
{
    // Found by user and record stamp; "0000" as both stamps deletes the record.
    const auto c = DecodeRecord<workOutIn>(p);
    const auto it = std::find_if(outIns_.begin(), outIns_.end(), [&](const workOutIn& o) {
        return o.user_number == c.user_number && o.record_stamp == c.record_stamp;
    });
    if (it == outIns_.end())
        return Code(kNotFound);
    if (c.out_stamp == "0000" && c.return_stamp == "0000") {
        outIns_.erase(it);
        return Code(kOk);
    }
    it->out_stamp = c.out_stamp.view();
    it->return_stamp = c.return_stamp.view();
    it->remark = c.remark.view();
    it->record_stamp = c.out_stamp.view();
    return Code(kOk);
}

} // namespace peer
