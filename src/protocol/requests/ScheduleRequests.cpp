// Schedules of departments and users, re-processing, and the work-data change notice.
#include "protocol/RequestRoad.h"
#include "protocol/requests/RequestPayload.h"

using namespace kov_protocol;

namespace {

constexpr std::size_t kTextWidth = 8; // days, department and work codes
// The full length of the padded payloads, counted from their first byte and not from the end of
// the texts.
constexpr std::size_t kSchedulePayloadSize = 64;
constexpr const char* kChangeFailure = "IDS_S_FAIL_CHANGE_WORK_DATA";

// Keeps the two department saves, 20103 and 20104, alike in everything but the command number.
RequestSpec DeptScheduleSaveSpec(std::uint32_t command)
{
    return {.command = command,
            .road = FailureRoad::Throw,
            .failureKey = kChangeFailure,
            .resultCodeBoxes = true};
}

// The writer must not hold more than size bytes yet: the subtraction is unsigned and would wrap to
// a huge count. After three 8-byte texts it gives 64 - 24 = 40 zeros.
void PadTo(wire::ByteWriter& w, std::size_t size)
{
    w.Zeros(size - w.Size());
}

// Three 8-byte texts, then zeros up to 64 bytes (20045 and 20105).
std::vector<std::uint8_t> ThreeTextPayload(const std::string& a, const std::string& b, const std::string& c)
{
    // The fields carry no tags, so their order alone gives them meaning: 20045 sends target, day
    // and source, 20105 sends first day, last day and department.
    std::vector<std::uint8_t> payload;
    wire::ByteWriter w(payload);
    requests::PutText(w, a, kTextWidth);
    requests::PutText(w, b, kTextWidth);
    requests::PutText(w, c, kTextWidth);
    PadTo(w, kSchedulePayloadSize);
    return payload;
}

} // namespace

bool CBaseController::ApplyDeptScheduleToDept(const std::string& targetDept, const std::string& startDay,
                                              const std::string& sourceDept)
{
    static const RequestSpec spec{
        .command = 20045, .road = FailureRoad::Throw, .failureKey = "IDS_S_FAIL_INSERT_ADMINISTRATOR"};
    // Target comes first and source last. Swapped, the request would still be well formed but
    // would name the departments the wrong way round.
    return RequestNoPayload(spec, ThreeTextPayload(targetDept, startDay, sourceDept));
}

bool CBaseController::ApplyScheduleToUser(int userNumber, const std::string& startDay,
                                          const std::string& deptCode)
{
    static const RequestSpec spec{
        .command = 20057, .road = FailureRoad::Throw, .failureKey = "IDS_S_FAIL_INSERT_ADMINISTRATOR"};
    // This payload is not padded to 64 bytes. It ends after 8 + 8 + 4 = 20 bytes, with the user
    // number last although it is the first parameter.
    std::vector<std::uint8_t> payload;
    wire::ByteWriter w(payload);
    requests::PutText(w, startDay, kTextWidth);
    requests::PutText(w, deptCode, kTextWidth);
    w.I32BE(userNumber);
    return RequestNoPayload(spec, payload);
}

bool CBaseController::NotifyWorkDataChange(std::int32_t flag)
{
    static const RequestSpec spec{.command = 20099, .road = FailureRoad::Throw, .failureKey = kChangeFailure};
    // The flag goes out unchanged as four big-endian bytes; no value is refused here.
    return RequestNoPayload(spec, requests::Int32Payload(flag));
}

bool CBaseController::SaveDeptSchedules(const RecordList<wkDeptSchedule>& list)
{
    static const RequestSpec spec = DeptScheduleSaveSpec(20103);
    // The records go back to back with no count in front. An empty list gives an empty payload,
    // and the request is made all the same.
    return RequestNoPayload(spec, requests::RecordsPayload(list));
}

// Sends the same payload as SaveDeptSchedules; the command number is the only sign that this save
// is the other kind.
bool CBaseController::SaveDeptSchedulesFinal(const RecordList<wkDeptSchedule>& list)
{
    static const RequestSpec spec = DeptScheduleSaveSpec(20104);
    return RequestNoPayload(spec, requests::RecordsPayload(list));
}

// The days have 8-byte fields here, so "20240131" fits while a 14-digit stamp throws in PutText.
bool CBaseController::GetDeptSchedules(const std::string& from, const std::string& to,
                                       const std::string& deptCode, RecordList<wkDeptSchedule>& list)
{
    static const RequestSpec spec{.command = 20105, .failureKey = "IDS_S_FAIL_BRING_SCHEDULE"};
    return RequestList(spec, ThreeTextPayload(from, to, deptCode), list);
}

bool CBaseController::ReprocessAttendance(const std::string& from, const std::string& to, int userNumber)
{
    // The server takes as long as the period needs: no answer time-out.
    static const RequestSpec spec{.command = 20112, .failureKey = kChangeFailure, .waitsForServer = true};
    // Takes the period query with its 14-byte texts, not the 8-byte fields of the schedule
    // requests, so days and full stamps both fit.
    return RequestNoPayload(spec, requests::QueryPayload(from, to, userNumber));
}

bool CBaseController::SaveUserSchedules(const RecordList<wkUserSchedule>& list)
{
    static const RequestSpec spec{
        .command = 20113, .road = FailureRoad::Throw, .failureKey = kChangeFailure, .resultCodeBoxes = true};
    // The whole list is one request, so one result stands for all its records.
    return RequestNoPayload(spec, requests::RecordsPayload(list));
}

namespace {

// Used by both ways of asking for 20115. The number follows the two days, 8 + 8 + 4 = 20 bytes,
// and 44 zeros fill the rest.
std::vector<std::uint8_t> UserSchedulesPayload(int userNumber, const std::string& from, const std::string& to)
{
    std::vector<std::uint8_t> payload;
    wire::ByteWriter w(payload);
    requests::PutText(w, from, kTextWidth);
    requests::PutText(w, to, kTextWidth);
    w.I32BE(userNumber);
    PadTo(w, kSchedulePayloadSize);
    return payload;
}

} // namespace

// Leaves the road of the spec at its default; FindUserSchedules sends the same request on the
// throw road.
bool CBaseController::GetUserSchedules(int userNumber, const std::string& from, const std::string& to,
                                       RecordList<wkUserSchedule>& list)
{
    static const RequestSpec spec{.command = 20115, .failureKey = "IDS_S_FAIL_BRING_SCHEDULE"};
    return RequestList(spec, UserSchedulesPayload(userNumber, from, to), list);
}

// Differs from GetUserSchedules in the failure road alone, so the caller chooses between them by
// how it wants to learn of a failure.
bool CBaseController::FindUserSchedules(int userNumber, const std::string& from, const std::string& to,
                                        RecordList<wkUserSchedule>& list)
{
    static const RequestSpec spec{
        .command = 20115, .road = FailureRoad::Throw, .failureKey = "IDS_S_FAIL_BRING_SCHEDULE"};
    return RequestList(spec, UserSchedulesPayload(userNumber, from, to), list);
}
