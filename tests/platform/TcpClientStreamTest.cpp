/*
 * Runs the client stream over real loopback sockets: exchanges with a test server, connects that
 * fail in different ways, and answers that come cut or late. Requests are built by Frame and go
 * out in the order Open, Write, Flush, after which the answer is read. KindOf turns the expected
 * exception into a value that can be compared.
 */
#include "platform/net/TcpClientStream.h"

#include "peer/TestServer.h"
#include "protocol/ByteCodec.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <vector>

using platform::StreamError;
using platform::TcpClientStream;

namespace {

// A raw frame of a command with the given body.
std::vector<std::uint8_t> Frame(std::uint32_t code, const std::vector<std::uint8_t>& body)
{
    // The header is the code and the body's length, four big-endian bytes each, so a body of 4
    // bytes makes a frame of 12.
    std::vector<std::uint8_t> out;
    wire::ByteWriter w(out);
    w.U32BE(code);
    w.U32BE(static_cast<std::uint32_t>(body.size()));
    w.Raw(std::span<const std::uint8_t>(body));
    return out;
}

// Runs f and gives the kind of the StreamError it throws. When nothing is thrown the test is
// marked as failed, and the Failed returned then is only a filler. Exceptions of other types pass
// through.
StreamError::Kind KindOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const StreamError& e) {
        return e.kind();
    }
    ADD_FAILURE() << "no stream error";
    return StreamError::Kind::Failed;
}

} // namespace

TEST(TcpClientStream, ExchangesFramesAndNeverMakesUpBytes)
{
    peer::TestServer server;
    server.HandleRaw(20001, [](const peer::ReceivedRequest& r, peer::PeerConnection&) {
        return peer::PeerAnswer::Raw(0, r.body); // echo
    });
    TcpClientStream stream("127.0.0.1", server.Port());
    stream.Open();
    // Two exchanges on one connection, as the login makes them.
    for (const std::vector<std::uint8_t>& body :
         {std::vector<std::uint8_t>{1, 2, 3}, std::vector<std::uint8_t>(70000, 9)}) {
        const auto frame = Frame(20001, body);
        stream.Write(frame.data(), frame.size());
        stream.Flush();
        // An echo has a header of the same size, so the answer is as long as the request.
        std::vector<std::uint8_t> back(frame.size());
        back[0] = stream.ReadByte();
        // ReadByte has taken the first byte, so the block starts at the second. The larger answer
        // is 70008 bytes, more than one IPv4 packet holds, and ReadBlock has to go on until the
        // block is full.
        stream.ReadBlock(back.data() + 1, back.size() - 1);
        EXPECT_EQ(std::vector<std::uint8_t>(back.begin() + 8, back.end()), body);
    }

    // The server closes after a cut answer: the missing bytes are an error, not zeros.
    server.SetFault(20001, {.truncateAfter = 10});
    const auto frame = Frame(20001, {5, 5, 5, 5});
    stream.Write(frame.data(), frame.size());
    stream.Flush();
    // A whole answer would be 8 + 4 = 12 bytes, but 10 arrive before the connection ends.
    std::uint8_t buffer[12];
    EXPECT_EQ(KindOf([&] { stream.ReadBlock(buffer, sizeof buffer); }), StreamError::Kind::Lost);
}

TEST(TcpClientStream, NamesWhyItCouldNotConnect)
{
    int port = 0;
    {
        // Lends its port number only: the server is gone at the end of the block, and the connect
        // below finds nobody listening.
        peer::TestServer closed;
        port = closed.Port();
    }
    EXPECT_EQ(KindOf([&] { TcpClientStream("127.0.0.1", port).Open(); }), StreamError::Kind::Refused);
    // The .invalid domain is reserved, so the name does not resolve.
    EXPECT_EQ(KindOf([&] { TcpClientStream("no-such-host.invalid", 3700).Open(); }),
              StreamError::Kind::UnknownHost);
    EXPECT_EQ(KindOf([&] { TcpClientStream("127.0.0.1", 0).Open(); }), StreamError::Kind::Failed);

    // A listener that accepts nothing and whose queue is full leaves the connect hanging.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(fd, 0), 0);
    // The bind left the port at 0 for the system to choose; the chosen one is read back here.
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
    std::vector<std::unique_ptr<TcpClientStream>> queued;
    // Starts as a kind the check below does not accept, so the test also fails if all eight
    // connects succeed.
    StreamError::Kind kind = StreamError::Kind::Failed;
    for (int i = 0; i < 8; ++i) {
        auto s = std::make_unique<TcpClientStream>("127.0.0.1", ntohs(addr.sin_port));
        s->SetConnectTimeout(std::chrono::milliseconds(200));
        try {
            s->Open();
            // Keeps the connected stream open while the next ones try.
            queued.push_back(std::move(s));
        } catch (const StreamError& e) {
            kind = e.kind();
            break;
        }
    }
    EXPECT_EQ(kind, StreamError::Kind::ConnectTimeout);
    ::close(fd);
}

TEST(TcpClientStream, GivesUpOnALateAnswerAndLetsTheWaitHookRun)
{
    peer::TestServer server;
    server.HandleRaw(20001, [](const peer::ReceivedRequest&, peer::PeerConnection&) {
        return peer::PeerAnswer::Raw(0, {});
    });
    server.SetFault(20001, {.delay = std::chrono::milliseconds(3000)});
    int hookCalls = 0;
    int waitEnds = 0;
    platform::SetStreamWaitHook([&] { ++hookCalls; }, [&] { ++waitEnds; });

    TcpClientStream stream("127.0.0.1", server.Port());
    stream.SetAnswerTimeout(std::chrono::milliseconds(300));
    stream.Open();
    const auto frame = Frame(20001, {});
    stream.Write(frame.data(), frame.size());
    stream.Flush();
    EXPECT_EQ(KindOf([&] { stream.ReadByte(); }), StreamError::Kind::AnswerTimeout);
    EXPECT_GE(hookCalls, 3);
    EXPECT_EQ(waitEnds, 1); // a failed wait is over too
    // The callbacks refer to locals of this test and belong to no single stream, so they must be
    // taken out before the test ends.
    platform::SetStreamWaitHook({});

    // Without a time-out the stream waits for the delayed answer.
    server.SetFault(20001, {.delay = std::chrono::milliseconds(400)});
    TcpClientStream patient("127.0.0.1", server.Port());
    patient.SetAnswerTimeout(std::nullopt);
    patient.Open();
    patient.Write(frame.data(), frame.size());
    patient.Flush();
    std::uint8_t header[8];
    patient.ReadBlock(header, sizeof header);
    // Result 0 and an empty body make a header of eight zero bytes.
    EXPECT_EQ(std::vector<std::uint8_t>(header, header + 8), std::vector<std::uint8_t>(8, 0));
}
