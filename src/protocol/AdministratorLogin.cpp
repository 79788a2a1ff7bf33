#include "protocol/AdministratorLogin.h"

#include "platform/net/TcpClientStream.h"
#include "protocol/CBaseController.h"
#include "protocol/ClientSession.h"
#include "protocol/LoginProof.h"
#include "protocol/MessageFrame.h"
#include "protocol/SecretWipe.h"
#include "protocol/TransportErrorText.h"
#include "protocol/records/wkManager.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <array>

namespace {

constexpr std::uint32_t kStep1 = 20001;
constexpr std::uint32_t kStep2 = 20002;

std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The server's refusal of the ID or the proof.
[[noreturn]] void Refused()
{
    throw std::runtime_error(LoadUiTextNarrow("IDS_S_INPUT_PASSWORD_COMFIRM"));
}

// Steps 3 to 6: the proof on one connection; gives the session key.
SessionKey RunProof(ClientSession& session, const std::string& loginId, const std::string& passwordBytes,
                    std::chrono::milliseconds answerTimeout)
{
    const std::string host = session.GetServerChk() == 1 ? session.GetServerDomain() : session.GetServerIp();
    platform::TcpClientStream stream(host, session.GetServerPort());
    stream.SetAnswerTimeout(answerTimeout);
    stream.Open();

    WriteMessageFrame(stream, MessageFrame(kStep1, Bytes(loginId)));
    const MessageFramePtr step1 = ReadMessageFrame(stream);
    if (step1->GetCode() != 0)
        Refused();
    const login::Step1Answer answer = login::ParseStep1Answer(step1->BodyBytes());

    std::array<std::uint8_t, 32> secret{};
    WipeOnExit wipeSecret(secret);
    session.Randomize(secret.data(), secret.size());
    const login::ClientProof proof = login::ComputeClientProof(answer, secret, passwordBytes);

    WriteMessageFrame(stream, MessageFrame(kStep2, login::BuildStep2Body(proof)));
    if (ReadMessageFrame(stream)->GetCode() != 0)
        Refused();
    stream.Close();
    return proof.key;
}

} // namespace

void RunAdministratorLogin(const QString& loginId, QString& password, LoginOutcome& outcome,
                           std::chrono::milliseconds answerTimeout)
{
    ClientSession* session = GetClientSession();
    if (!session)
        throw std::logic_error("no session");

    const std::string id = ToNarrow(loginId);
    std::string passwordBytes;
    WipeOnExit wipePassword(passwordBytes);
    {
        // The text is wiped once converted, also when it does not convert.
        WipeOnExit wipeText(password);
        passwordBytes = ToNarrow(password);
    }

    try {
        session->SetSessionKey(RunProof(*session, id, passwordBytes, answerTimeout));
    } catch (const platform::StreamError& e) {
        throw LoginTransportError(TransportErrorText(e));
    } catch (const login::PasswordMismatch&) {
        Refused();
    }

    // The ID as typed, untrimmed: remembered, and sent in every later body.
    session->SetLoginId(id);
    session->SetDefaultName(id);
    session->WriteConfig();
    outcome.loggedIn = 1;

    std::unique_ptr<kov_protocol::wkManager> manager;
    try {
        CBaseController().GetAdministrator(id, manager);
    } catch (const std::runtime_error& e) {
        // The server knowing no such administrator is a bad record like an empty answer.
        if (e.what() == LoadUiTextNarrow("IDS_S_NO_ADMINISTRATOR"))
            Refused();
        throw;
    }
    // Every successful login has an authority of 0 or 1.
    if (!manager || (manager->authority != 0 && manager->authority != 1))
        Refused();
    outcome.authority = manager->authority;
}
