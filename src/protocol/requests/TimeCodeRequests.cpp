// Time codes of all four kinds.
#include "protocol/RequestRoad.h"
#include "protocol/requests/RequestPayload.h"

using namespace kov_protocol;

namespace {

// Insert and update differ only in the command number.
RequestSpec TimeCodeWriteSpec(std::uint32_t command)
{
    // No road is named, so insert and update both take the default one, unlike DeleteTimeCode
    // below.
    return {.command = command,
            .failureKey = "IDS_FAIL_INSERT_USER",
            .resultCodeBoxes = true,
            .duplicateKey = "IDS_DUPULICATE_USER_ID"};
}

} // namespace

bool CBaseController::GetTimeCodeList(RecordList<wkTimeCode>& list)
{
    static const RequestSpec spec{.command = 20061, .failureKey = "IDS_FAIL_BRING_USER_LIST"};
    // One request brings the codes of all kinds; the empty payload names none.
    return RequestList(spec, {}, list);
}

bool CBaseController::InsertTimeCode(const wkTimeCode& record)
{
    static const RequestSpec spec = TimeCodeWriteSpec(20062);
    // The record is sent whole, and the code inside it is what the duplicate text is about.
    return RequestNoPayload(spec, EncodeRecord(record));
}

bool CBaseController::UpdateTimeCode(const wkTimeCode& record)
{
    static const RequestSpec spec = TimeCodeWriteSpec(20063);
    return RequestNoPayload(spec, EncodeRecord(record));
}

// Only the code travels, in an 8-byte field. A ninth byte makes PutText throw before the request
// is made, and later failures take the throw road, so a caller has to expect exceptions here.
bool CBaseController::DeleteTimeCode(const std::string& code)
{
    static const RequestSpec spec{
        .command = 20064, .road = FailureRoad::Throw, .failureKey = "IDS_S_FAIL_DELETE_ADMINISTRATOR"};
    std::vector<std::uint8_t> payload;
    wire::ByteWriter w(payload);
    requests::PutText(w, code, 8);
    return RequestNoPayload(spec, payload);
}
