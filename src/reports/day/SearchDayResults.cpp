/*
 * Runs one search for the day report: it requests the period's records, gathers them in one list
 * and derives the rows from them. RequestResults fills the list and reports whether the server
 * accepted each request; the rows are derived only after all answers have arrived. The success
 * flag is set last, so a refusal or an exception leaves an outcome with neither records nor rows.
 */
#include "reports/day/SearchDayResults.h"

#include "protocol/CBaseController.h"
#include "text/UiText.h"

#include <stdexcept>

namespace {

std::string RequestDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

// The requests of one search, appended to `results` in arrival order. False
// as soon as one is refused.
bool RequestResults(const DaySearchInput& input, DayResultRecords& results)
{
    const std::string from = RequestDate(input.firstDay);
    const std::string to = RequestDate(input.lastDay);
    CBaseController server;
    if (input.departmentSet.empty())
        return server.GetWorkResults(from, to, GroupingSelector(input.kind), results);
    for (const std::string& code : input.departmentSet) {
        // An empty code would otherwise match the users whose department code is empty.
        if (code.empty())
            continue;
        for (const auto& user : input.users) {
            if (!user || user->dept_code.view() != code)
                continue;
            // On a refusal the answers of earlier users are still in `results`; SearchDayResults
            // clears them.
            if (!server.GetUserWorkResults(from, to, user->user_number, results))
                return false;
        }
    }
    return true;
}

} // namespace

std::int32_t GroupingSelector(DayReportKind kind)
{
    return kind == DayReportKind::EachUserDistribute ? 2 : static_cast<std::int32_t>(kind);
}

DaySearchOutcome SearchDayResults(const DaySearchInput& input)
{
    DaySearchOutcome outcome;
    try {
        if (!RequestResults(input, outcome.results)) {
            outcome.results.clear();
            return outcome;
        }
        // The reference lists are indexed once for the whole search.
        const DayRowReferences references(input.users, input.departments, input.codes);
        const DayRowTexts texts = DayRowTexts::Load();
        const DayRowContext context{references, texts, input.options};
        const QString lastDay = input.lastDay.toString(QStringLiteral("yyyyMMdd"));
        outcome.rows = DeriveDayRows(outcome.results, context, input.kind, lastDay, input.filters);
    } catch (const std::exception& e) {
        // The exception may come from the derivation, when all records are already in, so both
        // lists are emptied.
        outcome.results.clear();
        outcome.rows = DayRows();
        ShowErrorBox(ExceptionText(e));
        return outcome;
    }
    outcome.succeeded = true;
    return outcome;
}
