// Day results, terminal logs and out/return records, and their corrections.
#include "protocol/RequestRoad.h"
#include "protocol/requests/RequestPayload.h"

using namespace kov_protocol;

namespace {

// The one failure text of the queries below, whichever kind of record they ask for.
constexpr const char* kQueryFailure = "IDS_FAIL_BRING_ADMINISTRATOR";

// Query specs differ in the command number alone. Each caller keeps its copy in a static, so this
// runs once per method.
RequestSpec QuerySpec(std::uint32_t command)
{
    return {.command = command, .failureKey = kQueryFailure};
}

// Used for both corrections, the day result and the out/return record, so a change here reaches
// both.
RequestSpec CorrectionSpec(std::uint32_t command)
{
    return {.command = command,
            .failureKey = "IDS_FAIL_INSERT_USER",
            .resultCodeBoxes = true,
            .duplicateKey = "IDS_DUPULICATE_USER_ID"};
}

} // namespace

bool CBaseController::GetWorkLogs(const std::string& from, const std::string& to, int userNumber,
                                  RecordList<workLog>& list)
{
    static const RequestSpec spec = QuerySpec(20121);
    // A full YYYYMMDDhhmmss stamp is 14 bytes and just fits its field; a longer text throws before
    // the request is made.
    return RequestList(spec, requests::QueryPayload(from, to, userNumber), list);
}

bool CBaseController::GetWorkResults(const std::string& from, const std::string& to, int selector,
                                     RecordList<workResultUowt>& list)
{
    static const RequestSpec spec = QuerySpec(20122);
    return RequestList(spec, requests::QueryPayload(from, to, selector), list);
}

// The payload has the same layout as that of 20122. Only the command number tells that the int32
// is a user number here.
bool CBaseController::GetUserWorkResults(const std::string& from, const std::string& to, int userNumber,
                                         RecordList<workResultUowt>& list)
{
    static const RequestSpec spec = QuerySpec(20123);
    return RequestList(spec, requests::QueryPayload(from, to, userNumber), list);
}

// Same command and payload as the RecordList overload; only the container of the answer differs. A
// change to the request belongs in both.
bool CBaseController::GetWorkResults(const std::string& from, const std::string& to, int selector,
                                     AnswerRecords<workResultUowt>& records)
{
    static const RequestSpec spec = QuerySpec(20122);
    return RequestRecords(spec, requests::QueryPayload(from, to, selector), records);
}

bool CBaseController::GetUserWorkResults(const std::string& from, const std::string& to, int userNumber,
                                         AnswerRecords<workResultUowt>& records)
{
    static const RequestSpec spec = QuerySpec(20123);
    return RequestRecords(spec, requests::QueryPayload(from, to, userNumber), records);
}

// An empty stamp deletes the stored one, so a caller who corrects one stamp puts "9999" in the
// others.
bool CBaseController::SaveWorkResult(const workResult& record)
{
    static const RequestSpec spec = CorrectionSpec(20125);
    return RequestNoPayload(spec, EncodeRecord(record));
}

bool CBaseController::GetOutInList(const std::string& from, const std::string& to, int userNumber,
                                   RecordList<workOutIn>& list)
{
    static const RequestSpec spec = QuerySpec(20126);
    return RequestList(spec, requests::QueryPayload(from, to, userNumber), list);
}

// Deleting goes through this command too: record_stamp names the record, and out_stamp and
// return_stamp both hold "0000".
bool CBaseController::SaveOutIn(const workOutIn& record)
{
    static const RequestSpec spec = CorrectionSpec(20127);
    return RequestNoPayload(spec, EncodeRecord(record));
}
