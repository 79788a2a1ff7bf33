#pragma once

#include "reports/common/ReportFrameRules.h"
#include "reports/period/WorkLogRow.h"

#include <QDate>

#include <array>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

// The terminal log report's rows: each logged event with the names of its
// user, department and terminal and the UI texts of its event and key codes.

using WorkLogList = std::list<boost::shared_ptr<kov_protocol::workLog>>;

// The UI text of an event code ("IDS_S_EVENT_<code>" for the codes that
// have one) and of a function-key code ("IDS_S_KEY_1" to "IDS_S_KEY_6");
// any other code has an empty text.
QString EventCodeText(std::int32_t code);
QString KeyCodeText(std::int32_t code);
bool HasEventText(std::int32_t code);

// The two texts of every code, looked up once per search.
class LogCodeTexts {
public:
    static LogCodeTexts Load();
    const QString& Event(std::int32_t code) const;
    const QString& Key(std::int32_t code) const;
    // Sets the row's event and key texts from its codes.
    void FillLogCodeTexts(WorkLogRow& row) const;

private:
    std::vector<QString> events_; // by code - 100
    std::array<QString, 7> keys_;
    QString none_;
};

// "YYYY-MM-DD hh:mm:ss" of an event time "YYYYMMDDhhmmss" (a shorter text
// gives shorter parts).
QString FormatLogTime(std::string_view time);

// The first and the last second of the period: "YYYYMMDD000000", "YYYYMMDD235959".
std::string LogPeriodStart(const QDate& day);
std::string LogPeriodEnd(const QDate& day);

// One row per record, in the server's order; names come from the lists
// (the last entry with the key wins; none gives an empty text).
std::vector<WorkLogRow> BuildWorkLogRows(const WorkLogList& records, const UserList& users,
                                         const DepartmentList& departments, const DeviceList& terminals);
