/*
 * Builds the day rows of a schedule grid from saved records or from a rotation, without touching a
 * widget. For a search, SavedCodesByDay first turns the records into a map by day, and
 * SavedScheduleRows then looks up each day of the period in it; the rotation functions need no
 * map. Unusable input, such as an invalid date, gives an empty list and not an error.
 */
#include "schedules/ScheduleFills.h"

#include "text/TextConversion.h"

namespace {

// Takes the day through dayOf because the two record types name that field differently; null
// records are skipped.
template <class Record, class DayOf>
SavedCodes CodesByDay(const std::list<boost::shared_ptr<Record>>& records, DayOf dayOf)
{
    SavedCodes codes;
    for (const auto& record : records)
        if (record)
            codes[std::string(dayOf(*record))] = record->work_code.str();
    return codes;
}

// Also refuses -1, a combo's index when nothing is selected.
bool IsNamePosition(const WorkCodeCatalogue& catalogue, int position)
{
    return position >= 0 && position < catalogue.Names().size();
}

} // namespace

SavedCodes SavedCodesByDay(const std::list<boost::shared_ptr<kov_protocol::wkDeptSchedule>>& records)
{
    return CodesByDay(records, [](const kov_protocol::wkDeptSchedule& r) { return r.date.view(); });
}

SavedCodes SavedCodesByDay(const std::list<boost::shared_ptr<kov_protocol::wkUserSchedule>>& records)
{
    return CodesByDay(records, [](const kov_protocol::wkUserSchedule& r) { return r.day.view(); });
}

std::vector<ScheduleDayRow> SavedScheduleRows(const QDate& first, const QDate& last, const SavedCodes& saved,
                                              const WorkCodeCatalogue& catalogue, int basicPosition,
                                              bool codeEditable)
{
    std::vector<ScheduleDayRow> rows;
    if (!IsNamePosition(catalogue, basicPosition) || !first.isValid() || !last.isValid())
        return rows;
    const QString basicCode = catalogue.WorkCodeByName(catalogue.Names()[basicPosition]);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        // Each day starts with the basic code, and only a usable saved code replaces it.
        ScheduleDayRow row{day, basicPosition, basicCode, codeEditable};
        const auto found = saved.find(day.toString(QStringLiteral("yyyyMMdd")).toStdString());
        if (found != saved.end() && !found->second.empty()) {
            const QString code = ToWide(found->second);
            const int position = catalogue.ComboPosition(catalogue.TimeCodeNameByCode(code));
            // The name must be selectable and the code present, so name and code change together
            // or not at all.
            if (position >= 0 && catalogue.HasCode(code)) {
                row.namePosition = position;
                row.code = code;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<ScheduleDayRow> RotationFillRows(const QDate& first, const QDate& last,
                                             const std::vector<RotationEntry>& rotation,
                                             const WorkCodeCatalogue& catalogue)
{
    std::vector<ScheduleDayRow> rows;
    if (rotation.empty() || !first.isValid() || !last.isValid())
        return rows;
    std::size_t i = 0;
    for (QDate day = first; day <= last; day = day.addDays(1), ++i) {
        // With a rotation of 3 entries, the fifth day has i = 4 and takes entry 4 % 3 = 1, the
        // second.
        const RotationEntry& entry = rotation[i % rotation.size()];
        const int position = catalogue.ComboPosition(entry.name);
        // The entry's code is kept even when its name falls back to position 0.
        rows.push_back({day, position < 0 ? 0 : position, entry.code, true});
    }
    return rows;
}

std::vector<ScheduleDayRow> RotationCycleRows(const QDate& start, int days,
                                              const WorkCodeCatalogue& catalogue, int basicPosition)
{
    std::vector<ScheduleDayRow> rows;
    if (!IsNamePosition(catalogue, basicPosition) || !start.isValid() || days < 1 || days > kRotationMaxDays)
        return rows;
    const QString code = catalogue.WorkCodeByName(catalogue.Names()[basicPosition]);
    for (int i = 0; i < days; ++i)
        rows.push_back({start.addDays(i), basicPosition, code, true});
    return rows;
}
