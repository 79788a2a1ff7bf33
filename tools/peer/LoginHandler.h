#pragma once

#include <functional>
#include <optional>
#include <string>

namespace peer {

class TestServer;

// The password of an account by its login ID (narrow bytes), or nothing.
using PasswordLookup = std::function<std::optional<std::string>(const std::string& loginId)>;

// Serves the login's two steps (20001, 20002) as a T/A server does: the
// verifier from a fresh salt and the account's password, B sent unreduced,
// the client's M checked; a proof that holds makes its session key the key
// of every later request. An unknown ID or a wrong proof is answered with 3.
void RegisterLogin(TestServer& server, PasswordLookup passwordOf);

} // namespace peer
