// A month's day report end to end: the client's SearchDayResults from the
// request to the rows (request 20122 answered with one day result per user
// and day, 104 MB for 5,000 users), beside what the machine needs at the
// least for the same answer in the same run: a plain socket read of the
// same bytes with their HMAC. Also the decode of the payload beside a
// memcpy of the same bytes. Each at 500 and 5,000 users, to show that time
// and memory grow linearly.
//
// The month is served by the project's own loopback server and store
// (tests/peer), which check every request's MAC and timestamp; the store's
// answer is made once before anything is timed (TestServer::KeepAnswers),
// so the figures are the client's own. The floor sends the client's own
// request again and reads the same answer.
//
// Counters: payload_MB; peak_per_payload, the growth of the live heap (every
// allocation of the process) at its peak during the search over the
// payload's size; resident_per_payload, the same of the resident set.
#include "BenchServer.h"
#include "BenchSupport.h"
#include "HeapPeak.h"
#include "peer/Store.h"
#include "peer/TestServer.h"
#include "platform/os/ParallelChunks.h"
#include "protocol/RequestRoad.h"
#include "protocol/records/Records.h"
#include "reports/day/SearchDayResults.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <botan/mac.h>

#include <cstring>
#include <map>
#include <memory>

namespace {

using kov_protocol::workResultUowt;

constexpr int kDays = 31;

std::string Stamp(int day, int minutes)
{
    char text[16];
    const int d = day + minutes / 1440;
    const int m = ((minutes % 1440) + 1440) % 1440;
    std::snprintf(text, sizeof text, "202403%02d%02d%02d00", d, m / 60, m % 60);
    return text;
}

boost::shared_ptr<kov_protocol::wkTimeCode> Code(const char* code, const char* kind, int applyMode)
{
    auto c = boost::make_shared<kov_protocol::wkTimeCode>();
    c->code = code;
    c->name = std::string("Code ") + code;
    c->kind = kind;
    c->early_min = "0030";
    c->early_max = "0200";
    c->early_deduction = "0000";
    c->extension_min = "0030";
    c->extension_max = "0400";
    c->extension_deduction = "0010";
    c->overtime_min = "0100";
    c->overtime_max = "0800";
    c->overtime_deduction = "000-00";
    c->apply_mode = applyMode;
    return c;
}

// The reference lists and the answer's payload of one month.
struct Month {
    UserList users;
    DepartmentList departments;
    TimeCodeList codes;
    std::vector<std::uint8_t> payload;

    explicit Month(int userCount)
    {
        for (int d = 0; d < 50; ++d) {
            auto dept = boost::make_shared<kov_protocol::wkDepartment>();
            dept->dept_code = "D" + std::to_string(d);
            dept->dept_name = "Department " + std::to_string(d);
            departments.push_back(dept);
        }
        codes = {Code("W", "10", 0), Code("H1", "20", 1), Code("H2", "20", 2), Code("V", "30", 0),
                 Code("T", "40", 1)};
        const char* dayCodes[] = {"W", "W", "W", "W", "W", "H1", "H2", "W", "V", "T"};
        payload.reserve(std::size_t(userCount) * kDays * workResultUowt::kSize);
        for (int u = 1; u <= userCount; ++u) {
            auto user = boost::make_shared<kov_protocol::wkUser>();
            user->user_number = u;
            user->name = "User " + std::to_string(u);
            user->dept_code = "D" + std::to_string(u % 50);
            users.push_back(user);
            for (int day = 1; day <= kDays; ++day) {
                workResultUowt r;
                char dayText[9];
                std::snprintf(dayText, sizeof dayText, "202403%02d", day);
                r.day = dayText;
                r.user_number = u;
                const int jitter = (u * 7 + day * 13) % 90;
                if ((u + day) % 23 != 0) {
                    r.check_in = Stamp(day, 8 * 60 + 15 + jitter);
                    r.check_out = Stamp(day, 17 * 60 + 20 + jitter * 5);
                }
                r.work_code = dayCodes[(u + day) % 10];
                r.work_start = Stamp(day, 9 * 60);
                r.work_end = Stamp(day, 18 * 60);
                r.in_from = Stamp(day, 5 * 60);
                r.in_to = Stamp(day, 12 * 60);
                r.out_from = Stamp(day, 12 * 60);
                r.out_to = Stamp(day, 30 * 60);
                r.in_terminal = "\xC1\xA4\xB9\xAE"; // "정문"
                r.out_terminal = "Back door";
                r.remark = day % 10 == 0 ? "\xC1\xF6\xB0\xA2" : "";
                r.extra = "0505";
                for (auto& row : r.rule)
                    row = {0, 0, 0, 0, 0, 0, 0, 0, 0};
                r.rule[0][5] = 1; // early work down to ten minutes
                r.rule[1][4] = 1; // extension up to ten minutes
                r.rule[2][6] = 1; // late to ten minutes at the basis
                r.rule[3][0] = 1;
                r.rule[4][7] = 1; // basic work down to the half hour
                r.rule_code = "       W";
                r.rule_name = "\xC1\xD6\xB0\xA3 \xB1\xD9\xB9\xAB";
                r.early_time_number = 1.5;
                r.extension_time_number = 1.5;
                r.night_work_time_number = 2.0;
                r.basic_time_number = 1.0;
                r.lunch_night_times = "1200130022000600";
                r.late_calculation = 1;
                r.early_calculation = 1;
                r.basis = {30, 30, 5, 30, 30};
                kov_protocol::AppendRecord(payload, r);
            }
        }
    }
};

const SessionKey& Key()
{
    static const SessionKey key(std::vector<std::uint8_t>(32, 0x5a));
    return key;
}

// One month, its store and its server per user count, made once for every
// benchmark of the run. One search before any timing makes the answer and
// leaves the client's request frame for the floor.
struct Served {
    Month month;
    peer::TestServer server;
    peer::Store store;
    std::vector<std::uint8_t> request; // the client's request frame, as it travelled

    explicit Served(int users) : month(users)
    {
        server.SetSessionKey(Key());
        store.Register(server);
        for (std::size_t at = 0; at + workResultUowt::kSize <= month.payload.size();
             at += workResultUowt::kSize) {
            wire::ByteReader r(
                std::span<const std::uint8_t>(month.payload).subspan(at, workResultUowt::kSize));
            store.AddDayResult(workResultUowt::Decode(r));
        }
        server.KeepAnswers(20122);
        {
            const bench::Session session(server.Port(), Key());
            DayResultRecords records;
            if (!CBaseController().GetWorkResults("20240301", "20240331", 2, records) ||
                records.size() * workResultUowt::kSize != month.payload.size())
                throw std::runtime_error("the server does not answer the month");
        }
        const auto sent = server.ReceivedFor(20122);
        if (sent.empty())
            throw std::runtime_error("the server saw no request");
        wire::ByteWriter w(request);
        w.U32BE(20122);
        w.U32BE(static_cast<std::uint32_t>(sent.back().body.size()));
        w.Raw(std::span<const std::uint8_t>(sent.back().body));
        server.ClearReceived();
    }
};

Served& ServedMonth(int users)
{
    static std::map<int, std::unique_ptr<Served>> served;
    auto& s = served[users];
    if (!s)
        s = std::make_unique<Served>(users);
    return *s;
}

void SetCounters(benchmark::State& state, const Month& month)
{
    const double payload = static_cast<double>(month.payload.size());
    state.counters["payload_MB"] = payload / 1e6;
    state.counters["records"] = payload / workResultUowt::kSize;
}

void BM_SearchDayResults(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    const bench::Session session(s.server.Port(), Key());
    const DaySearchInput input{QDate(2024, 3, 1),
                               QDate(2024, 3, kDays),
                               DayReportKind::EachUserDistribute,
                               {},
                               {},
                               {1, 1},
                               s.month.users,
                               s.month.departments,
                               s.month.codes};
    const std::size_t expected = s.month.payload.size() / workResultUowt::kSize + s.month.users.size();
    std::size_t peak = 0;
    long resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long before = bench::StatusKilobytes("VmRSS:");
        const std::size_t live = heap::Live();
        bench::ResetPeak();
        heap::ResetPeak();
        state.ResumeTiming();
        auto outcome = std::make_unique<DaySearchOutcome>(SearchDayResults(input));
        state.PauseTiming();
        peak = std::max(peak, heap::Peak() - live);
        resident = std::max(resident, bench::StatusKilobytes("VmHWM:") - before);
        if (!outcome->succeeded || outcome->rows.rows.size() != expected)
            state.SkipWithError("the search failed");
        outcome.reset();
        s.server.ClearReceived();
        state.ResumeTiming();
    }
    SetCounters(state, s.month);
    const double payload = static_cast<double>(s.month.payload.size());
    state.counters["peak_per_payload"] = static_cast<double>(peak) / payload;
    state.counters["resident_per_payload"] = static_cast<double>(resident) * 1024.0 / payload;
}

// The floor: connect, send the client's request, read the same answer
// straight into a buffer made beforehand and compute the HMAC of its bytes
// as they arrive.
void BM_SocketReadWithHmac(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    const std::vector<std::uint8_t>& request = s.request;
    std::vector<std::uint8_t> buffer(s.month.payload.size() + 1024);
    auto mac = Botan::MessageAuthenticationCode::create_or_throw("HMAC(SHA-1)");
    for (auto _ : state) {
        mac->set_key(Key().Bytes().data(), Key().Bytes().size());
        const int fd = bench::Connect(s.server.Port());
        if (fd < 0 || !bench::SendAll(fd, request)) {
            state.SkipWithError("cannot reach the server");
            break;
        }
        // The header, then exactly the body it announces (the server keeps the connection open).
        std::size_t got = 0;
        std::size_t frame = 8;
        while (got < frame) {
            const ssize_t n = recv(fd, buffer.data() + got, std::min(buffer.size(), frame) - got, 0);
            if (n <= 0)
                break;
            const std::size_t from = std::max<std::size_t>(got, 8);
            got += static_cast<std::size_t>(n);
            if (frame == 8 && got >= 8)
                frame = 8 + ((std::size_t{buffer[4]} << 24) | (std::size_t{buffer[5]} << 16) |
                             (std::size_t{buffer[6]} << 8) | buffer[7]);
            if (got > from)
                mac->update(buffer.data() + from, got - from);
        }
        ::close(fd);
        benchmark::DoNotOptimize(mac->final());
        if (got < s.month.payload.size())
            state.SkipWithError("short answer");
    }
    SetCounters(state, s.month);
}

// Decoding the checked payload into the caller's list, as the request road does.
void BM_DecodePayload(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto list = std::make_unique<DayResultList>();
        DecodeRecordList<workResultUowt>(s.month.payload, *list);
        benchmark::DoNotOptimize(list->size());
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    SetCounters(state, s.month);
}

// Decoding every record where it lies in the checked answer, as the search
// does: each chunk's worker reads its records one by one into one record.
void BM_DecodeInPlace(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    DayResultRecords records;
    const auto frame = std::make_shared<const MessageFrame>(0, s.month.payload);
    records.Append(frame, frame->BodyBytes());
    for (auto _ : state) {
        platform::ForEachChunk(records.size(), 4096, [&](std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                const workResultUowt r = records[i];
                benchmark::DoNotOptimize(r.basis);
            }
        });
    }
    SetCounters(state, s.month);
}

void BM_MemcpyPayload(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> copy(s.month.payload.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), s.month.payload.data(), copy.size());
        benchmark::ClobberMemory();
    }
    SetCounters(state, s.month);
}

} // namespace

BENCHMARK(BM_SocketReadWithHmac)
    ->Arg(500)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SearchDayResults)
    ->Arg(500)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DecodePayload)
    ->Arg(500)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DecodeInPlace)
    ->Arg(500)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MemcpyPayload)
    ->Arg(500)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
