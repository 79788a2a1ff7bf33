/*
 * Runs both totals searches through one shared routine: it requests the day results, hands them to
 * ComputePeriodTotals and wraps the rows in an outcome. The two public functions differ only in
 * the report kind and threshold they pass on. The outcome counts as failed until the last step, so
 * an early return reports failure without further work.
 */
#include "reports/period/SearchPeriodTotals.h"

#include "protocol/CBaseController.h"
#include "text/UiText.h"

#include <stdexcept>

namespace {

// The selector the all-users request of both totals searches carries.
constexpr std::int32_t kTotalsSelector = 2;

// 5 March 2024 becomes "20240305"; an invalid date becomes an empty text.
std::string RequestDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

// The requests of one search, appended to `results` in arrival order. False
// as soon as one is refused.
bool RequestResults(const TotalsSearchInput& input, DayResultList& results)
{
    const std::string from = RequestDate(input.firstDay);
    const std::string to = RequestDate(input.lastDay);
    CBaseController server;
    if (input.departmentSet.empty())
        return server.GetWorkResults(from, to, kTotalsSelector, results);
    for (const std::string& code : input.departmentSet) {
        // An empty code would equal the empty department code of a user without one, and so
        // request that user.
        if (code.empty())
            continue;
        for (const auto& user : input.users) {
            // The match is exact, so a user of a subdepartment is requested only if that code is
            // in the set too.
            if (!user || user->dept_code.view() != code)
                continue;
            // On a refusal the results of earlier users stay in the list; Search drops them with
            // its local list.
            if (!server.GetUserWorkResults(from, to, user->user_number, results))
                return false;
        }
    }
    return true;
}

TotalsSearchOutcome Search(const TotalsSearchInput& input, TotalsReport report, int thresholdHours)
{
    TotalsSearchOutcome outcome;
    // Set before the first request, so a failed outcome carries the period as well.
    outcome.startDay = input.firstDay.toString(QStringLiteral("yyyy-MM-dd"));
    outcome.endDay = input.lastDay.toString(QStringLiteral("yyyy-MM-dd"));
    try {
        DayResultList results;
        if (!RequestResults(input, results))
            return outcome;
        // The reference lists are indexed once for the whole search.
        const DayRowReferences references(input.users, input.departments, input.codes);
        // The context only refers to `references`, which must therefore live until the rows are
        // computed.
        const TotalsContext context{references,    input.options, input.lastDay,
                                    input.filters, report,        thresholdHours};
        TotalRows rows = ComputePeriodTotals(results, context);
        outcome.rows = std::move(rows.rows);
        outcome.userRowCount = rows.userRowCount;
    } catch (const std::exception& e) {
        // Also covers an exception from the requests, the indexing or the computation, whichever
        // step was reached.
        outcome.rows.clear();
        outcome.userRowCount = 0;
        ShowErrorBox(ExceptionText(e));
        return outcome;
    }
    outcome.succeeded = true;
    return outcome;
}

} // namespace

TotalsSearchOutcome SearchPeriodTotals(const TotalsSearchInput& input)
{
    return Search(input, TotalsReport::PeriodTotals, 0);
}

TotalsSearchOutcome SearchWeeklyTotals(const TotalsSearchInput& input, int thresholdHours)
{
    return Search(input, TotalsReport::WeeklyWarning, thresholdHours);
}
