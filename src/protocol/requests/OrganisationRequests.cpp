// Options, terminals, groups and departments.
#include "protocol/RequestRoad.h"
#include "protocol/requests/RequestPayload.h"

using namespace kov_protocol;

namespace {

// Shared by the four list requests of this namespace's users: options, groups, terminals and
// departments.
constexpr const char* kListFailure = "IDS_FAIL_BRING_USER_LIST";

} // namespace

bool CBaseController::GetEnvironment(RecordList<wkEnvironment>& list)
{
    // The spec is built on the first call and reused. It holds constants only, so nothing of one
    // call passes into the next.
    static const RequestSpec spec{.command = 20011, .failureKey = kListFailure};
    // The braces are an empty payload: the list is asked for whole, with no selection to send.
    return RequestList(spec, {}, list);
}

bool CBaseController::SetEnvironment(const wkEnvironment& record)
{
    static const RequestSpec spec{
        .command = 20012, .failureKey = "IDS_FAIL_INSERT_ENVIRONMENT", .resultCodeBoxes = true};
    // The payload is the whole encoded record, with no mark of which field changed, so the caller
    // fills in the unchanged fields as well.
    return RequestNoPayload(spec, EncodeRecord(record));
}

bool CBaseController::GetGroupList(RecordList<wkGroup>& list)
{
    static const RequestSpec spec{.command = 20019, .failureKey = kListFailure};
    return RequestList(spec, {}, list);
}

bool CBaseController::GetDeviceList(RecordList<wkDevice>& list)
{
    static const RequestSpec spec{.command = 20031, .failureKey = kListFailure};
    return RequestList(spec, {}, list);
}

bool CBaseController::SetDevice(const wkDevice& record)
{
    // The terminals share the failure text of the options.
    static const RequestSpec spec{
        .command = 20032, .failureKey = "IDS_FAIL_INSERT_ENVIRONMENT", .resultCodeBoxes = true};
    return RequestNoPayload(spec, EncodeRecord(record));
}

bool CBaseController::SaveDepartment(const wkDepartment& record)
{
    // Departments share the texts of the user commands.
    static const RequestSpec spec{.command = 20042,
                                  .failureKey = "IDS_FAIL_INSERT_USER",
                                  .resultCodeBoxes = true,
                                  .duplicateKey = "IDS_DUPULICATE_USER_ID"};
    // Inserting and changing have no separate methods here; both would pass through this command,
    // and a duplicate has a text of its own.
    return RequestNoPayload(spec, EncodeRecord(record));
}

bool CBaseController::DeleteDepartment(const std::string& deptCode)
{
    static const RequestSpec spec{.command = 20043,
                                  .failureKey = "IDS_FAIL_DELETE_USER",
                                  .resultCodeBoxes = true,
                                  .notFoundKey = "IDS_S_NO_USER"};
    // The code travels alone in a 10-byte field. Ten bytes fill it without a terminator; eleven
    // throw in PutText before the request is made.
    std::vector<std::uint8_t> payload;
    wire::ByteWriter w(payload);
    requests::PutText(w, deptCode, 10);
    return RequestNoPayload(spec, payload);
}

bool CBaseController::GetDepartmentList(RecordList<wkDepartment>& list)
{
    static const RequestSpec spec{.command = 20044, .failureKey = kListFailure};
    return RequestList(spec, {}, list);
}
