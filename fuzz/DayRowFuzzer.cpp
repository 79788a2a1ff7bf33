// libFuzzer target: the attendance arithmetic and the day-row derivation on
// any bytes. Every input must give texts and rows; a crash, an over-read, an
// overflow, undefined behaviour or an exception is a finding, and so is a row
// that differs from the one a builder of its own makes for the same result.
//
// Input: [1: control][1: shape][672: a day result as the server sends it,
// zero-padded when shorter][the rest: texts for the arithmetic, split at '|']
//   control bits 0-3: the work code (0-7 one of the code list, 8-15 the
//           record's own code, mostly unknown), bit 4: option 1, bit 5:
//           option 2, bits 6-7: the report kind
//   shape   bits 0-1: the column filter (none, passing both users, passing
//           one, passing none), bits 2-3: the run of one user before the
//           other follows (whole list, 1, 2, 3), bits 4-5: the period's last
//           day (the first user's day, the second's, another, none), bits
//           6-7: the number of results (3, 5, 7, or enough for several
//           threads: slow, so no seed starts there)
#include "reports/day/DayRows.h"
#include "reports/day/TimeArithmetic.h"

#include <QByteArrayList>

#include <boost/make_shared.hpp>

#include <cstring>
#include <vector>

namespace {

boost::shared_ptr<kov_protocol::wkTimeCode> Code(const char* code, const char* kind, int applyMode,
                                                 const char* limit)
{
    auto c = boost::make_shared<kov_protocol::wkTimeCode>();
    c->code = code;
    c->kind = kind;
    for (auto* f : {&c->early_min, &c->early_max, &c->early_deduction, &c->extension_min, &c->extension_max,
                    &c->extension_deduction, &c->overtime_min, &c->overtime_max})
        *f = limit;
    c->overtime_deduction = "001-00";
    c->apply_mode = applyMode;
    return c;
}

const TimeCodeList& Codes()
{
    static const TimeCodeList codes{Code("A", "10", 0, "0030"), Code("B", "20", 0, "0100"),
                                    Code("C", "20", 1, "0015"), Code("D", "20", 2, "0200"),
                                    Code("E", "30", 0, "0000"), Code("F", "40", 0, "0000"),
                                    Code("G", "40", 1, "0800"), Code("H", "10", 0, "9")};
    return codes;
}

boost::shared_ptr<kov_protocol::wkUser> User(std::int32_t number, const char* column2)
{
    auto u = boost::make_shared<kov_protocol::wkUser>();
    u->user_number = number;
    u->name = "name";
    u->dept_code = "D1";
    u->column_1 = "one";
    u->column_2 = column2;
    u->column_3 = "three";
    return u;
}

// Results past this count are derived on several threads.
constexpr std::size_t kThreadedCount = 2 * 4096 + 7;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint8_t control = data[0];
    const std::uint8_t shape = data[1];
    std::vector<std::uint8_t> record(kov_protocol::workResultUowt::kSize, 0);
    const std::size_t recordBytes = std::min(size - 2, record.size());
    std::memcpy(record.data(), data + 2, recordBytes);
    wire::ByteReader reader(record);
    auto first =
        boost::make_shared<kov_protocol::workResultUowt>(kov_protocol::workResultUowt::Decode(reader));
    static const char* codes[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    if ((control & 15) < 8)
        first->work_code = codes[control & 7];
    // The second user: another number, another day, another code.
    auto second = boost::make_shared<kov_protocol::workResultUowt>(*first);
    second->user_number = first->user_number ^ 1;
    second->day = "20240229";
    second->work_code = codes[(control + 3) & 7];

    const DayRowReferences references({User(first->user_number, "two"), User(second->user_number, "other")},
                                      {}, Codes());
    static const DayRowTexts texts;
    const DayRowContext context{references, texts, {(control >> 4) & 1, (control >> 5) & 1}};
    const auto kind = static_cast<DayReportKind>(control >> 6);

    ColumnFilters filters;
    switch (shape & 3) {
    case 1:
        filters[0] = QStringLiteral("one");
        break;
    case 2:
        filters[1] = QStringLiteral("two");
        break;
    case 3:
        filters[2] = QStringLiteral("none");
        break;
    default:
        break;
    }
    const auto passes = [&](const kov_protocol::workResultUowt& r) {
        return (shape & 3) != 2 ? (shape & 3) != 3 : r.user_number == first->user_number;
    };

    const std::size_t count = (shape >> 6) == 3 ? kThreadedCount : 3 + 2 * (shape >> 6);
    const std::size_t run = (shape >> 2) & 3;
    DayResultList results;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const bool isFirst = run == 0 || (i / run) % 2 == 0;
        results.push_back(isFirst ? first : second);
        kept += passes(*results.back()) ? 1 : 0;
    }
    const kov_protocol::workResultUowt& lastDayOf = (shape >> 4 & 3) == 1 ? *second : *first;
    const QString lastDay = (shape >> 4 & 3) >= 2
                                ? QString((shape >> 4 & 3) == 2 ? "20991231" : "")
                                : QString::fromLatin1(lastDayOf.day.view().data(),
                                                      static_cast<qsizetype>(lastDayOf.day.view().size()));

    const DayRows rows = DeriveDayRows(results, context, kind, lastDay, filters);
    if (rows.dayRowCount != static_cast<int>(kept))
        __builtin_trap();
    if (kind != DayReportKind::EachUserDistribute) {
        if (rows.rows.size() != kept)
            __builtin_trap();
        // Each row as a builder of its own makes it, on whichever thread it was made.
        DayRowBuilder builder(context);
        DayResultRow one, two;
        builder.Build(*first, one);
        builder.Build(*second, two);
        std::size_t at = 0;
        for (const auto& r : results) {
            if (!passes(*r))
                continue;
            if (rows.rows[at++] != (r == first ? one : two))
                __builtin_trap();
        }
    } else if (kept == 0 ? !rows.rows.empty() : (rows.rows.size() <= kept || rows.rows.size() > 2 * kept)) {
        // A summary row closes every run of one user, and no more than one a day row.
        __builtin_trap();
    }

    // The rest as texts for every operation, with the record's rules.
    UnitsOfWorkingTime rules;
    CopyRules(*first, rules);
    std::vector<QString> parts;
    const char* rest = reinterpret_cast<const char*>(data + 2 + recordBytes);
    const std::size_t restSize = size - 2 - recordBytes;
    for (const QByteArray& part : QByteArray(rest, static_cast<qsizetype>(restSize)).split('|'))
        parts.push_back(QString::fromLatin1(part));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QString& a = parts[i];
        const QString& b = parts[(i + 1) % parts.size()];
        (void)TimeTextToMinutes(a);
        (void)ClockMinutes(a);
        (void)StampToSystemTime(a);
        (void)AddTimeTexts(kStampForm, a, b, control & 1);
        (void)AddTimeTexts(kDurationForm, a, b, (control >> 1) & 1);
        for (int c = 0; c < kRoundingCategoryCount; ++c) {
            (void)RoundToTenMinutes(a, rules, static_cast<RoundingCategory>(c));
            (void)RoundToTenMinutes(kMinuteForm, a, rules, static_cast<RoundingCategory>(c));
        }
    }
    return 0;
}
