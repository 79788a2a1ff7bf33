#include "peer/LoginHandler.h"

#include "peer/TestServer.h"
#include "protocol/CBaseController.h"
#include "protocol/LoginProof.h"

#include <botan/auto_rng.h>

#include <memory>

namespace peer {
namespace {

std::vector<std::uint8_t> RandomBytes(std::size_t count)
{
    Botan::AutoSeeded_RNG rng;
    std::vector<std::uint8_t> bytes(count);
    rng.randomize(bytes.data(), bytes.size());
    return bytes;
}

using LoginSession = std::shared_ptr<login::server::Session>;

} // namespace

void RegisterLogin(TestServer& server, PasswordLookup passwordOf)
{
    server.HandleRaw(20001, [passwordOf](const ReceivedRequest& request, PeerConnection& connection) {
        const std::string loginId(request.body.begin(), request.body.end());
        const std::optional<std::string> password = passwordOf(loginId);
        if (!password)
            return PeerAnswer::Raw(ResultCode::kAuthenticationFailed, {});
        const auto& n = login::server::DefaultGroupN();
        const auto verifier =
            login::server::MakeVerifier(n, login::server::kDefaultGenerator, RandomBytes(16), *password);
        auto session = std::make_shared<login::server::Session>(n, login::server::kDefaultGenerator, verifier,
                                                                RandomBytes(32));
        connection.State() = session;
        return PeerAnswer::Raw(ResultCode::kSuccess, session->Step1AnswerBody());
    });
    server.HandleRaw(20002, [&server](const ReceivedRequest& request, PeerConnection& connection) {
        const LoginSession* session = std::any_cast<LoginSession>(&connection.State());
        if (!session || !(*session)->VerifyStep2(request.body))
            return PeerAnswer::Raw(ResultCode::kAuthenticationFailed, {});
        server.SetSessionKey((*session)->Key());
        return PeerAnswer::Raw(ResultCode::kSuccess, {});
    });
}

} // namespace peer
