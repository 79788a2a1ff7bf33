#pragma once

#include "protocol/ByteCodec.h"
#include "protocol/records/Records.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct UnitsOfWorkingTime;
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

// How far an answer's timestamp may lie from the local clock, in seconds.
inline constexpr std::int64_t kTimestampWindow = 43200;
// The window of the column-value request (1073).
inline constexpr std::int64_t kWideTimestampWindow = 86400;

// What a non-zero result code does.
enum class FailureRoad {
    Box,   // the error box with the failure key's text; the request returns false
    Throw, // std::runtime_error with the failure key's narrow text
};

// Everything in which one request differs from another, but the payload
// and the answer's kind (chosen by the Request* function called). A request
// function states its spec once, e.g.
//
//   bool CBaseController::DeleteThing(const std::string& code)
//   {
//       static const RequestSpec spec{.command = 20043, .failureKey = <key>,
//                                     .resultCodeBoxes = true, .notFoundKey = <key>};
//       std::vector<std::uint8_t> payload;
//       wire::ByteWriter(payload).Text(code, 10);
//       return RequestNoPayload(spec, payload);
//   }
struct RequestSpec {
    std::uint32_t command = 0;
    FailureRoad road = FailureRoad::Box;
    const char* failureKey = nullptr;
    // ShowResultCodeMessage runs on the code before the failure road.
    bool resultCodeBoxes = false;
    // Replace the failure key for code 2 and code 7 when set.
    const char* notFoundKey = nullptr;
    const char* duplicateKey = nullptr;
    // Codes that show nothing and give an empty result (the request returns false).
    std::vector<std::uint32_t> silentCodes = {};
    std::int64_t timestampWindow = kTimestampWindow;
    // No answer time-out: the request waits as long as the server works.
    bool waitsForServer = false;
};

// A record that travels as a fixed-size image: `kSize` bytes, read field by
// field from a reader over exactly those bytes (big-endian integers are
// turned to host order there).
//
//   struct wkManager {
//       static constexpr std::size_t kSize = 28;
//       static wkManager Decode(wire::ByteReader& r);
//       ...
//   };
template <class Record>
concept WireRecord = requires(wire::ByteReader& r)
{
    {
        Record::kSize
        } -> std::convertible_to<std::size_t>;
    {
        Record::Decode(r)
        } -> std::convertible_to<Record>;
};

// Decodes each whole `slotSize`-byte slot of `bytes` with `decode` and
// appends the values to `list` in order. Decoded aside first, so a decoder
// that throws leaves the list as it was.
template <class Value, class Decode>
void DecodeSlots(std::span<const std::uint8_t> bytes, std::size_t slotSize, std::list<Value>& list,
                 Decode decode)
{
    std::list<Value> decoded;
    for (std::size_t at = 0; at + slotSize <= bytes.size(); at += slotSize) {
        wire::ByteReader r(bytes.subspan(at, slotSize));
        decoded.push_back(decode(r));
    }
    list.splice(list.end(), decoded);
}

// The records of a list answer's payload, appended to `list` in payload order.
template <WireRecord Record>
void DecodeRecordList(std::span<const std::uint8_t> bytes, std::list<boost::shared_ptr<Record>>& list)
{
    DecodeSlots(bytes, Record::kSize, list,
                [](wire::ByteReader& r) { return boost::make_shared<Record>(Record::Decode(r)); });
}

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

    // A list of Record::kSize-byte records: the payload must be a whole
    // multiple (0 included); each record is appended in payload order.
    template <WireRecord Record>
    bool RequestList(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                     std::list<boost::shared_ptr<Record>>& list)
    {
        return RequestSlots(spec, payload, Record::kSize, list, [](wire::ByteReader& r) {
            return boost::make_shared<Record>(Record::Decode(r));
        });
    }

    // A list of `slotSize`-byte values of another shape (e.g. texts): `decode`
    // reads one slot and returns the value appended.
    template <class Value, class Decode>
    bool RequestValues(const RequestSpec& spec, std::span<const std::uint8_t> payload, std::size_t slotSize,
                       std::list<Value>& list, Decode decode)
    {
        return RequestSlots(spec, payload, slotSize, list, decode);
    }

    // Exactly one Record::kSize-byte record; `record` stays empty when the
    // answer carries no body.
    template <WireRecord Record>
    bool RequestOne(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                    std::unique_ptr<Record>& record)
    {
        std::vector<std::uint8_t> bytes;
        if (!Exchange(spec, payload, {PayloadRule::Exactly, Record::kSize}, bytes))
            return false;
        if (!bytes.empty()) {
            wire::ByteReader r(bytes);
            record = std::make_unique<Record>(Record::Decode(r));
        }
        return true;
    }

    // MAC and timestamp are checked; the payload is not looked at.
    bool RequestNoPayload(const RequestSpec& spec, std::span<const std::uint8_t> payload);

    // MAC and timestamp are checked; the payload's bytes are handed over as they are.
    bool RequestPayload(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                        std::vector<std::uint8_t>& answer);

    // No check of the answer and no failure road: true exactly when the code is 0.
    // Transport and header errors still throw.
    bool RequestUnchecked(const RequestSpec& spec, std::span<const std::uint8_t> payload);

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

    // Day results, logs and out/return records.
    bool GetWorkLogs(const std::string& from, const std::string& to, int userNumber,
                     RecordList<kov_protocol::workLog>& list); // 20121
    bool GetWorkResults(const std::string& from, const std::string& to, int selector,
                        RecordList<kov_protocol::workResultUowt>& list); // 20122
    bool GetUserWorkResults(const std::string& from, const std::string& to, int userNumber,
                            RecordList<kov_protocol::workResultUowt>& list); // 20123
    bool SaveWorkResult(const kov_protocol::workResult& record);             // 20125
    bool GetOutInList(const std::string& from, const std::string& to, int userNumber,
                      RecordList<kov_protocol::workOutIn>& list); // 20126
    bool SaveOutIn(const kov_protocol::workOutIn& record);        // 20127

    // ---- end of the request catalogue ----

    // What an answer's payload must be.
    struct PayloadRule {
        enum Kind { Unchecked, Any, Exactly, Multiple } kind;
        std::size_t size; // of Exactly and Multiple
    };

    // The checks of an answer with code 0: none for a body of 33 bytes or
    // less (and for Unchecked), else MAC, timestamp window and payload size,
    // throwing the zanfel error of the first that fails. Returns the payload,
    // taken out of the frame's body without a copy (large list answers).
    static std::vector<std::uint8_t> CheckAnswer(MessageFrame& answer, std::span<const std::uint8_t> key,
                                                 std::int64_t timestampWindow, PayloadRule rule);

private:
    // The road: sends, reads, checks. True with the checked payload in
    // `answer` on success; on a failure code runs the failure road.
    bool Exchange(const RequestSpec& spec, std::span<const std::uint8_t> payload, PayloadRule rule,
                  std::vector<std::uint8_t>& answer);

    template <class Value, class Decode>
    bool RequestSlots(const RequestSpec& spec, std::span<const std::uint8_t> payload, std::size_t slotSize,
                      std::list<Value>& list, Decode decode)
    {
        std::vector<std::uint8_t> bytes;
        if (!Exchange(spec, payload, {PayloadRule::Multiple, slotSize}, bytes))
            return false;
        DecodeSlots(bytes, slotSize, list, decode);
        return true;
    }
};
