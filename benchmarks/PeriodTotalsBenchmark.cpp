// The period totals of a month of 5,000 users (155,000 day results, with
// their codes and rules): the one pass over the day results that the totals
// and the weekly warning searches make, with the reference lists indexed
// as each search does; and the whole period totals search from the request
// to the rows, against a one-thread server answering from a ready buffer.
//
// Counter per_result: the time of one iteration over the number of day results.
#include "BenchMonth.h"
#include "BenchServer.h"
#include "BenchSupport.h"
#include "protocol/records/Records.h"
#include "reports/period/PeriodTotals.h"
#include "reports/period/SearchPeriodTotals.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int kUsers = 5000;

const bench::DecodedMonth& TheMonth()
{
    static const bench::DecodedMonth month(kUsers, bench::MonthTexts::Latin);
    return month;
}

void PerResult(benchmark::State& state, std::size_t results)
{
    state.counters["results"] = static_cast<double>(results);
    state.counters["per_result"] =
        benchmark::Counter(static_cast<double>(results),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Totals(benchmark::State& state, TotalsReport report)
{
    const bench::DecodedMonth& month = TheMonth();
    std::size_t rows = 0;
    for (auto _ : state) {
        // The reference lists are indexed once per search, as a search does.
        const DayRowReferences references(month.users, month.departments, month.codes);
        const TotalRows out = ComputePeriodTotals(
            month.results, {references, {0, 0}, QDate(2024, 3, bench::kMonthDays), {}, report, 45});
        rows = out.rows.size();
        benchmark::DoNotOptimize(out.rows.data());
    }
    if (rows < kUsers)
        state.SkipWithError("a user without a row");
    PerResult(state, month.results.size());
}

void BM_PeriodTotals(benchmark::State& state)
{
    Totals(state, TotalsReport::PeriodTotals);
}
BENCHMARK(BM_PeriodTotals)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WeeklyTotals(benchmark::State& state)
{
    Totals(state, TotalsReport::WeeklyWarning);
}
BENCHMARK(BM_WeeklyTotals)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole search: request 20122, the answer's 104 MB read, checked and
// decoded, then the totals.
void BM_SearchPeriodTotals(benchmark::State& state)
{
    const bench::DecodedMonth& month = TheMonth();
    BenchServer server(AuthenticatedAnswerFrame(bench::Key().Bytes(), month.payload));
    const bench::Session session(server.Port(), bench::Key());
    const TotalsSearchInput input{
        QDate(2024, 3, 1), QDate(2024, 3, bench::kMonthDays), {}, {}, {0, 0}, month.users, month.departments,
        month.codes};
    for (auto _ : state) {
        const TotalsSearchOutcome out = SearchPeriodTotals(input);
        if (!out.succeeded || out.userRowCount != kUsers)
            state.SkipWithError("the search failed");
        benchmark::DoNotOptimize(out.rows.data());
    }
    PerResult(state, month.results.size());
}
BENCHMARK(BM_SearchPeriodTotals)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
