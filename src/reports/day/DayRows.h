#pragma once

#include "codes/TimeCodeVocabulary.h"
#include "codes/UnitsOfWorkingTime.h"
#include "protocol/AnswerRecords.h"
#include "protocol/records/wkDepartment.h"
#include "protocol/records/wkEnvironment.h"
#include "protocol/records/wkTimeCode.h"
#include "protocol/records/wkUser.h"
#include "protocol/records/workResultUowt.h"
#include "reports/day/DayResultRow.h"

#include <QString>

#include <boost/shared_ptr.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The derivation of the day-result rows from the server's day results: every
// field of a row from one kov_protocol::workResultUowt, the real and weighted
// work time, and the per-user summary rows. Widget-free; the report dialogs
// bind it.

using UserList = std::list<boost::shared_ptr<kov_protocol::wkUser>>;
using DepartmentList = std::list<boost::shared_ptr<kov_protocol::wkDepartment>>;
using TimeCodeList = std::list<boost::shared_ptr<kov_protocol::wkTimeCode>>;
using EnvironmentList = std::list<boost::shared_ptr<kov_protocol::wkEnvironment>>;
using DayResultList = std::list<boost::shared_ptr<kov_protocol::workResultUowt>>;
// Day results where they lie in the checked answers (decoded when read).
using DayResultRecords = AnswerRecords<kov_protocol::workResultUowt>;

// The T/A options the rows use: option 1 = 1 counts a missing check-in as
// the scheduled start, option 2 = 1 a missing check-out as the scheduled end.
struct DayRowOptions {
    std::int32_t option1 = 0;
    std::int32_t option2 = 0;
};
// The options of the last environment record; `previous` when there is none.
DayRowOptions OptionsFromEnvironment(const EnvironmentList& environment, DayRowOptions previous = {});

// The values of the time code in hand.
struct WorkCodeValues {
    QString name;
    QString kindText;
    TimeCodeKind kind = TimeCodeKind::Other;
    QString earlyMin = QStringLiteral("0000");
    QString earlyMax = QStringLiteral("0000");
    QString earlyDeduction = QStringLiteral("0000");
    QString extensionMin = QStringLiteral("0000");
    QString extensionMax = QStringLiteral("0000");
    QString extensionDeduction = QStringLiteral("0000");
    QString overtimeMin = QStringLiteral("0000");
    QString overtimeMax = QStringLiteral("0000");
    QString overtimeDeduction = QStringLiteral("0000");
    std::int32_t applyMode = TimeCodeApplyMode::Ignore;
};

// The values of a user that the rows show and filter on.
struct UserValues {
    QString name;
    QString deptCode;
    QString deptName;
    QString idNumber;
    std::array<QString, 3> columns; // classification columns 1..3
};

// The reference lists of one search, indexed once. Where several entries
// share a key the last one wins; an absent key gives empty values.
class DayRowReferences {
public:
    DayRowReferences() = default;
    DayRowReferences(const UserList& users, const DepartmentList& departments, const TimeCodeList& codes);

    // Null for a user number that is not in the list.
    const UserValues* User(std::int32_t userNumber) const;
    QString UserNameById(std::int32_t userNumber) const;
    QString UserDeptCodeById(std::int32_t userNumber) const;
    QString DeptNameByCode(std::string_view code) const;
    // The values of a code; an unknown code has none (empty name and kind,
    // every duration "0000", apply mode 0), never those of another day.
    const WorkCodeValues& WorkCodeTimes(std::string_view code) const;

private:
    std::unordered_map<std::int32_t, UserValues> users_;
    std::unordered_map<std::string, QString> departments_;
    std::unordered_map<std::string, WorkCodeValues> codes_;
    WorkCodeValues unknown_;
};

// The UI texts the rows are made of, looked up once per search.
struct DayRowTexts {
    QString normal, attend, commaEarly, commaNoRecord, late, commaLeave, noRecord, absence, holiday, vacation,
        businessTrip;
    QString workTime, workOvertime, workedHolidays, holidayWorkTime, holidayOvertime, nightWorkTime;

    static DayRowTexts Load();
};

// Everything a row is derived with.
struct DayRowContext {
    const DayRowReferences& references;
    const DayRowTexts& texts;
    DayRowOptions options;
};

// The rule fields of a day result as a rules record.
void CopyRules(const kov_protocol::workResultUowt& result, UnitsOfWorkingTime& rules);

// "%s-%s-%s" of characters 1-4, 5-6 and 7-8 of a day YYYYMMDD.
QString FormatDateText(QStringView day);

// The real and weighted work time of a row (and its early leave less the
// lunch break) from its scheduled start and end, its times and the rules.
// Runs on a working copy that the caller made; writes the copy's real work
// time, weighted work time, overtime copy and early leave.
void ComputeOvertimes(DayResultRow& row, const UnitsOfWorkingTime& rules, const DayRowOptions& options);

namespace day_rows {
struct DayRowDraft;
}

// Builds the rows of one search. Texts that repeat from row to row (days,
// names, codes, schedule stamps, terminals, result texts) are made once and
// shared between the rows; times and stamps are held as numbers.
class DayRowBuilder {
public:
    explicit DayRowBuilder(const DayRowContext& context);
    ~DayRowBuilder();
    DayRowBuilder(const DayRowBuilder&) = delete; // its memos point into its own tables
    DayRowBuilder& operator=(const DayRowBuilder&) = delete;

    // Every field of the row of one day result, in the steps of the day
    // report; the row is cleared first.
    void Build(const kov_protocol::workResultUowt& result, DayResultRow& row);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    // A record's text as the steps read it and as the row holds it.
    struct SharedText {
        QString text;
        DayText cell;
    };
    // The last text a field had, so a run of equal values needs no lookup.
    struct Memo {
        std::string key;
        const SharedText* text = nullptr;
    };
    struct ScheduleTexts {
        QString start, end, inFrom, inTo, outFrom, outTo;
        DayText startCell, endCell, inFromCell, inToCell, outFromCell, outToCell;
        std::optional<long long> startMinutes, endMinutes;
    };
    struct UserCells {
        DayText name, deptCode, deptName;
    };
    struct CodeCells {
        const WorkCodeValues* values = nullptr;
        DayText code, name, kind;
    };
    const SharedText& Shared(std::string_view narrow, Memo& memo);
    const DayText& SharedDay(std::string_view day);
    const ScheduleTexts& SharedSchedule(const kov_protocol::workResultUowt& result);
    const UserCells* User(std::int32_t userNumber);
    const CodeCells& Code(std::string_view code);
    // Step 1: user number, day, user, code values and stamps; gives the code's values.
    const WorkCodeValues& FillIdentity(const kov_protocol::workResultUowt& result,
                                       const ScheduleTexts& schedule, DayResultRow& row);

    DayRowContext context_;
    UnitsOfWorkingTime rules_;
    std::unique_ptr<day_rows::DayRowDraft> draft_;
    std::unordered_map<std::string, SharedText, Hash, std::equal_to<>> shared_;
    std::unordered_map<std::string, DayText, Hash, std::equal_to<>> days_;
    std::unordered_map<std::string, ScheduleTexts, Hash, std::equal_to<>> schedules_;
    std::unordered_map<std::int32_t, UserCells> users_;
    std::unordered_map<std::string, CodeCells, Hash, std::equal_to<>> codes_;
    std::string scheduleKey_;
    Memo allowanceMemo_, inTerminalMemo_, outTerminalMemo_;
    std::string codeKey_;
    const CodeCells* lastCode_ = nullptr;
    std::int32_t lastUserNumber_ = 0;
    const UserCells* lastUser_ = nullptr;
    bool haveLastUser_ = false;
    std::vector<DayText> resultTexts_;
};

// Report kinds of the day report.
enum class DayReportKind : int { EachDay = 0, EachDepartment = 1, EachUser = 2, EachUserDistribute = 3 };

// A filter on a classification column: nothing passes every user.
using ColumnFilters = std::array<std::optional<QString>, 3>;
// Whether a user passes the filters: each set filter equals the user's value
// of its column (an unknown user's values are empty).
bool PassesFilters(const DayRowReferences& references, std::int32_t userNumber, const ColumnFilters& filters);

// The allocator of the rows: while a derivation sizes the row vector (and
// only then, on that thread), the rows are left unmade, so that each is made
// on the worker that derives it instead of all on one thread beforehand.
// Everywhere else it makes rows as std::allocator does.
template <class T> class RowAllocator : public std::allocator<T> {
public:
    template <class U> struct rebind {
        using other = RowAllocator<U>;
    };
    RowAllocator() = default;
    template <class U> RowAllocator(const RowAllocator<U>&) noexcept {}

    template <class U, class... Args> void construct(U* p, Args&&... args)
    {
        if constexpr (sizeof...(Args) == 0)
            if (LeaveRowsUnmade())
                return;
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }

    // Set only inside the derivation, around its one resize.
    static bool& LeaveRowsUnmade()
    {
        thread_local bool leave = false;
        return leave;
    }
};

using DayRowVector = std::vector<DayResultRow, RowAllocator<DayResultRow>>;

struct DayRows {
    DayRowVector rows;   // day rows, and in kind 3 the summary rows after each user
    int dayRowCount = 0; // summary rows are not counted
};

// The rows of a list of day results: filtered, derived, and in kind 3 each
// user's rows followed by a summary row (after the period's last day, when
// the user number changes, and at the end). `lastDay` is YYYYMMDD.
DayRows DeriveDayRows(const DayResultList& results, const DayRowContext& context, DayReportKind kind,
                      QStringView lastDay, const ColumnFilters& filters = {});
// The same rows from the records where they lie: each record is decoded by
// the worker that derives its row, and only while it does.
DayRows DeriveDayRows(const DayResultRecords& results, const DayRowContext& context, DayReportKind kind,
                      QStringView lastDay, const ColumnFilters& filters = {});

// What replacing a corrected day changed in a list of rows.
struct CorrectedDayChange {
    bool changed = false; // a row of the day was found and derived again
    int dayRowDelta = 0;  // day rows added (or, below zero, removed)
};

// After a correction: the rows of user `userNumber` on `shownDay` (as the
// rows show it, YYYY-MM-DD) are derived again from `corrected`, the day's
// results as the server now answers them, in place of the old ones; in kind
// 3 the summary row that closes the user's rows is summed again. A day with
// no row in the list is left alone (it was not listed before either). The
// new rows keep the user name shown, so a report that names every row after
// its chosen user keeps doing so.
CorrectedDayChange ReplaceCorrectedDay(DayRowVector& rows, std::int32_t userNumber, const QString& shownDay,
                                       const DayResultList& corrected, const DayRowContext& context,
                                       DayReportKind kind);
// The same for rows a report derives its own way: the rows of the user's
// day replaced by `fresh` (none where the report no longer lists the day).
CorrectedDayChange ReplaceDayRows(std::vector<DayResultRow>& rows, std::int32_t userNumber,
                                  const QString& shownDay, std::vector<DayResultRow> fresh);
