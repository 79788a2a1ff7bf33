// One small authenticated request against the loopback test server: build,
// connect, send, read, check the MAC and timestamp, decode one record.
#include "peer/TestServer.h"
#include "protocol/CBaseController.h"
#include "protocol/ClientSession.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include <benchmark/benchmark.h>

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

void AuthenticatedRoundTrip(benchmark::State& state)
{
    const SessionKey key(std::vector<std::uint8_t>(32, 0x5a));
    peer::TestServer server;
    server.SetSessionKey(key);
    std::vector<std::uint8_t> record(SmallRecord::kSize, 0);
    std::memcpy(record.data(), "admin", 5);
    record.back() = 1;
    server.Handle(20021, [&](const peer::ReceivedRequest&) { return peer::PeerAnswer::Payload(record); });

    QTemporaryDir dir;
    QFile config(dir.filePath("config.conf"));
    if (!config.open(QIODevice::WriteOnly) ||
        config.write("server_ip = 127.0.0.1\nserver_port = " + QByteArray::number(server.Port()) + "\n") < 0)
        state.SkipWithError("cannot write config.conf");
    config.close();
    CreateClientSession(QFile::encodeName(config.fileName()).toStdString());
    GetClientSession()->SetLoginId("admin");
    GetClientSession()->SetSessionKey(key);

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
    server.Stop();
    DestroyClientSession();
}

} // namespace

BENCHMARK(AuthenticatedRoundTrip)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
