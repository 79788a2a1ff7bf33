/*
 * Builds the terminal log report's rows by joining each log record with the user, department and
 * terminal lists and with the texts of its event and key codes. The lists are indexed and the code
 * texts loaded before the pass over the records, so each record costs only lookups. The time
 * helpers format a record's time and give the bounds of a log period.
 */
#include "reports/period/WorkLogRows.h"

#include "text/TextConversion.h"
#include "text/UiText.h"

#include <unordered_map>

namespace {

// The event codes that have a text, as ranges of codes.
struct CodeRange {
    // Both ends belong to the range.
    std::int32_t first, last;
};
// Codes between the ranges, such as 103, have no text. kFirstEvent and kLastEvent must stay the
// lowest and highest code here, as they set the size of the table in LogCodeTexts::Load.
constexpr CodeRange kEventCodes[] = {{100, 102}, {110, 125}, {130, 141}, {200, 201},
                                     {300, 309}, {400, 413}, {500, 503}};
constexpr std::int32_t kFirstEvent = 100;
constexpr std::int32_t kLastEvent = 503;
constexpr std::int32_t kLastKey = 6;

} // namespace

bool HasEventText(std::int32_t code)
{
    for (const CodeRange& range : kEventCodes) {
        if (code >= range.first && code <= range.last)
            return true;
    }
    return false;
}

QString EventCodeText(std::int32_t code)
{
    return HasEventText(code) ? LoadUiText(QStringLiteral("IDS_S_EVENT_%1").arg(code)) : QString();
}

QString KeyCodeText(std::int32_t code)
{
    // Code 0, a row's default, is outside the range and gets an empty text.
    return code >= 1 && code <= kLastKey ? LoadUiText(QStringLiteral("IDS_S_KEY_%1").arg(code)) : QString();
}

// Loads every text once into tables indexed by code, so that filling a row needs no further text
// loading.
LogCodeTexts LogCodeTexts::Load()
{
    LogCodeTexts texts;
    // One slot for each code from 100 to 503, 404 in all. Slots of codes in a gap hold an empty
    // text, so Event needs only a bounds check.
    texts.events_.resize(kLastEvent - kFirstEvent + 1);
    for (std::int32_t code = kFirstEvent; code <= kLastEvent; ++code)
        texts.events_[static_cast<std::size_t>(code - kFirstEvent)] = EventCodeText(code);
    // Keys are stored at their own number, so `keys_` needs at least kLastKey + 1 elements.
    for (std::int32_t code = 1; code <= kLastKey; ++code)
        texts.keys_[static_cast<std::size_t>(code)] = KeyCodeText(code);
    return texts;
}

// Code 110 reads slot 10. The result is a reference into this object and must not outlive it.
const QString& LogCodeTexts::Event(std::int32_t code) const
{
    if (code < kFirstEvent || code > kLastEvent)
        return none_;
    return events_[static_cast<std::size_t>(code - kFirstEvent)];
}

const QString& LogCodeTexts::Key(std::int32_t code) const
{
    return code >= 1 && code <= kLastKey ? keys_[static_cast<std::size_t>(code)] : none_;
}

// Reads the row's two codes, so they must be set before the call.
void LogCodeTexts::FillLogCodeTexts(WorkLogRow& row) const
{
    row.eventText = Event(row.eventCode);
    row.keyText = Key(row.keyCode);
}

// Turns "20240305081530" into "2024-03-05 08:15:30", 14 digits and 5 separators. A shorter text
// leaves its missing parts empty but keeps the separators.
QString FormatLogTime(std::string_view time)
{
    const QString wide = ToWide(time);
    const auto part = [&](qsizetype at, qsizetype length) { return QStringView(wide).mid(at, length); };
    QString text;
    text.reserve(19);
    text.append(part(0, 4)).append(u'-').append(part(4, 2)).append(u'-').append(part(6, 2));
    text.append(u' ').append(part(8, 2)).append(u':').append(part(10, 2)).append(u':').append(part(12, 2));
    return text;
}

// The suffix is the time as hhmmss: the first second of the day here, the last one in
// LogPeriodEnd.
std::string LogPeriodStart(const QDate& day)
{
    return RequestDayText(day) + "000000";
}

std::string LogPeriodEnd(const QDate& day)
{
    return RequestDayText(day) + "235959";
}

// Rows keep the order of the records. Null records are skipped, so there can be fewer rows than
// records.
std::vector<WorkLogRow> BuildWorkLogRows(const WorkLogList& records, const UserList& users,
                                         const DepartmentList& departments, const DeviceList& terminals)
{
    // The department code is held twice: wide for the row, narrow as the key into `deptIndex`.
    struct UserNames {
        QString name, deptCode;
        std::string narrowDept;
    };
    // Indexed once; a later entry with the same key replaces an earlier one.
    std::unordered_map<std::int32_t, UserNames> userIndex;
    for (const auto& u : users) {
        if (u)
            userIndex[u->user_number] = {ToWide(u->name.view()), ToWide(u->dept_code.view()),
                                         u->dept_code.str()};
    }
    std::unordered_map<std::string, QString> deptIndex;
    for (const auto& d : departments) {
        if (d)
            deptIndex[d->dept_code.str()] = ToWide(d->dept_name.view());
    }
    struct TerminalNames {
        QString id, name;
    };
    std::unordered_map<std::string, TerminalNames> terminalIndex;
    for (const auto& t : terminals) {
        if (t)
            terminalIndex[t->terminal_id.str()] = {ToWide(t->terminal_id.view()),
                                                   ToWide(t->terminal_name.view())};
    }
    const LogCodeTexts texts = LogCodeTexts::Load();

    std::vector<WorkLogRow> rows;
    rows.reserve(records.size());
    for (const auto& record : records) {
        if (!record)
            continue;
        WorkLogRow row;
        row.time = FormatLogTime(record->time.view());
        row.userNumber = record->user_number;
        // A user missing from the list still gets a row, with the number but without name or
        // department. The department name is reached only through the user.
        if (const auto user = userIndex.find(row.userNumber); user != userIndex.end()) {
            row.userName = user->second.name;
            row.deptCode = user->second.deptCode;
            if (const auto dept = deptIndex.find(user->second.narrowDept); dept != deptIndex.end())
                row.deptName = dept->second;
        }
        if (const auto terminal = terminalIndex.find(record->terminal_id.str());
            terminal != terminalIndex.end()) {
            row.terminalId = terminal->second.id;
            row.terminalName = terminal->second.name;
        } else {
            // A terminal missing from the list shows the id from the record and an empty name.
            row.terminalId = ToWide(record->terminal_id.view());
        }
        row.eventCode = record->event_code;
        row.keyCode = record->key_code;
        texts.FillLogCodeTexts(row);
        rows.push_back(std::move(row));
    }
    return rows;
}
