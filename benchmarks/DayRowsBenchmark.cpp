// The day rows of a month of 5,000 users (155,000 day results, with their
// codes and rules) including the summary rows of each user.
#include "BenchMonth.h"
#include "reports/day/DayRows.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

const bench::DecodedMonth& TheMonth()
{
    static const bench::DecodedMonth month(5000, bench::MonthTexts::Latin);
    return month;
}

void BM_DeriveMonthOfDayRows(benchmark::State& state)
{
    const bench::DecodedMonth& month = TheMonth();
    const DayRowTexts texts = DayRowTexts::Load();
    const long before = PeakKilobytes();
    std::size_t rows = 0;
    for (auto _ : state) {
        // The reference lists are indexed once per search, as a search does.
        const DayRowReferences references(month.users, month.departments, month.codes);
        const DayRowContext context{references, texts, {1, 1}};
        DayRows out = DeriveDayRows(month.results, context, DayReportKind::EachUserDistribute, u"20240331");
        rows = out.rows.size();
        benchmark::DoNotOptimize(out.rows.data());
        state.PauseTiming();
        out = DayRows();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_growth_MB"] = static_cast<double>(PeakKilobytes() - before) / 1024.0;
    state.counters["peak_total_MB"] = static_cast<double>(PeakKilobytes()) / 1024.0;
}
BENCHMARK(BM_DeriveMonthOfDayRows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The row derivation alone, into one row: the share of the time that is arithmetic.
void BM_BuildRowsInPlace(benchmark::State& state)
{
    const bench::DecodedMonth& month = TheMonth();
    const DayRowTexts texts = DayRowTexts::Load();
    const DayRowReferences references(month.users, month.departments, month.codes);
    for (auto _ : state) {
        DayRowBuilder builder({references, texts, {1, 1}});
        DayResultRow row;
        for (const auto& r : month.results) {
            builder.Build(*r, row);
            benchmark::DoNotOptimize(row.realWork.size());
        }
    }
}
BENCHMARK(BM_BuildRowsInPlace)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
