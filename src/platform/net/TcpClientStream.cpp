#include "platform/net/TcpClientStream.h"

#include <QCoreApplication>
#include <QThread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

namespace platform {

namespace {

// How often a wait on the application thread gives the hook a turn.
constexpr std::chrono::milliseconds kHookSlice{50};
// Bytes asked of the system per receive; reads are served from this buffer.
constexpr std::size_t kReceiveChunk = 64 * 1024;

std::mutex g_hookMutex;
std::function<void()> g_hook;
std::function<void()> g_hookEnd;

struct WaitHooks {
    std::function<void()> turn;
    std::function<void()> end;
};

WaitHooks HooksForThisThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return {};
    std::lock_guard lock(g_hookMutex);
    return {g_hook, g_hookEnd};
}

std::string SystemText(int error)
{
    return std::strerror(error);
}

const char* KindText(StreamError::Kind kind)
{
    switch (kind) {
    case StreamError::Kind::UnknownHost:
        return "unknown host";
    case StreamError::Kind::Refused:
        return "connection refused";
    case StreamError::Kind::ConnectTimeout:
        return "connect timed out";
    case StreamError::Kind::AnswerTimeout:
        return "answer timed out";
    case StreamError::Kind::Reset:
        return "connection reset";
    case StreamError::Kind::Lost:
        return "connection lost";
    case StreamError::Kind::Failed:
        break;
    }
    return "connection failed";
}

struct AddrInfoDeleter {
    void operator()(addrinfo* p) const { freeaddrinfo(p); }
};

} // namespace

StreamError::StreamError(Kind kind, std::string host, int port, std::string detail)
    : std::runtime_error(host + ":" + std::to_string(port) + ": " + KindText(kind) +
                         (detail.empty() ? std::string() : " (" + detail + ")")),
      kind_(kind), host_(std::move(host)), port_(port), detail_(std::move(detail))
{
}

void SetStreamWaitHook(std::function<void()> hook, std::function<void()> waitEnded)
{
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
    g_hookEnd = std::move(waitEnded);
}

TcpClientStream::TcpClientStream(std::string host, int port) : host_(std::move(host)), port_(port) {}

TcpClientStream::~TcpClientStream()
{
    Close();
}

void TcpClientStream::Fail(StreamError::Kind kind, const std::string& detail) const
{
    throw StreamError(kind, host_, port_, detail);
}

void TcpClientStream::RequireOpen() const
{
    if (fd_ < 0)
        Fail(StreamError::Kind::Failed, "the stream is not open");
}

void TcpClientStream::Open()
{
    Close();
    if (port_ <= 0 || port_ > 65535)
        Fail(StreamError::Kind::Failed, "port out of range");

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port_);
    const int rc = getaddrinfo(host_.c_str(), service.c_str(), &hints, &found);
    if (rc != 0 || !found) {
        if (rc == EAI_SYSTEM)
            Fail(StreamError::Kind::UnknownHost, SystemText(errno));
        Fail(StreamError::Kind::UnknownHost, gai_strerror(rc));
    }
    std::unique_ptr<addrinfo, AddrInfoDeleter> list(found);

    const auto deadline = std::chrono::steady_clock::now() + connectTimeout_;
    int lastError = ECONNREFUSED;
    bool timedOut = false;
    for (const addrinfo* a = list.get(); a; a = a->ai_next) {
        const int fd = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        fd_ = fd;
        if (connect(fd, a->ai_addr, a->ai_addrlen) == 0) {
            lastError = 0;
        } else if (errno != EINPROGRESS) {
            lastError = errno;
        } else {
            try {
                WaitReady(Wait::Write, deadline, true);
                int error = 0;
                socklen_t len = sizeof error;
                if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0)
                    error = errno;
                lastError = error;
            } catch (const StreamError& e) {
                if (e.kind() != StreamError::Kind::AnswerTimeout)
                    throw;
                timedOut = true;
                lastError = ETIMEDOUT;
            }
        }
        if (lastError == 0) {
            const int one = 1;
            setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            return;
        }
        Close();
        if (timedOut)
            break;
    }
    if (timedOut)
        Fail(StreamError::Kind::ConnectTimeout, {});
    if (lastError == ECONNREFUSED)
        Fail(StreamError::Kind::Refused, {});
    if (lastError == ETIMEDOUT)
        Fail(StreamError::Kind::ConnectTimeout, {});
    Fail(StreamError::Kind::Failed, SystemText(lastError));
}

void TcpClientStream::WaitReady(Wait what, std::chrono::steady_clock::time_point deadline, bool hasDeadline)
{
    const WaitHooks hooks = HooksForThisThread();
    const std::function<void()>& hook = hooks.turn;
    // A wait in which the hook ran is reported over on every way out.
    struct TurnsOver {
        const std::function<void()>& end;
        bool turned = false;
        ~TurnsOver()
        {
            if (turned && end)
                end();
        }
    } over{hooks.end};
    for (;;) {
        int timeoutMs = -1;
        if (hasDeadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                Fail(StreamError::Kind::AnswerTimeout, {});
            timeoutMs = static_cast<int>(std::min<std::int64_t>(left.count() + 1, 1 << 30));
        }
        if (hook)
            timeoutMs = timeoutMs < 0 ? static_cast<int>(kHookSlice.count())
                                      : std::min(timeoutMs, static_cast<int>(kHookSlice.count()));
        pollfd p{fd_, static_cast<short>(what == Wait::Read ? POLLIN : POLLOUT), 0};
        const int rc = poll(&p, 1, timeoutMs);
        if (rc > 0)
            return; // errors and hang-ups show in the call that follows
        if (rc < 0 && errno != EINTR)
            Fail(StreamError::Kind::Failed, SystemText(errno));
        if (hook) {
            over.turned = true;
            hook();
        }
    }
}

void TcpClientStream::Write(const void* data, std::size_t length)
{
    RequireOpen();
    const auto* p = static_cast<const std::uint8_t*>(data);
    out_.insert(out_.end(), p, p + length);
}

void TcpClientStream::Flush()
{
    RequireOpen();
    const bool hasDeadline = answerTimeout_.has_value();
    if (hasDeadline)
        answerDeadline_ = std::chrono::steady_clock::now() + *answerTimeout_;
    std::size_t sent = 0;
    while (sent < out_.size()) {
        const ssize_t n = send(fd_, out_.data() + sent, out_.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            WaitReady(Wait::Write, answerDeadline_, hasDeadline);
            continue;
        }
        const int error = errno;
        out_.clear();
        if (error == ECONNRESET || error == EPIPE)
            Fail(StreamError::Kind::Reset, {});
        Fail(StreamError::Kind::Failed, SystemText(error));
    }
    out_.clear();
    // The answer's own time-out starts once the request is out.
    if (hasDeadline)
        answerDeadline_ = std::chrono::steady_clock::now() + *answerTimeout_;
}

std::size_t TcpClientStream::ReceiveAvailable(void* data, std::size_t length)
{
    for (;;) {
        const ssize_t n = recv(fd_, data, length, 0);
        if (n > 0)
            return static_cast<std::size_t>(n);
        if (n == 0)
            Fail(StreamError::Kind::Lost, {});
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            WaitReady(Wait::Read, answerDeadline_, answerTimeout_.has_value());
            continue;
        }
        const int error = errno;
        if (error == ECONNRESET)
            Fail(StreamError::Kind::Reset, {});
        Fail(StreamError::Kind::Failed, SystemText(error));
    }
}

std::size_t TcpClientStream::ReadSome(void* data, std::size_t length)
{
    RequireOpen();
    if (length == 0)
        return 0;
    // A large read with nothing buffered goes straight into the caller's bytes.
    if (inPos_ == in_.size() && length >= kReceiveChunk) {
        in_.clear();
        inPos_ = 0;
        return ReceiveAvailable(data, length);
    }
    if (inPos_ == in_.size()) {
        in_.resize(kReceiveChunk);
        inPos_ = 0;
        try {
            in_.resize(ReceiveAvailable(in_.data(), in_.size()));
        } catch (...) {
            in_.clear();
            throw;
        }
    }
    const std::size_t n = std::min(length, in_.size() - inPos_);
    std::memcpy(data, in_.data() + inPos_, n);
    inPos_ += n;
    return n;
}

std::uint8_t TcpClientStream::ReadByte()
{
    std::uint8_t b = 0;
    ReadSome(&b, 1);
    return b;
}

void TcpClientStream::ReadBlock(void* data, std::size_t length)
{
    auto* p = static_cast<std::uint8_t*>(data);
    std::size_t got = 0;
    while (got < length)
        got += ReadSome(p + got, length - got);
}

void TcpClientStream::Close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    out_.clear();
    in_.clear();
    inPos_ = 0;
}

} // namespace platform
