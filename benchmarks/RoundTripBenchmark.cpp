// One small authenticated request (20021, one 28-byte record) through the
// request road: build, connect, send, read, check MAC and timestamp, decode,
// close. Beside it, on the same loopback and against the same one-thread
// server that answers from a ready buffer, the bare round trip the road
// cannot beat: connect, write, read to the end, close.
#include "BenchServer.h"
#include "BenchSupport.h"
#include "protocol/RequestRoad.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

struct SmallRecord {
    static constexpr std::size_t kSize = 28;
    std::string id;
    std::int32_t authority = 0;

    static SmallRecord Decode(wire::ByteReader& r)
    {
        SmallRecord s;
        s.id = r.Text(20);
        r.Skip(4);
        s.authority = r.I32BE();
        return s;
    }
};

const SessionKey& Key()
{
    static const SessionKey key(std::vector<std::uint8_t>(32, 0x5a));
    return key;
}

BenchServer& Server()
{
    static BenchServer server([] {
        std::vector<std::uint8_t> record(SmallRecord::kSize, 0);
        std::memcpy(record.data(), "admin", 5);
        record.back() = 1;
        return AuthenticatedAnswerFrame(Key().Bytes(), record);
    }());
    return server;
}

void AuthenticatedRoundTrip(benchmark::State& state)
{
    const bench::Session session(Server().Port(), Key());
    const RequestSpec spec{
        .command = 20021, .road = FailureRoad::Throw, .failureKey = "IDS_FAIL_AUTHENTICATION"};
    std::vector<std::uint8_t> payload(20, 0);
    std::memcpy(payload.data(), "admin", 5);
    for (auto _ : state) {
        std::unique_ptr<SmallRecord> out;
        if (!CBaseController().RequestOne(spec, payload, out) || !out || out->authority != 1)
            state.SkipWithError("the round trip failed");
        benchmark::DoNotOptimize(out);
    }
}

void BareRoundTrip(benchmark::State& state)
{
    // The same bytes the road sends: a request frame with an authenticated body of 20 payload bytes.
    const std::vector<std::uint8_t> request(8 + 20 + 54, 0);
    std::uint8_t answer[512];
    for (auto _ : state) {
        const int fd = bench::Connect(Server().Port());
        std::vector<std::uint8_t> frame = request;
        frame[7] = static_cast<std::uint8_t>(request.size() - 8);
        if (fd < 0 || !bench::SendAll(fd, frame)) {
            state.SkipWithError("cannot reach the server");
            break;
        }
        std::size_t got = 0;
        for (ssize_t n; (n = recv(fd, answer, sizeof answer, 0)) > 0;)
            got += static_cast<std::size_t>(n);
        ::close(fd);
        benchmark::DoNotOptimize(got);
    }
}

} // namespace

BENCHMARK(BareRoundTrip)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();
BENCHMARK(AuthenticatedRoundTrip)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->UseRealTime();

BENCHMARK_MAIN();
