/*
 * Reads and writes the day result field by field at fixed offsets, so Decode and Encode must list
 * the same fields in the same order. A skip on one side needs equal zeros on the other.
 */
#include "protocol/records/workResultUowt.h"

#include <algorithm>

namespace kov_protocol {

// Option 0 starts as the chosen one in each category; Decode overwrites it.
workResultUowt::workResultUowt()
{
    for (auto& row : rule)
        row[0] = 1;
}

workResultUowt workResultUowt::Decode(wire::ByteReader& r)
{
    workResultUowt x;
    x.DecodeHead(r);
    x.extra.Decode(r);
    for (auto& row : x.rule) {
        const auto bytes = r.Raw(kOptions);
        std::copy(bytes.begin(), bytes.end(), row.begin());
    }
    x.rule_code.Decode(r);
    x.rule_name.Decode(r);
    // The texts end at byte 590 (404+5+45+8+128); two more bring the doubles to 592, a multiple of
    // 8.
    r.Skip(2);
    x.early_time_number = r.F64LE();
    x.extension_time_number = r.F64LE();
    x.night_work_time_number = r.F64LE();
    x.basic_time_number = r.F64LE();
    x.lunch_night_times.Decode(r);
    x.late_calculation = r.I32LE();
    x.early_calculation = r.I32LE();
    for (auto& b : x.basis)
        b = r.I32LE();
    r.Skip(4);
    return x;
}

void workResultUowt::Encode(wire::ByteWriter& w) const
{
    EncodeHead(w);
    extra.Encode(w);
    for (const auto& row : rule)
        w.Raw(row);
    rule_code.Encode(w);
    rule_name.Encode(w);
    w.Zeros(2);
    w.F64LE(early_time_number);
    w.F64LE(extension_time_number);
    w.F64LE(night_work_time_number);
    w.F64LE(basic_time_number);
    lunch_night_times.Encode(w);
    w.I32LE(late_calculation);
    w.I32LE(early_calculation);
    for (const auto b : basis)
        w.I32LE(b);
    w.Zeros(4);
}

} // namespace kov_protocol
