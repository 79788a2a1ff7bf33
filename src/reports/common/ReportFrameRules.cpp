/*
 * Works out what a report search asks for: the days of a preset, their texts, the department codes
 * and the sorted filter values. The functions keep no state and take today as an argument, so
 * equal input gives equal output. Week presets go through BackTo and ForwardTo, month presets
 * count from the first of the month.
 */
#include "reports/common/ReportFrameRules.h"

#include "organisation/DepartmentTree.h"

#include <algorithm>
#include <deque>

namespace {

// The day itself is the answer when it already falls on that weekday; the date must be valid.
QDate BackTo(QDate day, int dayOfWeek)
{
    while (day.dayOfWeek() != dayOfWeek)
        day = day.addDays(-1);
    return day;
}

QDate ForwardTo(QDate day, int dayOfWeek)
{
    while (day.dayOfWeek() != dayOfWeek)
        day = day.addDays(1);
    return day;
}

ReportDays Week(const QDate& within, int firstDayOfWeek, int lastDayOfWeek)
{
    // The end is searched from the start found here: Wednesday the 15th, Sunday to Saturday, gives
    // the 12th to the 18th.
    const QDate first = BackTo(within, firstDayOfWeek);
    return {first, ForwardTo(first, lastDayOfWeek)};
}

QString PeriodDayText(const QDate& day)
{
    return QStringLiteral("%1-%2-%3")
        .arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

} // namespace

ReportDays PresetDays(ReportPreset preset, const QDate& today)
{
    const QDate firstOfMonth(today.year(), today.month(), 1);
    switch (preset) {
    case ReportPreset::LastWeek:
        return Week(today.addDays(-7), Qt::Sunday, Qt::Saturday);
    case ReportPreset::ThisWeek:
        return Week(today, Qt::Sunday, Qt::Saturday);
    case ReportPreset::LastMonth:
        // Counting from the first copes with month lengths and the turn of the year: in January it
        // gives 1 to 31 December.
        return {firstOfMonth.addMonths(-1), firstOfMonth.addDays(-1)};
    case ReportPreset::ThisMonth:
        return {firstOfMonth, firstOfMonth.addMonths(1).addDays(-1)};
    case ReportPreset::LastWeekFromMonday:
        return Week(today.addDays(-7), Qt::Monday, Qt::Sunday);
    case ReportPreset::ThisWeekFromMonday:
        return Week(today, Qt::Monday, Qt::Sunday);
    }
    return {today, today};
}

ReportPeriod PeriodTexts(const ReportDays& days)
{
    return {PeriodDayText(days.first), PeriodDayText(days.last)};
}

std::string RequestDayText(const QDate& day)
{
    return day.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

std::optional<std::vector<std::string>> CollectSubDepartments(const DepartmentList& departments,
                                                              std::string_view code, bool includeSub)
{
    if (!includeSub)
        return std::vector<std::string>{std::string(code)};
    int level = -1;
    // No break on a match, so a later record with the same code overrides the level; null entries
    // are skipped.
    for (const auto& d : departments) {
        if (d && d->dept_code.view() == code)
            level = d->level;
    }
    if (level < 0)
        return std::nullopt;
    std::vector<std::string> set{std::string(code)};
    if (level >= 3)
        return set;
    // The tree places every department under its parent whatever order the
    // list has, and cuts a cycle of parents: the set is what the picker shows
    // under the chosen department.
    const DepartmentTree tree = DepartmentTree::Build(departments, DepartmentSiblingOrder::AsListed);
    const int chosen = tree.Find(code);
    if (chosen < 0)
        return set;
    // First in, first out gives level after level: A with children B and C, and D under B, gives
    // A, B, C, D.
    std::deque<int> pending{chosen};
    while (!pending.empty()) {
        const DepartmentNode& node = tree.Node(pending.front());
        pending.pop_front();
        for (int child : node.children) {
            set.emplace_back(tree.Node(child).code());
            pending.push_back(child);
        }
    }
    return set;
}

std::vector<std::string> SortedColumnValues(std::list<std::string> values)
{
    std::vector<std::string> sorted(std::make_move_iterator(values.begin()),
                                    std::make_move_iterator(values.end()));
    std::sort(sorted.begin(), sorted.end()); // char_traits<char> compares as unsigned bytes
    return sorted;
}
