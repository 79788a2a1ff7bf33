#pragma once

#include "peer/TestServer.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"

#include <gtest/gtest.h>

#include <string>

class ClientSession;

// A running test server and the process-wide session pointed at it, with
// the same session key on both sides and a login ID set: a request made
// while it lives reaches the server.
class PeerEnvironment {
public:
    static constexpr const char* kLoginId = "admin";

    explicit PeerEnvironment(const std::string& loginId = kLoginId, const SessionKey& key = TestKey());
    PeerEnvironment(const PeerEnvironment&) = delete;
    PeerEnvironment& operator=(const PeerEnvironment&) = delete;

    peer::TestServer& Server() { return server_; }
    ClientSession& Session() const;

    // A fixed 32-byte key (that of the known-answer bodies).
    static SessionKey TestKey();

private:
    peer::TestServer server_;
    ScopedSession session_;
};

// For tests that talk to the server:
//
//   TEST_F(PeerFixture, ListsDepartments) {
//       server.Handle(20044, [](auto&) { return peer::PeerAnswer::Payload(...); });
//       ...
//   }
//
// Boxes are answered and recorded by `boxes`.
class PeerFixture : public ::testing::Test {
protected:
    ScriptedMessageBox boxes;
    PeerEnvironment env;
    peer::TestServer& server = env.Server();
};
