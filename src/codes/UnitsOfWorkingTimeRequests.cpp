/*
 * Sends a rules record to the server to be stored, and loads the rules of a time code into a list,
 * each as one request with its own command number.
 */
#include "codes/UnitsOfWorkingTime.h"
#include "protocol/RequestRoad.h"

bool CBaseController::ApplyUnitsOfWorkingTime(const UnitsOfWorkingTime& record)
{
    static const RequestSpec spec{.command = 20128,
                                  .failureKey = "IDS_FAIL_INSERT_USER",
                                  .resultCodeBoxes = true,
                                  .duplicateKey = "IDS_DUPULICATE_USER_ID"};
    // Encoding sits inside the try as well, because it throws when the code or name is longer than
    // its field.
    try {
        std::vector<std::uint8_t> payload;
        payload.reserve(UnitsOfWorkingTime::kSize);
        wire::ByteWriter w(payload);
        record.Encode(w);
        return RequestNoPayload(spec, payload);
    } catch (const std::exception&) {
        // A failed exchange or answer check is a failure without a box; the caller reports it.
        return false;
    }
}

bool CBaseController::LoadUnitsOfWorkingTime(std::list<boost::shared_ptr<UnitsOfWorkingTime>>& list,
                                             const std::string& code)
{
    static const RequestSpec spec{.command = 20129, .failureKey = "IDS_FAIL_BRING_USER_LIST"};
    const auto key = UowtCodeKey(code);
    // A code without a key fails here, before any request is made.
    if (!key)
        return false;
    std::vector<std::uint8_t> payload;
    wire::ByteWriter w(payload);
    // The key always has 8 characters, so the 9-byte field has one byte to spare.
    w.Text(*key, 9);
    return RequestList(spec, payload, list);
}
