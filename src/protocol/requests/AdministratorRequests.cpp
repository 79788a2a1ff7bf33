// Administrator accounts; every failure takes the throw road.
#include "protocol/RequestRoad.h"
#include "protocol/SecretWipe.h"
#include "protocol/requests/RequestPayload.h"

using namespace kov_protocol;

namespace {

constexpr std::size_t kAdminIdWidth = 20;
constexpr std::size_t kPasswordWidth = 20;

// The payload that reading and deleting an account share: one 20-byte field. An id of 21 bytes
// throws in PutText, so the request is not made.
std::vector<std::uint8_t> AdminIdPayload(const std::string& adminId)
{
    std::vector<std::uint8_t> payload;
    wire::ByteWriter w(payload);
    requests::PutText(w, adminId, kAdminIdWidth);
    return payload;
}

} // namespace

bool CBaseController::GetAdministrator(const std::string& adminId, std::unique_ptr<wkManager>& manager)
{
    static const RequestSpec spec{.command = 20021,
                                  .road = FailureRoad::Throw,
                                  .failureKey = "IDS_FAIL_BRING_ADMINISTRATOR_INFORMATION",
                                  .notFoundKey = "IDS_S_NO_ADMINISTRATOR"};
    // Cleared before the payload is built, so an id refused as too long leaves the caller with
    // null and not with the account of an earlier call.
    manager.reset();
    return RequestOne(spec, AdminIdPayload(adminId), manager);
}

bool CBaseController::SaveAdministrator(const std::string& adminId, const std::string& password,
                                        int authority)
{
    static const RequestSpec spec{
        .command = 20022, .road = FailureRoad::Throw, .failureKey = "IDS_S_FAIL_INSERT_ADMINISTRATOR"};
    std::vector<std::uint8_t> payload;
    // Declared after payload and so destroyed before it, while the buffer still exists. It stands
    // ahead of the writes so that an exception from PutText also passes through its destructor.
    WipeOnExit wipePayload(payload);
    wire::ByteWriter w(payload);
    requests::PutText(w, adminId, kAdminIdWidth);
    requests::PutText(w, password, kPasswordWidth);
    // The number follows the two 20-byte texts, at offset 40, which makes a payload of 44 bytes.
    w.I32BE(authority);
    return RequestNoPayload(spec, payload);
}

bool CBaseController::DeleteAdministrator(const std::string& adminId)
{
    static const RequestSpec spec{
        .command = 20024, .road = FailureRoad::Throw, .failureKey = "IDS_S_FAIL_DELETE_ADMINISTRATOR"};
    return RequestNoPayload(spec, AdminIdPayload(adminId));
}

bool CBaseController::GetAdministratorList(RecordList<wkManager>& list)
{
    static const RequestSpec spec{
        .command = 20025, .road = FailureRoad::Throw, .failureKey = "IDS_S_FAIL_BRING_ADMINISTRATOR_LIST"};
    return RequestList(spec, {}, list);
}
