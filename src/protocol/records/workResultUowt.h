#pragma once

#include "protocol/records/DayRecordHead.h"

#include <array>
#include <cstdint>

namespace kov_protocol {

// One computed day result as the server answers it (requests 20122, 20123):
// the day-record head and its extra text, then the rounding-rule fields of
// the day's work code laid flat. The rule fields travel little-endian, as the
// rule record itself does; only user_number is big-endian.
struct workResultUowt : DayRecordHead {
    static constexpr std::size_t kSize = 672;
    static constexpr std::size_t kCategories = 5; // early work, extension, late, early leave, basic work
    static constexpr std::size_t kOptions = 9;

    workResultUowt()
    {
        for (auto& row : rule)
            row[0] = 1;
    }

    TextField<5> extra; // the reports read it as the day's allowance MMmm
    // rule[category][option] is 1 for the chosen option of the category.
    std::array<std::array<std::uint8_t, kOptions>, kCategories> rule{};
    TextField<8> rule_code;
    TextField<128> rule_name;
    double early_time_number = 0.0;
    double extension_time_number = 0.0;
    double night_work_time_number = 0.0;
    double basic_time_number = 0.0;
    TextField<16> lunch_night_times; // HHMM lunch start, lunch end, night start, night end
    std::int32_t late_calculation = 0;
    std::int32_t early_calculation = 0;
    std::array<std::int32_t, kCategories> basis{};

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        HeadLayout(f, r);
        f.Text(r.extra);
        for (auto& row : r.rule)
            f.Bytes(row);
        f.Text(r.rule_code);
        f.Text(r.rule_name);
        f.Padding(2);
        f.F64LE(r.early_time_number);
        f.F64LE(r.extension_time_number);
        f.F64LE(r.night_work_time_number);
        f.F64LE(r.basic_time_number);
        f.Text(r.lunch_night_times);
        f.I32LE(r.late_calculation);
        f.I32LE(r.early_calculation);
        for (auto& b : r.basis)
            f.I32LE(b);
        f.Padding(4);
    }
    static workResultUowt Decode(wire::ByteReader& r) { return DecodeFields<workResultUowt>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
