// Users, classification column values and photos.
#include "protocol/RequestRoad.h"
#include "protocol/requests/RequestPayload.h"
#include "text/UiText.h"

using namespace kov_protocol;

namespace {

constexpr const char* kListFailure = "IDS_FAIL_BRING_USER_LIST";
// Widths count bytes, not characters, so a text in a multi-byte encoding reaches the limit with
// fewer characters.
constexpr std::size_t kSearchTextWidth = 64;
constexpr std::size_t kColumnValueWidth = 50;

} // namespace

bool CBaseController::GetGroupUsers(int groupId, RecordList<wkUser>& list)
{
    static const RequestSpec spec{.command = 20018, .failureKey = kListFailure};
    // The payload is the group id alone, four big-endian bytes.
    return RequestList(spec, requests::Int32Payload(groupId), list);
}

bool CBaseController::UpdateUser(const wkUser& record)
{
    static const RequestSpec spec{.command = 20052,
                                  .road = FailureRoad::Throw,
                                  .failureKey = "IDS_FAIL_UPDATE_USER",
                                  .resultCodeBoxes = true,
                                  .notFoundKey = "IDS_S_NO_USER"};
    // The record carries its own key, so no user number is passed beside it.
    return RequestNoPayload(spec, EncodeRecord(record));
}

bool CBaseController::DeleteUser(int userNumber)
{
    static const RequestSpec spec{.command = 20053,
                                  .failureKey = "IDS_FAIL_DELETE_USER",
                                  .resultCodeBoxes = true,
                                  .notFoundKey = "IDS_S_NO_USER"};
    // Only the number is sent. Unlike UpdateUser, this spec leaves the road at its default.
    return RequestNoPayload(spec, requests::Int32Payload(userNumber));
}

bool CBaseController::GetUserList(RecordList<wkUser>& list)
{
    static const RequestSpec spec{.command = 20054, .failureKey = kListFailure};
    return RequestList(spec, {}, list);
}

bool CBaseController::RegisterUser(const wkUser& record)
{
    // Registration and change share their failure text.
    static const RequestSpec spec{.command = 20055,
                                  .road = FailureRoad::Throw,
                                  .failureKey = "IDS_FAIL_UPDATE_USER",
                                  .resultCodeBoxes = true,
                                  .notFoundKey = "IDS_S_NO_USER"};
    return RequestNoPayload(spec, EncodeRecord(record));
}

bool CBaseController::SearchUsers(int searchField, const std::string& searchText, const std::string& scope,
                                  RecordList<wkUser>& list)
{
    static const RequestSpec spec{.command = 20056, .failureKey = kListFailure};
    std::vector<std::uint8_t> payload;
    // An empty scope is no error: substr(0, 1) of an empty view is valid, and PutText then writes
    // a single zero byte.
    wire::ByteWriter w(payload);
    // The scope's first byte: "A" with the users who have left, "N" without.
    requests::PutText(w, requests::UpToZero(scope).substr(0, 1), 1);
    requests::PutText(w, searchText, kSearchTextWidth);
    // The field number comes last, after 1 + 64 bytes of text, and ends the payload at 69 bytes.
    w.I32BE(searchField);
    return RequestList(spec, payload, list);
}

bool CBaseController::GetUserPicture(int userNumber, boost::shared_ptr<Picture>& picture)
{
    static const RequestSpec spec{.command = 20058,
                                  .failureKey = "IDS_FAIL_BRING_USER_PICTURE",
                                  .resultCodeBoxes = true,
                                  .silentCodes = {ResultCode::kNotFound}};
    // Cleared first, so every return of false leaves null and not the photo of the user asked for
    // before.
    picture.reset();
    std::vector<std::uint8_t> bytes;
    if (!RequestPayload(spec, requests::Int32Payload(userNumber), bytes))
        return false;
    // The limit is inclusive: an answer of exactly kMaxBytes is accepted. The check comes before
    // the bytes are moved into a Picture.
    if (bytes.size() > Picture::kMaxBytes) {
        ShowErrorBox(LoadUiText("IDS_S_PICTURE_TOO_LARGE"));
        return false;
    }
    // An empty answer is a success with a null picture, so the caller tests the pointer as well as
    // the result.
    if (!bytes.empty())
        picture = boost::make_shared<Picture>(std::move(bytes));
    return true;
}

bool CBaseController::EnrollUserPicture(int userNumber, int size, const std::uint8_t* bytes)
{
    static const RequestSpec spec{
        .command = 20059, .failureKey = "IDS_FAIL_ENROLL_USER_PICTURE", .resultCodeBoxes = true};
    // A negative size, or a positive one without data, is a caller's mistake and throws. Size 0
    // passes even with a null pointer.
    if (size < 0 || (size > 0 && !bytes))
        throw std::invalid_argument("a picture of " + std::to_string(size) + " bytes without its bytes");
    // The cast relies on the check above: a negative size would turn into a huge unsigned number
    // and be reported as too large a picture.
    if (static_cast<std::size_t>(size) > Picture::kMaxBytes) {
        ShowErrorBox(LoadUiText("IDS_S_PICTURE_TOO_LARGE"));
        return false;
    }
    // The number comes first and the image follows with no length field, so a picture of 1000
    // bytes makes a payload of 1004. With size 0 only the number is sent.
    std::vector<std::uint8_t> payload = requests::Int32Payload(userNumber);
    if (size > 0)
        payload.insert(payload.end(), bytes, bytes + size);
    return RequestNoPayload(spec, payload);
}

int CBaseController::CheckUserNumber(int userNumber)
{
    static const RequestSpec spec{.command = 20060};
    // Only the true or false of the request is passed on, as 1 or 0; a 0 carries no reason with
    // it.
    return RequestUnchecked(spec, requests::Int32Payload(userNumber)) ? 1 : 0;
}

bool CBaseController::GetUserColumnValues(int column, std::list<std::string>& values)
{
    static const RequestSpec spec{.command = 1073,
                                  .failureKey = kListFailure,
                                  .resultCodeBoxes = true,
                                  .timestampWindow = kWideTimestampWindow};
    return RequestValues(spec, requests::Int32Payload(column), kColumnValueWidth, values,
                         [](wire::ByteReader& r) { return r.Text(kColumnValueWidth); });
}

bool CBaseController::SaveUserBatch(const std::list<wkUser>& users)
{
    static const RequestSpec spec{.command = 20131,
                                  .road = FailureRoad::Throw,
                                  .failureKey = "IDS_S_FAIL_CHANGE_WORK_DATA",
                                  .resultCodeBoxes = true};
    // The users travel in one payload, so the result is for the batch as a whole and does not tell
    // which record failed.
    return RequestNoPayload(spec, requests::RecordsPayload(users));
}
