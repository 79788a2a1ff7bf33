// The period totals of a month of 5,000 users (155,000 day results, with
// their codes and rules): the one pass over the day results that the totals
// and the weekly warning searches make, with the reference lists indexed
// as each search does; and the whole period totals search from the request
// to the rows, against a one-thread server answering from a ready buffer.
//
// Counter per_result: the time of one iteration over the number of day results.
#include "BenchServer.h"
#include "BenchSupport.h"
#include "protocol/records/Records.h"
#include "reports/period/PeriodTotals.h"
#include "reports/period/SearchPeriodTotals.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

namespace {

using kov_protocol::workResultUowt;

constexpr int kUsers = 5000;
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

// A month of day results of every kind, with late, early and missing punches.
struct Month {
    UserList users;
    DepartmentList departments;
    TimeCodeList codes;
    DayResultList results;
    std::vector<std::uint8_t> payload;

    Month()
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
        payload.reserve(std::size_t(kUsers) * kDays * workResultUowt::kSize);
        for (int u = 1; u <= kUsers; ++u) {
            auto user = boost::make_shared<kov_protocol::wkUser>();
            user->user_number = u;
            user->name = "User " + std::to_string(u);
            user->dept_code = "D" + std::to_string(u % 50);
            users.push_back(user);
            for (int day = 1; day <= kDays; ++day) {
                auto r = boost::make_shared<workResultUowt>();
                char dayText[9];
                std::snprintf(dayText, sizeof dayText, "202403%02d", day);
                r->day = dayText;
                r->user_number = u;
                const int jitter = (u * 7 + day * 13) % 90;
                if ((u + day) % 23 != 0) {
                    r->check_in = Stamp(day, 8 * 60 + 15 + jitter);
                    r->check_out = Stamp(day, 17 * 60 + 20 + jitter * 5);
                }
                r->work_code = dayCodes[(u + day) % 10];
                r->work_start = Stamp(day, 9 * 60);
                r->work_end = Stamp(day, 18 * 60);
                r->in_from = Stamp(day, 5 * 60);
                r->in_to = Stamp(day, 12 * 60);
                r->out_from = Stamp(day, 12 * 60);
                r->out_to = Stamp(day, 30 * 60);
                r->in_terminal = "Main gate";
                r->out_terminal = "Back door";
                r->extra = "0505";
                for (auto& row : r->rule)
                    row = {0, 0, 0, 0, 0, 0, 0, 0, 0};
                r->rule[0][5] = 1; // early work down to ten minutes
                r->rule[1][4] = 1; // extension up to ten minutes
                r->rule[2][6] = 1; // late to ten minutes at the basis
                r->rule[3][0] = 1;
                r->rule[4][7] = 1; // basic work down to the half hour
                r->rule_code = "       W";
                r->rule_name = "Day shift";
                r->early_time_number = 1.5;
                r->extension_time_number = 1.5;
                r->night_work_time_number = 2.0;
                r->basic_time_number = 1.0;
                r->lunch_night_times = "1200130022000600";
                r->late_calculation = 1;
                r->early_calculation = 1;
                r->basis = {30, 30, 5, 30, 30};
                kov_protocol::AppendRecord(payload, *r);
                results.push_back(r);
            }
        }
    }
};

const Month& TheMonth()
{
    static const Month month;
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
    const Month& month = TheMonth();
    std::size_t rows = 0;
    for (auto _ : state) {
        // The reference lists are indexed once per search, as a search does.
        const DayRowReferences references(month.users, month.departments, month.codes);
        const TotalRows out =
            ComputePeriodTotals(month.results, {references, {0, 0}, QDate(2024, 3, kDays), {}, report, 45});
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

const SessionKey& Key()
{
    static const SessionKey key(std::vector<std::uint8_t>(32, 0x5a));
    return key;
}

// The whole search: request 20122, the answer's 104 MB read, checked and
// decoded, then the totals.
void BM_SearchPeriodTotals(benchmark::State& state)
{
    const Month& month = TheMonth();
    BenchServer server(AuthenticatedAnswerFrame(Key().Bytes(), month.payload));
    const bench::Session session(server.Port(), Key());
    const TotalsSearchInput input{QDate(2024, 3, 1), QDate(2024, 3, kDays), {},         {}, {0, 0},
                                  month.users,       month.departments,     month.codes};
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
