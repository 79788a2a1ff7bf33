/*
 * Runs a small TCP server on a thread of its own and builds the frames exchanged with it. The
 * constructor has the socket listening and the port known before the thread starts, so a client
 * may connect as soon as it returns. The thread waits on the listening socket and on a pipe at
 * once; the destructor writes to the pipe to end that wait, then joins.
 */
#include "BenchServer.h"

#include "protocol/AuthenticatedBody.h"
#include "protocol/ClientSession.h"
#include "protocol/MessageFrame.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace {

// Loops because recv may return fewer bytes than asked. An interrupted call is retried; a peer
// that closes early (0) or any other error gives false.
bool ReadExact(int fd, std::uint8_t* data, std::size_t length)
{
    for (std::size_t got = 0; got < length;) {
        const ssize_t n = recv(fd, data + got, length - got, 0);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (!(n < 0 && errno == EINTR))
            return false;
    }
    return true;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t length)
{
    for (std::size_t sent = 0; sent < length;) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the benchmark process.
        const ssize_t n = send(fd, data + sent, length - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (!(n < 0 && errno == EINTR))
            return false;
    }
    return true;
}

} // namespace

BenchServer::BenchServer(std::vector<std::uint8_t> answer) : answer_(std::move(answer))
{
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int one = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    // The port stays 0, so the kernel picks a free one at bind and getsockname reads it back.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listenFd_, 64) != 0 || getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        pipe2(wakePipe_, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("bench server: ") + std::strerror(errno));
    port_ = ntohs(addr.sin_port);
    // Started last, since Serve uses the socket and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

BenchServer::~BenchServer()
{
    // The poll in Serve has no timeout, so this byte is what wakes it. The descriptors are closed
    // only after the join, when the thread no longer uses them.
    const char wake = 1;
    (void)!write(wakePipe_[1], &wake, 1);
    thread_.join();
    ::close(listenFd_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

void BenchServer::Serve()
{
    std::vector<std::uint8_t> body;
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        // After EINTR the revents are still 0, so the loop simply polls again.
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const int one = 1;
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        std::uint8_t header[8];
        if (ReadExact(fd, header, sizeof header)) {
            // The body length is big-endian in bytes 4 to 7: 00 00 01 02 gives 258.
            const std::uint32_t length = (std::uint32_t{header[4]} << 24) | (std::uint32_t{header[5]} << 16) |
                                         (std::uint32_t{header[6]} << 8) | header[7];
            // The request body is read to its end before answering, because closing a socket with
            // unread input can reset the connection and lose the answer.
            body.resize(length);
            if (ReadExact(fd, body.data(), length))
                WriteAll(fd, answer_.data(), answer_.size());
        }
        ::close(fd);
    }
}

std::vector<std::uint8_t> AuthenticatedAnswerFrame(std::span<const std::uint8_t> key,
                                                   std::span<const std::uint8_t> payload)
{
    AuthenticatedBody body;
    body.SetPayload(payload.data(), payload.size());
    body.ComputeBodyMac("admin", ClientSession::CurrentTimestampText(), key.data(), key.size());
    body.BuildAuthenticatedBody();
    return MessageFrame(0, body.Serialized()).Serialize();
}

std::vector<std::uint8_t> BareRequestFrame()
{
    return MessageFrame(0, {}).Serialize();
}
