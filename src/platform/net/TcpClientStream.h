#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// A transport failure of the TCP stream. `what()` is a developer's text; the
// protocol layer turns the kind, host and port into the user's message.
class StreamError : public std::runtime_error {
public:
    enum class Kind {
        UnknownHost,    // the name did not resolve
        Refused,        // nothing listens on the port
        ConnectTimeout, // no connection within the connect time-out
        AnswerTimeout,  // the answer did not arrive within the answer time-out
        Reset,          // the peer reset the connection
        Lost,           // the connection ended before the expected bytes
        Failed,         // any other system failure
    };

    StreamError(Kind kind, std::string host, int port, std::string detail);

    Kind kind() const { return kind_; }
    const std::string& host() const { return host_; }
    int port() const { return port_; }
    // The system's own text of the failure, or empty.
    const std::string& detail() const { return detail_; }

private:
    Kind kind_;
    std::string host_;
    int port_;
    std::string detail_;
};

// A blocking TCP client connection: construct with host and port, Open,
// Write and Flush a request, read the answer, Close. Every read fails with
// StreamError::Kind::Lost when the connection ends early: bytes are never
// made up. The answer time-out runs from each Flush to the end of the reads
// that follow it.
class TcpClientStream {
public:
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds kDefaultAnswerTimeout{120'000};

    TcpClientStream(std::string host, int port);
    ~TcpClientStream();
    TcpClientStream(const TcpClientStream&) = delete;
    TcpClientStream& operator=(const TcpClientStream&) = delete;

    void SetConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    // No value: wait as long as the server works.
    void SetAnswerTimeout(std::optional<std::chrono::milliseconds> timeout) { answerTimeout_ = timeout; }
    std::optional<std::chrono::milliseconds> AnswerTimeout() const { return answerTimeout_; }

    // Resolves the host and connects within the connect time-out.
    void Open();
    bool IsOpen() const { return fd_ >= 0; }

    // Queues bytes; Flush sends everything queued.
    void Write(const void* data, std::size_t length);
    void Flush();

    std::uint8_t ReadByte();
    // Exactly `length` bytes.
    void ReadBlock(void* data, std::size_t length);
    // At least one and at most `length` bytes, as they arrive.
    std::size_t ReadSome(void* data, std::size_t length);

    // Idempotent; also done by the destructor.
    void Close();

    const std::string& Host() const { return host_; }
    int Port() const { return port_; }

private:
    enum class Wait { Read, Write };
    void WaitReady(Wait what, std::chrono::steady_clock::time_point deadline, bool hasDeadline);
    std::size_t ReceiveAvailable(void* data, std::size_t length);
    [[noreturn]] void Fail(StreamError::Kind kind, const std::string& detail) const;
    void RequireOpen() const;

    std::string host_;
    int port_;
    int fd_ = -1;
    std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
    std::optional<std::chrono::milliseconds> answerTimeout_ = kDefaultAnswerTimeout;
    std::chrono::steady_clock::time_point answerDeadline_{};
    std::vector<std::uint8_t> out_;
    std::vector<std::uint8_t> in_;
    std::size_t inPos_ = 0;
};

// Called now and then while a stream waits on the thread of the
// application object (first after one slice of the wait, so a quick answer
// calls nothing), so its windows can repaint. It must not dispatch user
// input. `waitEnded` is called once when a wait in which `hook` ran is
// over, answered or failed. Empty (the default) calls nothing.
void SetStreamWaitHook(std::function<void()> hook, std::function<void()> waitEnded = {});

} // namespace platform
