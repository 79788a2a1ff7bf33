/*
 * Turns the server's outing records into report rows. The user, department and terminal lists are
 * first indexed by key, so that each record needs only a few lookups instead of a scan of every
 * list. One pass over the records then resolves the names, formats the stamps and works out the
 * duration.
 */
#include "reports/period/OutReturnRows.h"

#include "reports/day/TimeArithmetic.h"
#include "reports/period/WorkLogRows.h"
#include "text/TextConversion.h"

#include <string>
#include <unordered_map>

std::vector<OutReturnRow> BuildOutReturnRows(const OutInList& records, const UserList& users,
                                             const DepartmentList& departments, const DeviceList& terminals)
{
    struct UserNames {
        QString name;
        std::string deptCode;
    };
    // Indexed once; a later entry with the same key replaces an earlier one.
    std::unordered_map<std::int32_t, UserNames> userIndex;
    // Null entries are skipped here and in the two loops below. The department code is kept with
    // the name, because a record leads to its department only through its user.
    for (const auto& u : users) {
        if (u)
            userIndex[u->user_number] = {ToWide(u->name.view()), u->dept_code.str()};
    }
    std::unordered_map<std::string, QString> deptIndex;
    for (const auto& d : departments) {
        if (d)
            deptIndex[d->dept_code.str()] = ToWide(d->dept_name.view());
    }
    std::unordered_map<std::string, QString> terminalIndex;
    for (const auto& t : terminals) {
        if (t)
            terminalIndex[t->terminal_id.str()] = ToWide(t->terminal_name.view());
    }
    // An ID that is not in the list gives an empty text, so the row is kept without a terminal
    // name.
    const auto terminalName = [&](const std::string& id) {
        const auto found = terminalIndex.find(id);
        return found == terminalIndex.end() ? QString() : found->second;
    };
    // Either stamp of an outing can be empty; it then stays an empty text and is not formatted.
    const auto stampText = [](std::string_view stamp) {
        return stamp.empty() ? QString() : FormatLogTime(stamp);
    };

    std::vector<OutReturnRow> rows;
    // The record count is an upper bound, as null records give no row.
    rows.reserve(records.size());
    for (const auto& record : records) {
        if (!record)
            continue;
        OutReturnRow row;
        row.recordTime = FormatLogTime(record->record_stamp.view());
        row.userNumber = record->user_number;
        // An unknown user leaves both name and department empty, but the row still carries the
        // number.
        if (const auto user = userIndex.find(row.userNumber); user != userIndex.end()) {
            row.userName = user->second.name;
            if (const auto dept = deptIndex.find(user->second.deptCode); dept != deptIndex.end())
                row.deptName = dept->second;
        }
        row.outTime = stampText(record->out_stamp.view());
        row.returnTime = stampText(record->return_stamp.view());
        if (!record->out_stamp.view().empty() && !record->return_stamp.view().empty()) {
            const QString back = ToWide(record->return_stamp.view());
            const QString out = ToWide(record->out_stamp.view());
            // The return goes first because the difference is first minus second. Out at 23:30 and
            // back at 00:15 the next day gives 45 minutes, since the whole stamps are subtracted
            // and not just the clock times.
            row.duration = AddTimeTexts(kStampForm, back, out, kTimeDifference);
        }
        row.outTerminal = terminalName(record->out_terminal.str());
        row.returnTerminal = terminalName(record->return_terminal.str());
        // Events and keys are passed on as codes; no text is looked up for them here.
        row.outEventCode = record->out_event;
        row.returnEventCode = record->return_event;
        row.outKeyCode = record->out_key;
        row.returnKeyCode = record->return_key;
        row.remark = ToWide(record->remark.view());
        rows.push_back(std::move(row));
    }
    return rows;
}
