#pragma once

#include "protocol/SecretWipe.h"

#include <QString>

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

// Logs the administrator in: the two-step password proof on one connection
// to the session's server, the session key, the ID remembered in config.conf,
// then the administrator's authority. The password and its narrow copy are
// wiped. Throws LoginTransportError for the connection and std::exception
// for everything else; `outcome` shows how far it came.
void RunAdministratorLogin(const QString& loginId, QString& password, LoginOutcome& outcome);
