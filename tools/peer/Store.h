#pragma once

#include "protocol/records/Records.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace peer {

class TestServer;
struct PeerAnswer;

// The data of a T/A server, in memory, with a handler for every command of
// the request catalogue. It stands in for the server's store, so its rules
// are the plain ones a client relies on: lists in key order, 2 when the
// record to change or delete is not there, 7 when the key to add exists.
// Seeded through the Add/Set calls (tests, the demo server); read back
// through the accessors. Safe to use while the server's threads serve.
class Store {
public:
    // Answered to a payload that is not of the command's form.
    static constexpr std::uint32_t kBadRequest = 1;

    struct Administrator {
        kov_protocol::wkManager record;
        std::string password;
    };

    Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Serves every command of the catalogue from this store.
    void Register(TestServer& server);

    // Seeding; a record with the key of one already held replaces it.
    void SetEnvironment(const kov_protocol::wkEnvironment& record);
    void AddDevice(const kov_protocol::wkDevice& record);
    void AddDepartment(const kov_protocol::wkDepartment& record);
    void AddGroup(const kov_protocol::wkGroup& record, const std::vector<int>& memberNumbers = {});
    void AddAdministrator(const std::string& adminId, const std::string& password, int authority);
    void AddUser(const kov_protocol::wkUser& record);
    void SetPicture(int userNumber, std::vector<std::uint8_t> bytes);
    void AddTimeCode(const kov_protocol::wkTimeCode& record);
    void AddDeptSchedule(const kov_protocol::wkDeptSchedule& record);
    void AddUserSchedule(const kov_protocol::wkUserSchedule& record);
    void AddDayResult(const kov_protocol::workResultUowt& record);
    void AddWorkLog(const kov_protocol::workLog& record);
    void AddOutIn(const kov_protocol::workOutIn& record);

    // What the store holds now, in key order.
    std::vector<kov_protocol::wkEnvironment> Environments() const;
    std::vector<kov_protocol::wkDevice> Devices() const;
    std::vector<kov_protocol::wkDepartment> Departments() const;
    std::vector<Administrator> Administrators() const;
    std::vector<kov_protocol::wkUser> Users() const;
    std::optional<std::vector<std::uint8_t>> Picture(int userNumber) const;
    std::vector<kov_protocol::wkTimeCode> TimeCodes() const;
    std::vector<kov_protocol::wkDeptSchedule> DeptSchedules() const;
    std::vector<kov_protocol::wkUserSchedule> UserSchedules() const;
    std::vector<kov_protocol::workResultUowt> DayResults() const;
    std::vector<kov_protocol::workOutIn> OutIns() const;
    // The flags of the work-data change notices and the re-processing
    // queries received, in order.
    std::vector<std::int32_t> WorkDataNotices() const;
    std::vector<kov_protocol::WorkQuery> Reprocessings() const;

private:
    using Payload = std::span<const std::uint8_t>;
    using Handler = PeerAnswer (Store::*)(Payload);

    PeerAnswer OnGetEnvironment(Payload);
    PeerAnswer OnSetEnvironment(Payload);
    PeerAnswer OnGetGroupList(Payload);
    PeerAnswer OnGetDeviceList(Payload);
    PeerAnswer OnSetDevice(Payload);
    PeerAnswer OnSaveDepartment(Payload);
    PeerAnswer OnDeleteDepartment(Payload);
    PeerAnswer OnGetDepartmentList(Payload);
    PeerAnswer OnGetAdministrator(Payload);
    PeerAnswer OnSaveAdministrator(Payload);
    PeerAnswer OnDeleteAdministrator(Payload);
    PeerAnswer OnGetAdministratorList(Payload);
    PeerAnswer OnGetGroupUsers(Payload);
    PeerAnswer OnUpdateUser(Payload);
    PeerAnswer OnDeleteUser(Payload);
    PeerAnswer OnGetUserList(Payload);
    PeerAnswer OnRegisterUser(Payload);
    PeerAnswer OnSearchUsers(Payload);
    PeerAnswer OnGetUserPicture(Payload);
    PeerAnswer OnEnrollUserPicture(Payload);
    PeerAnswer OnCheckUserNumber(Payload);
    PeerAnswer OnGetUserColumnValues(Payload);
    PeerAnswer OnSaveUserBatch(Payload);
    PeerAnswer OnGetTimeCodeList(Payload);
    PeerAnswer OnInsertTimeCode(Payload);
    PeerAnswer OnUpdateTimeCode(Payload);
    PeerAnswer OnDeleteTimeCode(Payload);
    PeerAnswer OnApplyDeptScheduleToDept(Payload);
    PeerAnswer OnApplyScheduleToUser(Payload);
    PeerAnswer OnNotifyWorkDataChange(Payload);
    PeerAnswer OnSaveDeptSchedules(Payload);
    PeerAnswer OnGetDeptSchedules(Payload);
    PeerAnswer OnReprocessAttendance(Payload);
    PeerAnswer OnSaveUserSchedules(Payload);
    PeerAnswer OnGetUserSchedules(Payload);
    PeerAnswer OnGetWorkLogs(Payload);
    PeerAnswer OnGetWorkResults(Payload);
    PeerAnswer OnGetUserWorkResults(Payload);
    PeerAnswer OnSaveWorkResult(Payload);
    PeerAnswer OnGetOutInList(Payload);
    PeerAnswer OnSaveOutIn(Payload);

    void UpsertUserSchedule(const kov_protocol::wkUserSchedule& record);

    mutable std::mutex mutex_;
    std::vector<kov_protocol::wkEnvironment> environments_;
    std::map<std::string, kov_protocol::wkDevice> devices_;
    std::map<std::string, kov_protocol::wkDepartment> departments_;
    std::map<int, kov_protocol::wkGroup> groups_;
    std::map<int, std::vector<int>> groupMembers_;
    std::map<std::string, Administrator> administrators_;
    std::map<int, kov_protocol::wkUser> users_;
    std::map<int, std::vector<std::uint8_t>> pictures_;
    std::map<std::string, kov_protocol::wkTimeCode> timeCodes_;
    std::map<std::pair<std::string, std::string>, kov_protocol::wkDeptSchedule>
        deptSchedules_;                                                                 // (dept, date)
    std::map<std::pair<int, std::string>, kov_protocol::wkUserSchedule> userSchedules_; // (user, day)
    std::map<std::pair<int, std::string>, kov_protocol::workResultUowt> dayResults_;    // (user, day)
    std::vector<kov_protocol::workLog> workLogs_;                                       // as put in
    std::vector<kov_protocol::workOutIn> outIns_;                                       // as put in
    std::vector<std::int32_t> workDataNotices_;
    std::vector<kov_protocol::WorkQuery> reprocessings_;
};

} // namespace peer
