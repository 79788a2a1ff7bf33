#pragma once

// The request functions: one per server command, each returning whether it
// succeeded. This is what a dialog includes. The road they all take (request
// specs, answer checks, decoding) is protocol/RequestRoad.h, for the request
// files and the tests of the road.
#include "protocol/records/Records.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

template <class Record> class AnswerRecords;

struct UnitsOfWorkingTime;
struct RequestSpec;
class MessageFrame;

// Result codes of an answer frame.
namespace ResultCode {
inline constexpr std::uint32_t kSuccess = 0;
inline constexpr std::uint32_t kNotFound = 2;
inline constexpr std::uint32_t kAuthenticationFailed = 3;
inline constexpr std::uint32_t kLogInAgain = 4;
inline constexpr std::uint32_t kTimestampRejected = 5;
inline constexpr std::uint32_t kDuplicateKey = 7;
} // namespace ResultCode

// The request functions. Stateless: construct one on the stack per use.
// Every request opens its own connection, sends one authenticated frame,
// reads one answer, closes, checks and decodes; server address, port, login
// ID and session key are read from the ClientSession on every call.
//
// Every Request* function returns whether the request succeeded. Failures:
// - transport (refused, unknown host, time-out, reset, lost): std::runtime_error
//   with a clear text naming the server;
// - a failed answer check (MAC, timestamp, size, empty login ID): std::logic_error
//   with the zanfel error's text;
// - a non-zero result code: the request's failure road (box: false; throw:
//   std::runtime_error). Nothing is appended after any failure.
// An answer with code 0 and a body of 33 bytes or less is a success that
// decodes nothing and checks nothing.
class CBaseController {
public:
    // For 3, 4 and 5 the error box of "IDS_FAIL_AUTHENTICATION",
    // "IDS_S_RETRY_LOGIN" or "IDS_S_INVALID_TIMESTAMP"; nothing for other codes.
    static void ShowResultCodeMessage(std::uint32_t code);

    // ---- Units-of-working-time rules (codes/UnitsOfWorkingTimeRequests.cpp) ----
    // 20128: stores the rules of one code. A refused request shows its boxes;
    // every failure (refused, transport, protocol) gives false. Never throws.
    bool ApplyUnitsOfWorkingTime(const UnitsOfWorkingTime& record);
    // 20129: appends the stored rules of a code, sent as its key (right-aligned
    // in 8 characters); an empty answer means the code has none. A refused
    // request shows "IDS_FAIL_BRING_USER_LIST"; protocol and transport errors
    // throw as on every request. False for a code longer than 8 bytes.
    bool LoadUnitsOfWorkingTime(std::list<boost::shared_ptr<UnitsOfWorkingTime>>& list,
                                const std::string& code);

    // ---- The request catalogue (defined in protocol/requests/, one file per catalogue) ----
    // Each returns whether the request succeeded; on the box road a failure
    // shows its box and returns false, on the throw road it throws. A text
    // longer than its field is refused before anything is sent.

    // A user's photo: the image file's bytes as the file was chosen.
    class Picture {
    public:
        // Photos larger than this are refused, on upload and on display.
        static constexpr std::size_t kMaxBytes = 16u << 20;

        explicit Picture(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
        std::int32_t size() const { return static_cast<std::int32_t>(bytes_.size()); }
        const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    private:
        std::vector<std::uint8_t> bytes_;
    };

    template <class T> using RecordList = std::list<boost::shared_ptr<T>>;

    // Options, terminals, groups and departments.
    bool GetEnvironment(RecordList<kov_protocol::wkEnvironment>& list);   // 20011
    bool SetEnvironment(const kov_protocol::wkEnvironment& record);       // 20012
    bool GetGroupList(RecordList<kov_protocol::wkGroup>& list);           // 20019
    bool GetDeviceList(RecordList<kov_protocol::wkDevice>& list);         // 20031
    bool SetDevice(const kov_protocol::wkDevice& record);                 // 20032
    bool SaveDepartment(const kov_protocol::wkDepartment& record);        // 20042
    bool DeleteDepartment(const std::string& deptCode);                   // 20043
    bool GetDepartmentList(RecordList<kov_protocol::wkDepartment>& list); // 20044

    // Administrators (all on the throw road).
    bool GetAdministrator(const std::string& adminId,
                          std::unique_ptr<kov_protocol::wkManager>& manager);                       // 20021
    bool SaveAdministrator(const std::string& adminId, const std::string& password, int authority); // 20022
    bool DeleteAdministrator(const std::string& adminId);                                           // 20024
    bool GetAdministratorList(RecordList<kov_protocol::wkManager>& list);                           // 20025

    // Users, column values and photos.
    bool GetGroupUsers(int groupId, RecordList<kov_protocol::wkUser>& list); // 20018
    bool UpdateUser(const kov_protocol::wkUser& record);                     // 20052
    bool DeleteUser(int userNumber);                                         // 20053
    bool GetUserList(RecordList<kov_protocol::wkUser>& list);                // 20054
    bool RegisterUser(const kov_protocol::wkUser& record);                   // 20055
    bool SearchUsers(int searchField, const std::string& searchText, const std::string& scope,
                     RecordList<kov_protocol::wkUser>& list);                    // 20056
    bool GetUserPicture(int userNumber, boost::shared_ptr<Picture>& picture);    // 20058
    bool EnrollUserPicture(int userNumber, int size, const std::uint8_t* bytes); // 20059
    int CheckUserNumber(int userNumber);                                         // 20060: 1 when confirmed
    bool GetUserColumnValues(int column, std::list<std::string>& values);        // 1073
    bool SaveUserBatch(const std::list<kov_protocol::wkUser>& users);            // 20131

    // Time codes.
    bool GetTimeCodeList(RecordList<kov_protocol::wkTimeCode>& list); // 20061
    bool InsertTimeCode(const kov_protocol::wkTimeCode& record);      // 20062
    bool UpdateTimeCode(const kov_protocol::wkTimeCode& record);      // 20063
    bool DeleteTimeCode(const std::string& code);                     // 20064

    // Schedules, re-processing and the work-data change notice.
    bool ApplyDeptScheduleToDept(const std::string& targetDept, const std::string& startDay,
                                 const std::string& sourceDept); // 20045
    bool ApplyScheduleToUser(int userNumber, const std::string& startDay,
                             const std::string& deptCode);                             // 20057
    bool NotifyWorkDataChange(std::int32_t flag);                                      // 20099
    bool SaveDeptSchedules(const RecordList<kov_protocol::wkDeptSchedule>& list);      // 20103
    bool SaveDeptSchedulesFinal(const RecordList<kov_protocol::wkDeptSchedule>& list); // 20104
    bool GetDeptSchedules(const std::string& from, const std::string& to, const std::string& deptCode,
                          RecordList<kov_protocol::wkDeptSchedule>& list);                    // 20105
    bool ReprocessAttendance(const std::string& from, const std::string& to, int userNumber); // 20112
    bool SaveUserSchedules(const RecordList<kov_protocol::wkUserSchedule>& list);             // 20113
    bool GetUserSchedules(int userNumber, const std::string& from, const std::string& to,
                          RecordList<kov_protocol::wkUserSchedule>& list); // 20115
    // 20115 as GetUserSchedules, for a lookup that shows no box: a refusal throws.
    bool FindUserSchedules(int userNumber, const std::string& from, const std::string& to,
                           RecordList<kov_protocol::wkUserSchedule>& list); // 20115

    // Day results, logs and out/return records.
    bool GetWorkLogs(const std::string& from, const std::string& to, int userNumber,
                     RecordList<kov_protocol::workLog>& list); // 20121
    bool GetWorkResults(const std::string& from, const std::string& to, int selector,
                        RecordList<kov_protocol::workResultUowt>& list); // 20122
    bool GetUserWorkResults(const std::string& from, const std::string& to, int userNumber,
                            RecordList<kov_protocol::workResultUowt>& list); // 20123
    // The same two with the records left where they lie in the answer
    // (protocol/AnswerRecords.h), for the big lists of the reports.
    bool GetWorkResults(const std::string& from, const std::string& to, int selector,
                        AnswerRecords<kov_protocol::workResultUowt>& records); // 20122
    bool GetUserWorkResults(const std::string& from, const std::string& to, int userNumber,
                            AnswerRecords<kov_protocol::workResultUowt>& records); // 20123
    bool SaveWorkResult(const kov_protocol::workResult& record);                   // 20125
    bool GetOutInList(const std::string& from, const std::string& to, int userNumber,
                      RecordList<kov_protocol::workOutIn>& list); // 20126
    bool SaveOutIn(const kov_protocol::workOutIn& record);        // 20127

    // ---- end of the request catalogue ----

    // ---- The road of every request function, defined in protocol/RequestRoad.h ----
    struct PayloadRule;
    struct CheckedAnswer;

    template <class Record>
    bool RequestList(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                     std::list<boost::shared_ptr<Record>>& list);
    template <class Record>
    bool RequestRecords(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                        AnswerRecords<Record>& records);
    template <class Value, class Decode>
    bool RequestValues(const RequestSpec& spec, std::span<const std::uint8_t> payload, std::size_t slotSize,
                       std::list<Value>& list, Decode decode);
    template <class Record>
    bool RequestOne(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                    std::unique_ptr<Record>& record);
    bool RequestNoPayload(const RequestSpec& spec, std::span<const std::uint8_t> payload);
    bool RequestPayload(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                        std::vector<std::uint8_t>& answer);
    bool RequestUnchecked(const RequestSpec& spec, std::span<const std::uint8_t> payload);
    static std::span<const std::uint8_t> CheckAnswer(const MessageFrame& answer,
                                                     std::span<const std::uint8_t> key,
                                                     std::int64_t timestampWindow, PayloadRule rule,
                                                     std::span<const std::uint8_t> streamedMac = {});

private:
    bool Exchange(const RequestSpec& spec, std::span<const std::uint8_t> payload, PayloadRule rule,
                  CheckedAnswer& answer);
};
