#pragma once

#include "protocol/SessionKey.h"

#include <any>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

// A T/A server on 127.0.0.1 and an ephemeral port, for tests and the demo
// server. It reads real frames, checks the MAC and timestamp of every
// authenticated request with the session key it shares with the client,
// answers with authenticated bodies (fresh timestamp, MAC), keeps a log of
// what it received, and lets a test deform any command's answer.
//
// Commands are served by handlers; a command without one is answered with
// code 0 and no payload. Handlers of other parts (the login's proof, a store
// of master data) register themselves from their own files:
//
//   void RegisterStore(peer::TestServer& server, Store& store)
//   {
//       server.Handle(20044, [&](const peer::ReceivedRequest& r) { return store.Departments(r); });
//   }
namespace peer {

// One frame the server received.
struct ReceivedRequest {
    std::uint32_t command = 0;
    std::vector<std::uint8_t> body; // as received
    int connection = 0;             // 1, 2, ... in the order connections were accepted
    // Of an authenticated body (commands without a raw handler):
    bool authenticated = false; // the body has the layout of one
    bool macValid = false;
    bool timestampValid = false;
    std::string loginId;   // the ID field up to its first zero byte
    std::string timestamp; // the timestamp field up to its first zero byte
    std::vector<std::uint8_t> payload;
};

// A handler's answer.
struct PeerAnswer {
    std::uint32_t code = 0;
    // Sent in an authenticated body, unless rawBody is set.
    std::vector<std::uint8_t> payload = {};
    // Sent as the body exactly as it stands (the login's answers).
    std::optional<std::vector<std::uint8_t>> rawBody = std::nullopt;

    static PeerAnswer Code(std::uint32_t code) { return {code, {}, std::nullopt}; }
    static PeerAnswer Payload(std::vector<std::uint8_t> payload)
    {
        return {0, std::move(payload), std::nullopt};
    }
    static PeerAnswer Raw(std::uint32_t code, std::vector<std::uint8_t> body)
    {
        return {code, {}, std::move(body)};
    }
};

// How to deform the answer to one command; fields combine. Unset fields
// leave the handler's answer as it is.
struct AnswerFault {
    std::optional<std::uint32_t> code = std::nullopt; // replaces the result code
    std::optional<std::vector<std::uint8_t>> payload =
        std::nullopt;                                        // replaces the payload (e.g. of the wrong size)
    std::int64_t timestampSkew = 0;                          // seconds added to the answer's timestamp
    std::optional<std::string> timestampText = std::nullopt; // the timestamp field's text as given
    bool corruptMac = false;                                 // one bit of the MAC flipped
    std::optional<std::uint32_t> macLength = std::nullopt;   // the MAC length field as given (a lie)
    bool emptyBody = false;                                  // the answer is only a header of length 0
    std::optional<std::size_t> truncateAfter = std::nullopt; // send this many bytes of the frame, then close
    std::optional<std::uint32_t> announcedLength =
        std::nullopt;                   // the header's length as given; closes after the body
    std::chrono::milliseconds delay{0}; // wait before answering
    bool closeWithoutAnswer = false;    // read the request, then close
    bool resetWithoutAnswer = false;    // read the request, then reset the connection
};

// What a raw handler may keep per connection (the login's step 1 for its step 2).
class PeerConnection {
public:
    explicit PeerConnection(int id) : id_(id) {}
    int Id() const { return id_; }
    std::any& State() { return state_; }

private:
    int id_;
    std::any state_;
};

class TestServer {
public:
    using Handler = std::function<PeerAnswer(const ReceivedRequest&)>;
    using RawHandler = std::function<PeerAnswer(const ReceivedRequest&, PeerConnection&)>;

    // Listens on 127.0.0.1:`port` (0: an ephemeral port) and starts serving.
    explicit TestServer(int port = 0);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int Port() const { return port_; }

    // The key of every MAC, checked and made.
    void SetSessionKey(const SessionKey& key);
    SessionKey GetSessionKey() const;

    // Serves an authenticated command: called only for requests whose MAC and
    // timestamp passed (others get code 3 or 5 from the server itself).
    void Handle(std::uint32_t command, Handler handler);
    // Serves a command whose body is not an authenticated body: the handler
    // sees the raw body and answers with PeerAnswer::Raw.
    void HandleRaw(std::uint32_t command, RawHandler handler);

    // Answers to the command are made once for each request body, at its
    // first request, and then sent again as they stand to every request with
    // that body that passes the checks: a benchmark's answer is ready before
    // the client is timed.
    void KeepAnswers(std::uint32_t command);

    // Deforms every later answer to the command until cleared.
    void SetFault(std::uint32_t command, AnswerFault fault);
    void ClearFault(std::uint32_t command);
    void ClearFaults();

    // The log, in the order the frames arrived.
    std::vector<ReceivedRequest> Received() const;
    std::vector<ReceivedRequest> ReceivedFor(std::uint32_t command) const;
    void ClearReceived();

    // Stops listening, ends every connection and joins the threads. Idempotent.
    void Stop();

    // Answers timestamps outside this window with code 5.
    static constexpr std::int64_t kRequestWindow = 43200;
    // Requests announcing a longer body end their connection.
    static constexpr std::uint32_t kMaxRequestBody = 64u << 20;

private:
    struct Connection {
        int fd = -1;
        std::thread thread;
        bool done = false;
    };

    void AcceptLoop();
    void Serve(Connection* connection, int id);
    // False when the connection is to end.
    bool Answer(int fd, ReceivedRequest& request, PeerConnection& state);
    void ReapFinished();
    bool SleepUnlessStopped(std::chrono::milliseconds delay);

    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    int port_ = 0;
    std::thread acceptThread_;

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    int nextConnection_ = 1;
    std::list<Connection> connections_;
    SessionKey key_;
    std::map<std::uint32_t, Handler> handlers_;
    std::map<std::uint32_t, RawHandler> rawHandlers_;
    std::map<std::uint32_t, AnswerFault> faults_;
    std::set<std::uint32_t> keptCommands_;
    // The answer made for each request body of a kept command.
    std::map<std::pair<std::uint32_t, std::vector<std::uint8_t>>,
             std::shared_ptr<const std::vector<std::uint8_t>>>
        keptAnswers_;
    std::vector<ReceivedRequest> received_;
};

} // namespace peer
