/*
 * Builds a synthetic month in memory, with no clock or random source, so equal arguments give
 * equal data. The constructor fills the reference lists first, then runs through users and days,
 * deriving each day result by arithmetic on the two numbers and appending it to one flat byte
 * payload. Counting and decoding work from that payload alone and step through it in records of
 * workResultUowt::kSize bytes.
 */
#include "BenchMonth.h"

#include "protocol/records/Records.h"

#include <boost/make_shared.hpp>

#include <cstdio>
#include <string>

namespace bench {
namespace {

using kov_protocol::workResultUowt;

std::string Stamp(int day, int minutes)
{
    char text[16];
    // Minutes past midnight carry into the day: day 5 with 30 * 60 minutes gives d = 6 and m =
    // 360, hence "20240306060000".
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

workResultUowt DayResult(int user, int day, MonthTexts texts)
{
    static const char* const dayCodes[] = {"W", "W", "W", "W", "W", "H1", "H2", "W", "V", "T"};
    const bool korean = texts == MonthTexts::Korean;
    workResultUowt r;
    char dayText[9];
    std::snprintf(dayText, sizeof dayText, "202403%02d", day);
    r.day = dayText;
    r.user_number = user;
    // Ranges from 0 to 89, which puts check-in between 08:15 and 09:44, on both sides of the 09:00
    // start. User 1 on day 1 gets 20: in at 08:35, out at 17:20 plus 100 minutes, 19:00.
    const int jitter = (user * 7 + day * 13) % 90;
    // When user and day add up to a multiple of 23, both punches stay empty, as for user 1 on day
    // 22.
    if ((user + day) % 23 != 0) {
        r.check_in = Stamp(day, 8 * 60 + 15 + jitter);
        r.check_out = Stamp(day, 17 * 60 + 20 + jitter * 5);
    }
    // Ten days in a row take a user through the whole table; user 1 on day 4 gets index 5, "H1".
    r.work_code = dayCodes[(user + day) % 10];
    r.work_start = Stamp(day, 9 * 60);
    r.work_end = Stamp(day, 18 * 60);
    r.in_from = Stamp(day, 5 * 60);
    r.in_to = Stamp(day, 12 * 60);
    r.out_from = Stamp(day, 12 * 60);
    r.out_to = Stamp(day, 30 * 60);
    r.in_terminal = korean ? "\xC1\xA4\xB9\xAE" : "Main gate"; // "정문"
    r.out_terminal = "Back door";
    r.remark = korean && day % 10 == 0 ? "\xC1\xF6\xB0\xA2" : ""; // "지각"
    r.extra = "0505";
    // The rows are zeroed first, so that only the flags set below are on.
    for (auto& row : r.rule)
        row = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    r.rule[0][5] = 1; // early work down to ten minutes
    r.rule[1][4] = 1; // extension up to ten minutes
    r.rule[2][6] = 1; // late to ten minutes at the basis
    r.rule[3][0] = 1;
    r.rule[4][7] = 1; // basic work down to the half hour
    r.rule_code = "       W";
    r.rule_name = korean ? "\xC1\xD6\xB0\xA3 \xB1\xD9\xB9\xAB" : "Day shift"; // "주간 근무"
    r.early_time_number = 1.5;
    r.extension_time_number = 1.5;
    r.night_work_time_number = 2.0;
    r.basic_time_number = 1.0;
    r.lunch_night_times = "1200130022000600";
    r.late_calculation = 1;
    r.early_calculation = 1;
    r.basis = {30, 30, 5, 30, 30};
    return r;
}

} // namespace

MonthOfDayResults::MonthOfDayResults(int userCount, MonthTexts texts)
{
    for (int d = 0; d < 50; ++d) {
        auto dept = boost::make_shared<kov_protocol::wkDepartment>();
        dept->dept_code = "D" + std::to_string(d);
        dept->dept_name = "Department " + std::to_string(d);
        departments.push_back(dept);
    }
    // Each code that DayResult can put into work_code needs its entry here.
    codes = {Code("W", "10", 0), Code("H1", "20", 1), Code("H2", "20", 2), Code("V", "30", 0),
             Code("T", "40", 1)};
    // The cast comes first so that the product is computed in size_t, not int.
    payload.reserve(std::size_t(userCount) * kMonthDays * workResultUowt::kSize);
    for (int u = 1; u <= userCount; ++u) {
        auto user = boost::make_shared<kov_protocol::wkUser>();
        user->user_number = u;
        user->name = "User " + std::to_string(u);
        // The remainder must stay within the 50 departments created above; user 50 belongs to
        // "D0".
        user->dept_code = "D" + std::to_string(u % 50);
        users.push_back(user);
        for (int day = 1; day <= kMonthDays; ++day)
            kov_protocol::AppendRecord(payload, DayResult(u, day, texts));
    }
}

std::size_t MonthOfDayResults::RecordCount() const
{
    return payload.size() / workResultUowt::kSize;
}

DayResultList MonthOfDayResults::Results() const
{
    DayResultList results;
    // The condition admits whole records only, so subspan never reaches past the end and an empty
    // payload gives an empty list.
    for (std::size_t at = 0; at + workResultUowt::kSize <= payload.size(); at += workResultUowt::kSize)
        results.push_back(boost::make_shared<workResultUowt>(kov_protocol::DecodeRecord<workResultUowt>(
            std::span<const std::uint8_t>(payload).subspan(at, workResultUowt::kSize))));
    return results;
}

} // namespace bench
