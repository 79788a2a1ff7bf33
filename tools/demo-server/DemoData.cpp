/*
 * Fills a store with an invented company: settings, terminals, departments, work codes, users and
 * groups first, then the schedules and day results built from them. The tables hold the fixed
 * part, and OffsetMinutes, Stamp and SetWindows turn a code's clock texts into full stamps for a
 * given day. A single random generator feeds the day results in loop order, so adding, removing or
 * moving a draw changes the results that follow it.
 */
#include "DemoData.h"

#include "peer/Store.h"
#include "protocol/records/Records.h"
#include "text/TextConversion.h"

#include <QString>

#include <array>
#include <map>
#include <random>
#include <string>

namespace {

using namespace kov_protocol;

// ToNarrow throws on a character without a CP949 form, so the texts passed here must stay within
// that character set.
std::string Narrow(const char* utf8)
{
    return ToNarrow(QString::fromUtf8(utf8));
}

std::string DayText(const QDate& day)
{
    return day.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

// A stamp YYYYMMDDhhmmss of a day shifted by whole minutes (negative: the day before).
std::string Stamp(const QDate& day, int minutes)
{
    // Minutes outside 0 to 1439 roll into the neighbouring days: -60 gives 23:00 of the day
    // before, 1860 gives 07:00 of the day after.
    const QDateTime at = QDateTime(day, QTime(0, 0)).addSecs(minutes * 60LL);
    return at.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
}

// An empty parent marks a root at level 0; a child's level is its parent's plus one.
struct Department {
    const char* code;
    int level;
    const char* parent;
    const char* name;
};

// Parents stand before their children, and the rows are added to the store in this order.
// SeedDemoData also spells out some of these codes, such as 1311 for long hours and 2100 for the
// plant's terminal, so a renamed code must be changed there too.
constexpr std::array<Department, 10> kDepartments{{
    {"1000", 0, "", "본사 (Head Office)"},
    {"1100", 1, "1000", "경영지원팀 (Management Support)"},
    {"1200", 1, "1000", "영업팀 (Sales)"},
    {"1210", 2, "1200", "국내영업 (Domestic Sales)"},
    {"1220", 2, "1200", "해외영업 (Overseas Sales)"},
    {"1300", 1, "1000", "연구소 (Research Lab)"},
    {"1310", 2, "1300", "소프트웨어파트 (Software)"},
    {"1311", 3, "1310", "플랫폼셀 (Platform Cell)"},
    {"2000", 0, "", "생산공장 (Plant)"},
    {"2100", 1, "2000", "생산1팀 (Production 1)"},
}};

constexpr std::array<const char*, 30> kKoreanNames{
    "김민준", "이서연", "박도윤", "최지우", "정하준", "강서윤", "조은우", "윤지민", "장시우", "임하은",
    "한주원", "오수아", "서건우", "신예린", "권현우", "황채원", "안지호", "송유나", "류준서", "전다인",
    "홍승민", "고은서", "문태윤", "양지아", "손민재", "배소윤", "백도현", "허나연", "유재원", "남가은"};

constexpr std::array<const char*, 20> kEnglishNames{
    "James Carter",   "Emily Hughes", "Daniel Brooks", "Olivia Turner", "Michael Reed",
    "Sophia Bennett", "David Foster", "Grace Morgan",  "Lucas Perry",   "Hannah Collins",
    "Ethan Ward",     "Chloe Price",  "Ryan Cooper",   "Lily Howard",   "Nathan Gray",
    "Ava Richardson", "Samuel Hayes", "Mia Sanders",   "Owen Russell",  "Zoe Jenkins"};

// The times are hhmm texts, with a leading + for the day after and - for the day before.
struct Code {
    const char* code;
    const char* name;
    const char* kind;
    const char* start;
    const char* end;
    const char* inFrom;
    const char* inTo;
    const char* outFrom;
    const char* outTo;
    int applyMode;
};

// SeedDemoData and HolidaysOf pick rows by index (0 standard, 1 early, 3 public holiday, 4
// foundation day, 5 annual leave, 7 domestic trip), so new rows belong at the end. The night shift
// shows the day sign: it starts at 2200 and ends at +0700, nine hours later.
constexpr std::array<Code, 9> kCodes{{
    {"00000000", "기본 근무 (Standard day)", "10", "0900", "1800", "0600", "1200", "1300", "+0600", 0},
    {"10000001", "조기 근무 (Early shift)", "10", "0700", "1600", "0400", "1000", "1100", "2300", 0},
    {"10000002", "야간 근무 (Night shift)", "10", "2200", "+0700", "1900", "+0100", "+0200", "+1200", 0},
    {"20000001", "공휴일 (Public holiday)", "20", "0900", "1800", "0600", "1200", "1300", "+0600", 0},
    {"20000002", "창립기념일 (Foundation day)", "20", "0900", "1800", "0600", "1200", "1300", "+0600", 1},
    {"30000001", "연차 (Annual leave)", "30", "0000", "0000", "0000", "0000", "0000", "0000", 0},
    {"30000002", "병가 (Sick leave)", "30", "0000", "0000", "0000", "0000", "0000", "0000", 0},
    {"40000001", "국내 출장 (Domestic trip)", "40", "0900", "1800", "0000", "0000", "0000", "0000", 0},
    {"40000002", "해외 출장 (Overseas trip)", "40", "0900", "1800", "0000", "0000", "0000", "0000", 1},
}};

// The fifth character, less '1', serves as an index into the terminal names, so the ids must keep
// their length and their numbering in step with those names.
constexpr std::array<const char*, 3> kTerminals{"T0001", "T0002", "T0003"};

// Minutes from midnight of an OffsetTime text: "-" the day before, "+" the day after.
int OffsetMinutes(const char* text)
{
    const std::string t(text);
    int dayShift = 0;
    std::size_t at = 0;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        dayShift = t[0] == '-' ? -1 : 1;
        at = 1;
    }
    // "+0700" gives 1440 + 7 * 60 = 1860, and "-2300" gives -1440 + 1380 = -60. stoi reads decimal
    // despite the leading zero, and throws if no digits follow.
    const int hhmm = std::stoi(t.substr(at, 4));
    return dayShift * 1440 + (hhmm / 100) * 60 + hhmm % 100;
}

// A template because schedules and day results are different record types with the same six
// fields. A code whose times are all 0000, such as leave, gets midnight of the day in all six.
template <class Record> void SetWindows(Record& r, const QDate& day, const Code& code)
{
    r.work_start = Stamp(day, OffsetMinutes(code.start));
    r.work_end = Stamp(day, OffsetMinutes(code.end));
    r.in_from = Stamp(day, OffsetMinutes(code.inFrom));
    r.in_to = Stamp(day, OffsetMinutes(code.inTo));
    r.out_from = Stamp(day, OffsetMinutes(code.outFrom));
    r.out_to = Stamp(day, OffsetMinutes(code.outTo));
}

bool IsWorkday(const QDate& day)
{
    // Qt numbers the days from Monday as 1 to Sunday as 7.
    return day.dayOfWeek() <= 5;
}

// The public holidays of a fixed date (month, day).
constexpr std::array<std::pair<int, int>, 8> kPublicHolidays{
    {{1, 1}, {3, 1}, {5, 5}, {6, 6}, {8, 15}, {10, 3}, {10, 9}, {12, 25}}};

// The holidays that fall on work days of the results' month (so that the
// holiday report has rows): the public holidays, or, where none falls on a
// work day, the company's foundation day on the first work day of the
// month's second week.
std::map<QDate, const Code*> HolidaysOf(const QDate& first, const QDate& last)
{
    std::map<QDate, const Code*> holidays;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        for (const auto& [month, dayOfMonth] : kPublicHolidays) {
            // The map points into the static table, so its entries stay valid after the function
            // returns.
            if (IsWorkday(day) && day.month() == month && day.day() == dayOfMonth)
                holidays[day] = &kCodes[3];
        }
    }
    if (holidays.empty()) {
        // Counts from the start of the range: if that is a Saturday, seven days later is a
        // Saturday again and the loop moves on to Monday, nine days after the start.
        QDate day = first.addDays(7);
        while (!IsWorkday(day))
            day = day.addDays(1);
        if (day <= last)
            holidays[day] = &kCodes[4];
    }
    return holidays;
}

} // namespace

void SeedDemoData(peer::Store& store, const QDate& today)
{
    // Seeded with the day number, so seeding again on the same day starts from the same sequence
    // of draws.
    std::mt19937 random(static_cast<std::uint32_t>(today.toJulianDay()));
    // Both bounds are included.
    auto between = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    wkEnvironment environment;
    environment.work_mode = 1;
    environment.late_granted = 10;
    environment.away_granted = 60;
    store.SetEnvironment(environment);

    const char* terminalNames[] = {"정문 (Main gate)", "공장 출입구 (Plant entrance)", "연구소 (Lab door)"};
    for (std::size_t i = 0; i < kTerminals.size(); ++i) {
        wkDevice device;
        device.terminal_id = kTerminals[i];
        device.terminal_name = Narrow(terminalNames[i]);
        // The third terminal is switched off; the logs below use only the first two.
        device.use_flag = i < 2 ? "Y" : "N";
        store.AddDevice(device);
    }

    for (const Department& d : kDepartments) {
        wkDepartment record;
        record.dept_code = d.code;
        record.level = d.level;
        record.parent_code = d.parent;
        record.dept_name = Narrow(d.name);
        store.AddDepartment(record);
    }

    for (const Code& c : kCodes) {
        wkTimeCode code;
        code.code = c.code;
        code.name = Narrow(c.name);
        code.kind = c.kind;
        // Time codes keep the signed clock texts as they are; only the dated records below get
        // full stamps.
        code.work_start = c.start;
        code.work_end = c.end;
        code.in_from = c.inFrom;
        code.in_to = c.inTo;
        code.out_from = c.outFrom;
        code.out_to = c.outTo;
        for (auto* field :
             {&code.early_min, &code.early_deduction, &code.extension_deduction, &code.overtime_min})
            *field = "0000";
        // Time past the end counts as overtime, up to four hours a day.
        code.overtime_max = "0400";
        code.early_max = "0200";
        code.extension_min = "0030";
        code.extension_max = "0400";
        code.overtime_deduction = "0000";
        code.meal_deductions = "0000";
        code.apply_mode = c.applyMode;
        store.AddTimeCode(code);
    }

    // Users spread over the departments that people work in.
    const char* workingDepartments[] = {"1100", "1210", "1220", "1310", "1311", "2100"};
    // Kept beside the store because the schedules and day results below are built by walking this
    // list.
    std::vector<wkUser> users;
    for (int i = 0; i < 50; ++i) {
        wkUser user;
        user.user_number = 1001 + i;
        // Every fifth user gets an English name: i = 4 takes the first and i = 49 the tenth. The
        // Korean names start over after 30, so users 1001 and 1031 share one.
        user.name = Narrow(i % 5 == 4 ? kEnglishNames[static_cast<std::size_t>(i / 5) % kEnglishNames.size()]
                                      : kKoreanNames[static_cast<std::size_t>(i) % kKoreanNames.size()]);
        user.pin = std::to_string(100000 + i * 37);
        user.phone = "010-" + std::to_string(2000 + i) + "-" + std::to_string(5000 + i * 13);
        user.dept_code = workingDepartments[static_cast<std::size_t>(i) % std::size(workingDepartments)];
        user.column_1 = Narrow(i % 3 == 0 ? "정규직 (Permanent)" : "계약직 (Contract)");
        // Users 1048 and 1049 are retired: they still get schedules, but no day results.
        user.retired = i == 47 || i == 48 ? "Y" : "N";
        store.AddUser(user);
        users.push_back(user);
    }

    // New hires the server knows but that are in no department yet, for the
    // registration; two user groups.
    for (int i = 0; i < 8; ++i) {
        wkUser user;
        user.user_number = 2001 + i;
        user.name = Narrow(kKoreanNames[static_cast<std::size_t>(i + 11) % kKoreanNames.size()]);
        user.pin = std::to_string(200000 + i * 41);
        user.phone = "010-" + std::to_string(3000 + i) + "-" + std::to_string(7000 + i * 17);
        user.column_1 = Narrow("계약직 (Contract)");
        user.retired = "N";
        // Not put into users, so the new hires get neither schedules nor day results.
        store.AddUser(user);
    }
    wkGroup dayShift;
    dayShift.group_id = 1;
    dayShift.group_name = Narrow("주간 (Day shift)");
    // The members are user numbers given out above; 1001 and 1002 show that someone with a
    // department can be in a group too.
    store.AddGroup(dayShift, {2001, 2002, 2003, 2004, 1001, 1002});
    wkGroup nightShift;
    nightShift.group_id = 2;
    nightShift.group_name = Narrow("야간 (Night shift)");
    store.AddGroup(nightShift, {2005, 2006, 2007, 2008});

    // With today included the results span 31 days.
    const QDate firstResultDay = today.addDays(-30);
    const std::map<QDate, const Code*> holidays = HolidaysOf(firstResultDay, today);
    // Null means the day is no holiday.
    const auto holidayOn = [&holidays](const QDate& day) -> const Code* {
        const auto found = holidays.find(day);
        return found == holidays.end() ? nullptr : found->second;
    };

    // Schedules for this month and the next, from the standard code on work days.
    const QDate firstDay(today.year(), today.month(), 1);
    // The first of the month after next, less one day, is the last day of next month whatever its
    // length.
    const QDate lastScheduled = firstDay.addMonths(2).addDays(-1);
    for (const Department& d : kDepartments) {
        for (QDate day = firstDay; day <= lastScheduled; day = day.addDays(1)) {
            wkDeptSchedule schedule;
            schedule.dept_code = d.code;
            schedule.date = DayText(day);
            // A holiday goes first, then work days get the standard code, and weekends share the
            // public holiday's code.
            const Code& code = holidayOn(day) ? *holidayOn(day) : IsWorkday(day) ? kCodes[0] : kCodes[3];
            schedule.work_code = code.code;
            SetWindows(schedule, day, code);
            store.AddDeptSchedule(schedule);
        }
    }
    for (const wkUser& user : users) {
        for (QDate day = firstDay; day <= lastScheduled; day = day.addDays(1)) {
            wkUserSchedule schedule;
            schedule.day = DayText(day);
            schedule.user_number = user.user_number;
            // Users whose number ends in 3 (1003, 1013 and so on) work the early shift; the day
            // results below use the same test, so both agree.
            const Code& code = holidayOn(day)               ? *holidayOn(day)
                               : !IsWorkday(day)            ? kCodes[3]
                               : user.user_number % 10 == 3 ? kCodes[1]
                                                            : kCodes[0];
            schedule.work_code = code.code;
            SetWindows(schedule, day, code);
            store.AddUserSchedule(schedule);
        }
    }

    // A month of day results up to today, with the terminal logs and outings
    // behind them; on a holiday everyone has the holiday's code and stays away.
    for (QDate day = firstResultDay; day <= today; day = day.addDays(1)) {
        if (!IsWorkday(day))
            continue;
        for (const wkUser& user : users) {
            // Skipped before the roll, so retired users use up no random numbers.
            if (user.retired.view() == "Y")
                continue;
            // One roll settles the kind of day: 0 to 3 leave, 4 and 5 a trip, 6 and 7 absent, 8
            // and up present. Among those present, 90 and up come in later, 96 and up also leave
            // 90 minutes sooner, and multiples of nine have an outing.
            const int roll = between(0, 99);
            workResultUowt result;
            result.day = DayText(day);
            result.user_number = user.user_number;
            const Code* code = user.user_number % 10 == 3 ? &kCodes[1] : &kCodes[0];
            // A holiday wins over leave and trips, whatever the roll.
            if (const Code* holiday = holidayOn(day))
                code = holiday;
            else if (roll < 4)
                code = &kCodes[5]; // annual leave
            else if (roll < 6)
                code = &kCodes[7]; // on a trip
            result.work_code = code->code;
            // Compares addresses, which works because code points into kCodes and not at a copy of
            // a row.
            if (code == &kCodes[5])
                result.remark = Narrow(roll % 2 ? "가족 행사 (Family event)" : "개인 사유 (Personal)");
            else if (code == &kCodes[7])
                result.remark = Narrow(roll % 2 ? "부산 고객사 (Client in Busan)" : "전시회 (Trade fair)");
            SetWindows(result, day, *code);
            // The company's rules: late arrival and early leave count, work
            // before the start and after the end is weighted half again,
            // night work double; lunch 12:00-13:00, night 22:00-06:00.
            result.rule_code = "01";
            result.rule_name = Narrow("기본 규칙 (Standard rules)");
            result.basic_time_number = 1.0;
            result.early_time_number = 1.5;
            result.extension_time_number = 1.5;
            result.night_work_time_number = 2.0;
            // Four hhmm texts in a row: start and end of lunch, then start and end of the night.
            result.lunch_night_times = "1200130022000600";
            result.late_calculation = 1;
            result.early_calculation = 1;
            const char* terminal = kTerminals[user.dept_code.view() == "2100" ? 1 : 0];
            // The std::string makes this a comparison of text; == on two char pointers would
            // compare addresses.
            const bool present = code->kind == std::string("10") && roll >= 8; // 6 and 7: absent
            // Before 19:00 today's results have a check-in but no check-out, and an outing has no
            // return.
            const bool finished = day < today || QTime::currentTime().hour() >= 19;
            if (present) {
                const int start = OffsetMinutes(code->start);
                // For a start at 09:00 (540) the usual arrival is 08:20 to 08:55; the later rolls
                // land between 08:30 and 09:45, so not all of them are late.
                const int in = start - between(5, 40) + (roll >= 90 ? between(10, 50) : 0); // some are late
                // The platform cell is in a crunch and stays late, past the weekly threshold.
                const int late = user.dept_code.view() == "1311" ? between(120, 200) : between(0, 120);
                // With a roll of 96 or more, someone who would stay 30 minutes leaves an hour
                // before the end. In department 1311 the stay is at least 120 minutes, so even
                // then the check-out is 30 minutes past the end.
                const int out = OffsetMinutes(code->end) + late - (roll >= 96 ? 90 : 0);
                result.check_in = Stamp(day, in);
                // "T0002" has '2' at index 4, which gives the second name.
                result.in_terminal = Narrow(terminalNames[terminal[4] - '1']);
                workLog inLog;
                inLog.time = Stamp(day, in);
                inLog.user_number = user.user_number;
                inLog.terminal_id = terminal;
                inLog.event_code = 101; // verified by fingerprint
                inLog.key_code = 1;
                store.AddWorkLog(inLog);
                if (finished) {
                    result.check_out = Stamp(day, out);
                    result.out_terminal = result.in_terminal;
                    // Copied to keep the user and the terminal; time, event and key are then
                    // replaced.
                    workLog outLog = inLog;
                    outLog.time = Stamp(day, out);
                    outLog.event_code = 100; // verified by card
                    outLog.key_code = 2;
                    store.AddWorkLog(outLog);
                }
                if (roll % 9 == 0) {
                    // Leaving 120 to 300 minutes after the start and returning at most 90 later
                    // ends the outing by minute 390. The shifts used here last 540 minutes, so
                    // that is before even the earliest check-out at minute 450.
                    const int leave = start + between(120, 300);
                    workOutIn outing;
                    outing.record_stamp = Stamp(day, leave);
                    outing.user_number = user.user_number;
                    outing.out_stamp = Stamp(day, leave);
                    outing.out_terminal = terminal;
                    outing.out_event = 3;
                    outing.out_key = 3;
                    if (finished) {
                        outing.return_stamp = Stamp(day, leave + between(20, 90));
                        outing.return_terminal = terminal;
                        outing.return_event = 4;
                        outing.return_key = 4;
                    }
                    outing.remark =
                        Narrow(roll % 2 ? "은행 업무 (Bank errand)" : "고객 방문 (Customer visit)");
                    store.AddOutIn(outing);
                }
            }
            // Added for absence, leave, trips and holidays too, with the check-in and check-out
            // fields left unset. It comes last because those fields are filled in above.
            store.AddDayResult(result);
        }
    }
}
