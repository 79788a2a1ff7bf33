/*
 * Runs a loopback TCP server that answers framed requests and can spoil its answers on demand.
 * AcceptLoop gives each accepted connection a thread in Serve, which reads one frame at a time and
 * passes it to Answer; there the request is checked, logged, handled, and its answer built and
 * sent before the next frame is read. Handlers, faults, the key, the log and the connection list
 * are shared between threads under mutex_, which is released while a handler runs or a socket is
 * read or written. Stop wakes whatever blocks, then joins the accept thread before the connection
 * threads.
 */
#include "peer/TestServer.h"

#include "platform/os/Clock.h"
#include "protocol/ByteCodec.h"

#include <botan/mac.h>
#include <botan/mem_ops.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace peer {

namespace {

// Field widths of an authenticated body: a 4-byte MAC length, the MAC, the ID, the timestamp, then
// the payload. With no payload that is 4 + 20 + 20 + 10 = 54 bytes, the shortest body Inspect
// accepts.
constexpr std::size_t kIdLength = 20;
constexpr std::size_t kTimestampLength = 10;
constexpr std::size_t kMacLength = 20;

// The parts are hashed as one run of bytes, so their order must match the order in the body. ID
// and timestamp go in at full width, zero padding included.
std::vector<std::uint8_t> HmacSha1(const SessionKey& key,
                                   std::initializer_list<std::span<const std::uint8_t>> parts)
{
    auto mac = Botan::MessageAuthenticationCode::create_or_throw("HMAC(SHA-1)");
    mac->set_key(key.Bytes().data(), key.Bytes().size());
    for (const auto& part : parts)
        if (!part.empty())
            mac->update(part.data(), part.size());
    const auto out = mac->final();
    return {out.begin(), out.end()};
}

std::string FieldText(std::span<const std::uint8_t> field)
{
    // A field filled to its last byte has no zero; find then returns the end and the whole field
    // is taken.
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

// Reads exactly `length` bytes; false when the peer closed or the socket failed.
bool ReadExact(int fd, std::uint8_t* data, std::size_t length)
{
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = recv(fd, data + got, length - got, 0);
        if (n > 0)
            got += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return false;
    }
    return true;
}

// send may take only part of the data, so it is repeated from where it stopped. MSG_NOSIGNAL makes
// a closed peer an error return here instead of a SIGPIPE that would end the process.
bool WriteAll(int fd, const std::uint8_t* data, std::size_t length)
{
    std::size_t sent = 0;
    while (sent < length) {
        const ssize_t n = send(fd, data + sent, length - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return false;
    }
    return true;
}

// Parses the authenticated layout and checks MAC and timestamp under the key.
void Inspect(ReceivedRequest& r, const SessionKey& key)
{
    wire::ByteReader reader(r.body);
    if (reader.Remaining() < 4)
        return;
    const std::uint32_t macLength = reader.U32BE();
    // Returning here leaves authenticated false, which Answer turns into code 3. The size is
    // checked before any field is read, so the fixed-width reads below stay inside the body.
    if (macLength != kMacLength || reader.Remaining() < kMacLength + kIdLength + kTimestampLength)
        return;
    const auto mac = reader.Raw(kMacLength);
    const auto id = reader.Raw(kIdLength);
    const auto stamp = reader.Raw(kTimestampLength);
    const auto payload = reader.Raw(reader.Remaining());
    r.authenticated = true;
    r.loginId = FieldText(id);
    r.timestamp = FieldText(stamp);
    r.payload.assign(payload.begin(), payload.end());
    const auto expected = HmacSha1(key, {id, stamp, payload});
    r.macValid = Botan::constant_time_compare(expected.data(), mac.data(), kMacLength);
    try {
        // stoll throws on text without a number or out of range, and stops at the first non-digit
        // after one. Comparing used with the length rejects the latter: "123x" gives used 3
        // against size 4. Both ends of the window are accepted.
        std::size_t used = 0;
        const long long at = std::stoll(r.timestamp, &used);
        const std::int64_t now = platform::NowSeconds();
        r.timestampValid = used == r.timestamp.size() && now - TestServer::kRequestWindow <= at &&
                           at <= now + TestServer::kRequestWindow;
    } catch (const std::exception&) {
        r.timestampValid = false;
    }
}

std::vector<std::uint8_t> AuthenticatedAnswerBody(const SessionKey& key,
                                                  std::span<const std::uint8_t> idField,
                                                  const AnswerFault& fault,
                                                  std::span<const std::uint8_t> payload)
{
    std::uint8_t id[kIdLength] = {};
    std::memcpy(id, idField.data(), std::min(idField.size(), kIdLength));
    // A given text wins over the skew. Either is written into a zeroed field, so shorter text is
    // zero-padded and longer text is cut to 10 bytes.
    const std::string stampText = fault.timestampText
                                      ? *fault.timestampText
                                      : std::to_string(platform::NowSeconds() + fault.timestampSkew);
    std::uint8_t stamp[kTimestampLength] = {};
    std::memcpy(stamp, stampText.data(), std::min(stampText.size(), kTimestampLength));

    // The MAC covers the timestamp as already deformed, so a timestamp fault reaches the client
    // under a valid MAC and tests the time check alone.
    std::vector<std::uint8_t> mac = HmacSha1(key, {id, stamp, payload});
    if (fault.corruptMac)
        mac[0] ^= 0x01;
    std::vector<std::uint8_t> body;
    wire::ByteWriter w(body);
    // Only the length field changes under this fault; the MAC that follows keeps its 20 bytes.
    w.U32BE(fault.macLength.value_or(static_cast<std::uint32_t>(mac.size())));
    w.Raw(std::span<const std::uint8_t>(mac));
    w.Raw(std::span<const std::uint8_t>(id));
    w.Raw(std::span<const std::uint8_t>(stamp));
    w.Raw(payload);
    return body;
}

} // namespace

TestServer::TestServer(int port)
{
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0)
        throw std::runtime_error("test server: socket failed");
    const int one = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // With port 0 the system picks the port at bind, and getsockname writes it back into addr for
    // port_.
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(listenFd_, 64) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 ||
        pipe2(wakePipe_, O_CLOEXEC) != 0) {
        // The text is taken before close, which may change errno.
        const std::string error = std::strerror(errno);
        ::close(listenFd_);
        throw std::runtime_error("test server: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " +
                                 error);
    }
    port_ = ntohs(addr.sin_port);
    // Started last, in the body: the thread uses the sockets set up above and members declared
    // after acceptThread_, which are all constructed by now.
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

TestServer::~TestServer()
{
    Stop();
}

void TestServer::Stop()
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        stopping_ = true;
        // shutdown makes a blocked recv or send in Serve return, but the closing is left to Serve.
        // An fd of -1 marks a connection Serve has already closed.
        for (Connection& c : connections_)
            if (c.fd >= 0)
                shutdown(c.fd, SHUT_RDWR);
    }
    stopped_.notify_all();
    const char wake = 1;
    (void)!write(wakePipe_[1], &wake, 1);
    // The accept thread goes first because it alone adds and removes connections; after that the
    // list can be walked without the lock. Holding mutex_ while joining would deadlock, since
    // Serve takes it to finish.
    if (acceptThread_.joinable())
        acceptThread_.join();
    for (Connection& c : connections_)
        if (c.thread.joinable())
            c.thread.join();
    connections_.clear();
    ::close(listenFd_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

void TestServer::SetSessionKey(const SessionKey& key)
{
    std::lock_guard lock(mutex_);
    key_ = key;
}

SessionKey TestServer::GetSessionKey() const
{
    std::lock_guard lock(mutex_);
    return key_;
}

void TestServer::Handle(std::uint32_t command, Handler handler)
{
    std::lock_guard lock(mutex_);
    handlers_[command] = std::move(handler);
}

void TestServer::HandleRaw(std::uint32_t command, RawHandler handler)
{
    std::lock_guard lock(mutex_);
    rawHandlers_[command] = std::move(handler);
}

void TestServer::SetFault(std::uint32_t command, AnswerFault fault)
{
    // Replaces the command's earlier fault as a whole; fields of the two are not merged.
    std::lock_guard lock(mutex_);
    faults_[command] = std::move(fault);
}

void TestServer::ClearFault(std::uint32_t command)
{
    std::lock_guard lock(mutex_);
    faults_.erase(command);
}

void TestServer::ClearFaults()
{
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<ReceivedRequest> TestServer::Received() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<ReceivedRequest> TestServer::ReceivedFor(std::uint32_t command) const
{
    std::lock_guard lock(mutex_);
    std::vector<ReceivedRequest> out;
    for (const ReceivedRequest& r : received_)
        if (r.command == command)
            out.push_back(r);
    return out;
}

void TestServer::ClearReceived()
{
    std::lock_guard lock(mutex_);
    received_.clear();
}

void TestServer::ReapFinished()
{
    // Finished entries are moved out under the lock and joined after it is released. The next
    // iterator is taken before splice, because afterwards the moved one belongs to the other list.
    std::list<Connection> finished;
    {
        std::lock_guard lock(mutex_);
        for (auto it = connections_.begin(); it != connections_.end();) {
            auto next = std::next(it);
            if (it->done)
                finished.splice(finished.end(), connections_, it);
            it = next;
        }
    }
    for (Connection& c : finished)
        c.thread.join();
}

void TestServer::AcceptLoop()
{
    for (;;) {
        // Built anew each turn, so revents is zero when a signal interrupts poll and the loop
        // simply waits again.
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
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
        // Must come before the lock below, as ReapFinished takes the same non-recursive mutex.
        ReapFinished();
        std::lock_guard lock(mutex_);
        // Stop may have run since accept returned. This socket was not in the list it walked, so
        // nothing else would shut it down.
        if (stopping_) {
            ::close(fd);
            return;
        }
        // A list keeps its elements in place, so the pointer given to the thread stays good while
        // others are added, removed or spliced.
        Connection& c = connections_.emplace_back();
        c.fd = fd;
        const int id = nextConnection_++;
        c.thread = std::thread([this, conn = &c, id] { Serve(conn, id); });
    }
}

void TestServer::Serve(Connection* connection, int id)
{
    const int fd = connection->fd;
    PeerConnection state(id);
    for (;;) {
        std::uint8_t header[8];
        if (!ReadExact(fd, header, sizeof header))
            break;
        // Two big-endian numbers: 00 00 4E 4C 00 00 00 36 is command 20044 with a 54-byte body to
        // follow.
        wire::ByteReader r(header);
        ReceivedRequest request;
        request.command = r.U32BE();
        const std::uint32_t length = r.U32BE();
        request.connection = id;
        // Checked before resize, so a large announced length allocates nothing. Exactly 64 MiB
        // still passes.
        if (length > kMaxRequestBody)
            break;
        request.body.resize(length);
        if (!ReadExact(fd, request.body.data(), length))
            break;
        if (!Answer(fd, request, state))
            break;
    }
    // Closing and setting -1 under one lock keeps Stop from shutting down a descriptor number the
    // system has since given to something else.
    std::lock_guard lock(mutex_);
    ::close(fd);
    connection->fd = -1;
    connection->done = true;
}

bool TestServer::SleepUnlessStopped(std::chrono::milliseconds delay)
{
    std::unique_lock lock(mutex_);
    // wait_for returns the predicate's value, so this is false when stopping, even if Stop came
    // before the wait began.
    return !stopped_.wait_for(lock, delay, [this] { return stopping_; });
}

bool TestServer::Answer(int fd, ReceivedRequest& request, PeerConnection& state)
{
    Handler handler;
    RawHandler rawHandler;
    AnswerFault fault;
    SessionKey key;
    {
        // Everything is copied out, so the handler runs without the lock and may itself call the
        // server's methods. A raw handler wins over a plain one for the same command.
        std::lock_guard lock(mutex_);
        if (auto it = rawHandlers_.find(request.command); it != rawHandlers_.end())
            rawHandler = it->second;
        else if (auto h = handlers_.find(request.command); h != handlers_.end())
            handler = h->second;
        if (auto f = faults_.find(request.command); f != faults_.end())
            fault = f->second;
        key = key_;
    }
    if (!rawHandler)
        Inspect(request, key);
    {
        // Logged before faults and handlers take effect, so a request that gets no answer still
        // appears in the log.
        std::lock_guard lock(mutex_);
        received_.push_back(request);
    }

    if (fault.resetWithoutAnswer) {
        // Linger on with zero seconds makes the close in Serve send a reset instead of an orderly
        // end.
        const linger reset{1, 0};
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        return false;
    }
    if (fault.closeWithoutAnswer)
        return false;
    if (fault.delay.count() > 0 && !SleepUnlessStopped(fault.delay))
        return false;

    std::shared_ptr<const std::vector<std::uint8_t>> kept;
    bool keep = false;
    {
        std::lock_guard lock(mutex_);
        if (keptCommands_.count(request.command)) {
            keep = true;
            if (auto k = keptAnswers_.find({request.command, request.payload}); k != keptAnswers_.end())
                kept = k->second;
        }
    }
    // Stays false for raw commands, which Inspect never sees, so their answers are not kept.
    const bool passed = request.authenticated && request.macValid && request.timestampValid;
    if (kept && passed)
        return WriteAll(fd, kept->data(), kept->size());

    PeerAnswer answer;
    if (rawHandler)
        answer = rawHandler(request, state);
    else if (!request.authenticated || !request.macValid)
        answer = PeerAnswer::Code(3);
    else if (!request.timestampValid)
        answer = PeerAnswer::Code(5);
    else if (handler)
        answer = handler(request);

    // Replaces the server's own 3 or 5 as well as a handler's code.
    const std::uint32_t code = fault.code.value_or(answer.code);
    std::vector<std::uint8_t> body;
    if (fault.emptyBody) {
        // nothing
    } else if (answer.rawBody && !fault.payload) {
        body = *answer.rawBody;
    } else {
        const std::vector<std::uint8_t>& payload = fault.payload ? *fault.payload : answer.payload;
        // The answer repeats the request's ID field, found at offset 4 + 20 = 24. A body without
        // the layout has none, and the answer's ID is then all zeros.
        const std::span<const std::uint8_t> idField =
            request.authenticated
                ? std::span<const std::uint8_t>(request.body).subspan(4 + kMacLength, kIdLength)
                : std::span<const std::uint8_t>();
        body = AuthenticatedAnswerBody(key, idField, fault, payload);
    }

    std::vector<std::uint8_t> frame;
    wire::ByteWriter w(frame);
    w.U32BE(code);
    w.U32BE(fault.announcedLength.value_or(static_cast<std::uint32_t>(body.size())));
    w.Raw(std::span<const std::uint8_t>(body));
    if (fault.truncateAfter) {
        WriteAll(fd, frame.data(), std::min(*fault.truncateAfter, frame.size()));
        return false;
    }
    if (keep && passed) {
        // Shared ownership lets the frame be sent after the lock is released, even if another
        // connection replaces the entry meanwhile.
        auto ready = std::make_shared<const std::vector<std::uint8_t>>(std::move(frame));
        {
            std::lock_guard lock(mutex_);
            keptAnswers_[{request.command, request.payload}] = ready;
        }
        return WriteAll(fd, ready->data(), ready->size()) && !fault.announcedLength;
    }
    if (!WriteAll(fd, frame.data(), frame.size()))
        return false;
    // After a false length the client cannot tell where the next frame starts, so the connection
    // ends.
    return !fault.announcedLength;
}

void TestServer::KeepAnswers(std::uint32_t command)
{
    std::lock_guard lock(mutex_);
    keptCommands_.insert(command);
}

} // namespace peer
