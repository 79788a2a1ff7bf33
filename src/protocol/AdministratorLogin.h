#pragma once

#include "protocol/SecretWipe.h"

#include <QString>

#include <chrono>
#include <stdexcept>

// How far a login came: logged in once the proof succeeded and the ID is
// stored; the authority once the administrator's record was read.
struct LoginOutcome {
    int loggedIn = 0;
    int authority = -1;
};

// A failure of the connection to the server (unreachable, lost, timed out),
// carrying the transport's message.
class LoginTransportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The proof's two answers are small: a silent server holds the login no longer than this.
inline constexpr std::chrono::milliseconds kLoginAnswerTimeout{15'000};

// Logs the administrator in: the two-step password proof on one connection
// to the session's server, the session key, the ID remembered in config.conf,
// then the administrator's authority. The password and its narrow copy are
// wiped. `outcome` shows how far it came. Every failure throws with the text
// that says what failed:
// - a refused proof (or a password the server's numbers cannot match), or an administrator record that is
// missing (an empty
//   answer, or "no such administrator") or has an authority other than 0
//   or 1: "IDS_S_INPUT_PASSWORD_COMFIRM";
// - the connection (unreachable, refused, time-out, lost): LoginTransportError
//   with the transport's text;
// - a malformed answer: the protocol's text;
// - config.conf not written: "IDS_FAIL_CREATE_FILE";
// - any other refusal of the administrator request: that request's failure text.
void RunAdministratorLogin(const QString& loginId, QString& password, LoginOutcome& outcome,
                           std::chrono::milliseconds answerTimeout = kLoginAnswerTimeout);
