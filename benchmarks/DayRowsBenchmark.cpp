// The day rows of a month of 5,000 users (155,000 day results, with their
// codes and rules) including the summary rows of each user.
#include "reports/day/DayRows.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include <sys/resource.h>

namespace {

constexpr int kUsers = 5000;
constexpr int kDays = 31;

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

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

struct Month {
    UserList users;
    DepartmentList departments;
    TimeCodeList codes;
    DayResultList results;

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
        for (int u = 1; u <= kUsers; ++u) {
            auto user = boost::make_shared<kov_protocol::wkUser>();
            user->user_number = u;
            user->name = "User " + std::to_string(u);
            user->dept_code = "D" + std::to_string(u % 50);
            users.push_back(user);
        }
        const char* dayCodes[] = {"W", "W", "W", "W", "W", "H1", "H2", "W", "V", "T"};
        for (int u = 1; u <= kUsers; ++u) {
            for (int day = 1; day <= kDays; ++day) {
                auto r = boost::make_shared<kov_protocol::workResultUowt>();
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
                results.push_back(r);
            }
        }
    }
};

void BM_DeriveMonthOfDayRows(benchmark::State& state)
{
    const Month month;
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
    const Month month;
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
