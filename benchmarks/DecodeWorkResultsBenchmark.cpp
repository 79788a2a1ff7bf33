// Decoding one answer of request 20122 for a month of 5,000 users (155,000
// day results, about 104 MB) from the answer's payload into the caller's list,
// as the request road does: each record decoded field by field into a shared
// record, decoded aside and spliced onto the list.
//
// Reports the time and, through the counters, the heap held at the peak of
// the decode (payload buffer and list together) against the payload's size.
#include "protocol/records/Records.h"

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <atomic>
#include <cstdlib>
#include <list>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> g_current{0};
std::atomic<std::size_t> g_peak{0};

void Track(void* p)
{
    const std::size_t now = g_current.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    std::size_t peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
}

} // namespace

// The heap as the process sees it: every allocation with its real footprint.
void* operator new(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    Track(p);
    return p;
}
void operator delete(void* p) noexcept
{
    if (!p)
        return;
    g_current.fetch_sub(malloc_usable_size(p));
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

using kov_protocol::workResultUowt;

constexpr int kUsers = 5000;
constexpr int kDays = 31;

// A month of results with the texts a real installation holds: full stamps,
// short terminal names, mostly empty remarks; or, with `fullTexts`, every
// text field filled to its width.
std::vector<std::uint8_t> MonthOfResults(bool fullTexts)
{
    std::vector<std::uint8_t> payload;
    payload.reserve(std::size_t{kUsers} * kDays * workResultUowt::kSize);
    for (int user = 1; user <= kUsers; ++user) {
        for (int day = 1; day <= kDays; ++day) {
            char date[9];
            std::snprintf(date, sizeof date, "202403%02d", day);
            const std::string d(date);
            workResultUowt r;
            r.day = d;
            r.user_number = user;
            r.check_in = d + "082512";
            r.check_out = d + "181003";
            r.work_code = "10";
            r.work_start = d + "090000";
            r.work_end = d + "180000";
            r.in_from = d + "050000";
            r.in_to = d + "120000";
            r.out_from = d + "120000";
            r.out_to = d + "235900";
            r.in_terminal = fullTexts ? std::string(64, 'T') : "\xC1\xA4\xB9\xAE"; // "정문"
            r.out_terminal = fullTexts ? std::string(64, 'T') : "Back door";
            r.remark = fullTexts ? std::string(128, 'R') : (day % 10 == 0 ? "\xC1\xF6\xB0\xA2" : "");
            r.extra = "1005";
            r.rule[1][4] = 1;
            r.rule_code = "      10";
            r.rule_name = fullTexts ? std::string(128, 'N') : "\xC1\xD6\xB0\xA3 \xB1\xD9\xB9\xAB";
            r.early_time_number = 1.5;
            r.lunch_night_times = "1200130022000600";
            r.basis = {30, 30, 30, 30, 5};
            kov_protocol::AppendRecord(payload, r);
        }
    }
    return payload;
}

void DecodeInto(std::span<const std::uint8_t> payload, std::list<boost::shared_ptr<workResultUowt>>& list)
{
    std::list<boost::shared_ptr<workResultUowt>> decoded;
    for (std::size_t at = 0; at + workResultUowt::kSize <= payload.size(); at += workResultUowt::kSize) {
        wire::ByteReader r(payload.subspan(at, workResultUowt::kSize));
        decoded.push_back(boost::make_shared<workResultUowt>(workResultUowt::Decode(r)));
    }
    list.splice(list.end(), decoded);
}

void BM_DecodeMonthOfWorkResults(benchmark::State& state)
{
    const std::size_t before = g_current.load();
    const std::vector<std::uint8_t> payload = MonthOfResults(state.range(0) != 0);
    std::size_t peak = 0;
    for (auto _ : state) {
        std::list<boost::shared_ptr<workResultUowt>> list;
        g_peak.store(g_current.load());
        DecodeInto(payload, list);
        benchmark::DoNotOptimize(list.size());
        peak = std::max(peak, g_peak.load() - before);
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
    }
    state.counters["records"] = static_cast<double>(payload.size() / workResultUowt::kSize);
    state.counters["payload_MB"] = static_cast<double>(payload.size()) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
    state.counters["peak_per_payload"] = static_cast<double>(peak) / static_cast<double>(payload.size());
}

} // namespace

BENCHMARK(BM_DecodeMonthOfWorkResults)->ArgName("full_texts")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
