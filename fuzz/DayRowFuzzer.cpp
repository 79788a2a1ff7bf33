// libFuzzer target: the attendance arithmetic and the day-row derivation on
// any bytes. Every input must give texts and rows; a crash, an over-read, an
// overflow or an exception is a finding.
//
// Input: [1: code and options][672: a day result as the server sends it,
// zero-padded when shorter][the rest: texts for the arithmetic, split at '|']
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

const DayRowReferences& References()
{
    static const DayRowReferences references({}, {},
                                             {Code("A", "10", 0, "0030"), Code("B", "20", 0, "0100"),
                                              Code("C", "20", 1, "0015"), Code("D", "20", 2, "0200"),
                                              Code("E", "30", 0, "0000"), Code("F", "40", 0, "0000"),
                                              Code("G", "40", 1, "0800"), Code("H", "10", 0, "9")});
    return references;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t control = data[0];
    std::vector<std::uint8_t> record(kov_protocol::workResultUowt::kSize, 0);
    const std::size_t recordBytes = std::min(size - 1, record.size());
    std::memcpy(record.data(), data + 1, recordBytes);
    wire::ByteReader reader(record);
    auto result =
        boost::make_shared<kov_protocol::workResultUowt>(kov_protocol::workResultUowt::Decode(reader));
    static const char* codes[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    result->work_code = codes[control % 8];

    static const DayRowTexts texts;
    const DayRowContext context{References(), texts, {(control >> 3) & 1, (control >> 4) & 1}};
    const DayResultList results{result, result};
    const DayRows rows = DeriveDayRows(
        results, context, DayReportKind::EachUserDistribute,
        QString::fromLatin1(result->day.view().data(), static_cast<qsizetype>(result->day.view().size())));
    // Two day rows and one summary row, or two when the day is the period's last.
    if (rows.dayRowCount != 2 || rows.rows.size() < 3 || rows.rows.size() > 4)
        __builtin_trap();

    // The rest as texts for every operation, with the record's rules.
    UnitsOfWorkingTime rules;
    CopyRules(*result, rules);
    std::vector<QString> parts;
    const char* rest = reinterpret_cast<const char*>(data + 1 + recordBytes);
    const std::size_t restSize = size - 1 - recordBytes;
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
