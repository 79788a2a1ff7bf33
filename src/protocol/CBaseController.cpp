#include "protocol/RequestRoad.h"

#include "platform/net/TcpClientStream.h"
#include "protocol/AuthenticatedBody.h"
#include "protocol/ClientSession.h"
#include "protocol/MessageFrame.h"
#include "protocol/ProtocolErrors.h"
#include "protocol/TransportErrorText.h"
#include "text/UiText.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

// An answer body longer than this carries an authenticated body to check.
constexpr std::uint32_t kBareAnswerLength = 33;

struct Answer {
    std::uint32_t code = 0;
    MessageFramePtr frame;
    std::optional<std::vector<std::uint8_t>> streamedMac;
};

// Steps 1 to 4 of the road: build, connect, send, read (the answer's MAC
// computed as it arrives); the stream is closed on every path.
Answer Transact(const RequestSpec& spec, std::span<const std::uint8_t> payload, const SessionKey& key)
{
    const ClientSession* session = GetClientSession();
    if (!session)
        throw zanfel::InvalidHeader();

    AuthenticatedBody body;
    body.SetPayload(payload.data(), payload.size());
    body.ComputeBodyMac(session->GetLoginId(), ClientSession::CurrentTimestampText(), key.Bytes().data(),
                        key.Bytes().size());
    body.BuildAuthenticatedBody();
    const MessageFrame request(spec.command, body.Serialized());

    const std::string host =
        session->GetServerChk() == 1 ? session->GetServerDomain() : session->GetServerIp();
    platform::TcpClientStream stream(host, session->GetServerPort());
    if (spec.waitsForServer)
        stream.SetAnswerTimeout(std::nullopt);
    stream.Open();
    WriteMessageFrame(stream, request);
    StreamingAnswerMac mac(key.Bytes());
    Answer answer;
    answer.frame = ReadMessageFrame(stream, &mac);
    answer.code = answer.frame->GetCode();
    answer.streamedMac = mac.Result();
    return answer;
}

const char* FailureKey(const RequestSpec& spec, std::uint32_t code)
{
    if (code == ResultCode::kNotFound && spec.notFoundKey)
        return spec.notFoundKey;
    if (code == ResultCode::kDuplicateKey && spec.duplicateKey)
        return spec.duplicateKey;
    return spec.failureKey;
}

} // namespace

void CBaseController::ShowResultCodeMessage(std::uint32_t code)
{
    switch (code) {
    case ResultCode::kAuthenticationFailed:
        ShowErrorBox(LoadUiText("IDS_FAIL_AUTHENTICATION"));
        break;
    case ResultCode::kLogInAgain:
        ShowErrorBox(LoadUiText("IDS_S_RETRY_LOGIN"));
        break;
    case ResultCode::kTimestampRejected:
        ShowErrorBox(LoadUiText("IDS_S_INVALID_TIMESTAMP"));
        break;
    default:
        break;
    }
}

std::span<const std::uint8_t> CBaseController::CheckAnswer(const MessageFrame& answer,
                                                           std::span<const std::uint8_t> key,
                                                           std::int64_t timestampWindow, PayloadRule rule,
                                                           std::span<const std::uint8_t> streamedMac)
{
    if (rule.kind == PayloadRule::Unchecked || answer.GetLength() <= kBareAnswerLength)
        return {};
    if ((rule.kind == PayloadRule::Exactly || rule.kind == PayloadRule::Multiple) && rule.size == 0)
        throw std::invalid_argument("a record size of 0 bytes");
    const AnswerView view(answer.Body(), answer.GetLength());
    const bool macValid =
        streamedMac.empty() ? view.VerifyBodyMac(key.data(), key.size()) : view.MatchesMac(streamedMac);
    if (!macValid)
        throw zanfel::InvalidHMAC();
    view.CheckTimestamp(timestampWindow);
    const std::size_t length = view.GetPayloadLength();
    if ((rule.kind == PayloadRule::Exactly && length != rule.size) ||
        (rule.kind == PayloadRule::Multiple && length % rule.size != 0))
        throw zanfel::InvalidBody();
    return view.Payload();
}

bool CBaseController::Exchange(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                               PayloadRule rule, CheckedAnswer& answer)
{
    if ((rule.kind == PayloadRule::Exactly || rule.kind == PayloadRule::Multiple) && rule.size == 0)
        throw std::invalid_argument("a record size of 0 bytes");

    const SessionKey key = GetClientSession() ? GetClientSession()->GetSessionKey() : SessionKey();
    Answer reply;
    try {
        reply = Transact(spec, payload, key);
        if (reply.code == ResultCode::kSuccess) {
            const std::span<const std::uint8_t> streamed =
                reply.streamedMac ? std::span<const std::uint8_t>(*reply.streamedMac)
                                  : std::span<const std::uint8_t>();
            answer.payload = CheckAnswer(*reply.frame, key.Bytes(), spec.timestampWindow, rule, streamed);
            answer.frame = std::move(reply.frame);
        }
    } catch (const platform::StreamError& e) {
        throw std::runtime_error(TransportErrorText(e));
    } catch (const zanfel::kov_exception& e) {
        throw std::logic_error(e.what());
    }

    if (rule.kind == PayloadRule::Unchecked)
        return reply.code == ResultCode::kSuccess;
    if (spec.resultCodeBoxes)
        ShowResultCodeMessage(reply.code);
    if (reply.code == ResultCode::kSuccess)
        return true;

    if (std::find(spec.silentCodes.begin(), spec.silentCodes.end(), reply.code) != spec.silentCodes.end())
        return false;
    const char* failureKey = FailureKey(spec, reply.code);
    if (spec.road == FailureRoad::Throw)
        throw std::runtime_error(failureKey ? LoadUiTextNarrow(failureKey) : std::string());
    if (failureKey)
        ShowErrorBox(LoadUiText(failureKey));
    return false;
}

bool CBaseController::RequestNoPayload(const RequestSpec& spec, std::span<const std::uint8_t> payload)
{
    CheckedAnswer ignored;
    return Exchange(spec, payload, {PayloadRule::Any, 0}, ignored);
}

bool CBaseController::RequestPayload(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                                     std::vector<std::uint8_t>& answer)
{
    CheckedAnswer checked;
    if (!Exchange(spec, payload, {PayloadRule::Any, 0}, checked))
        return false;
    answer.assign(checked.payload.begin(), checked.payload.end());
    return true;
}

bool CBaseController::RequestUnchecked(const RequestSpec& spec, std::span<const std::uint8_t> payload)
{
    CheckedAnswer ignored;
    return Exchange(spec, payload, {PayloadRule::Unchecked, 0}, ignored);
}
