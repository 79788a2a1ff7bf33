#pragma once

#include "protocol/records/RecordFields.h"

#include <cstdint>

namespace kov_protocol {

// One time code of any kind ("10" work, "20" holiday, "30" vacation, "40"
// business trip). The six day-window slots hold offset times ("HHMM",
// "-HHMM" the day before, "+HHMM" the day after); the durations are HHMM.
struct wkTimeCode {
    static constexpr std::size_t kSize = 236;

    TextField<9> code;
    TextField<129> name;
    TextField<3> kind;
    TextField<6> work_start;
    TextField<6> work_end;
    TextField<6> in_from;
    TextField<6> in_to;
    TextField<6> out_from;
    TextField<6> out_to;
    TextField<5> early_min;
    TextField<5> early_max;
    TextField<5> early_deduction;
    TextField<5> extension_min;
    TextField<5> extension_max;
    TextField<5> extension_deduction;
    TextField<5> overtime_min;
    TextField<5> overtime_max;
    TextField<7> overtime_deduction;
    TextField<5> meal_deductions; // MMmm: minutes deducted at check-in and at check-out
    std::int32_t apply_mode = 0;

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        f.Text(r.code);
        f.Text(r.name);
        f.Text(r.kind);
        f.Text(r.work_start);
        f.Text(r.work_end);
        f.Text(r.in_from);
        f.Text(r.in_to);
        f.Text(r.out_from);
        f.Text(r.out_to);
        f.Text(r.early_min);
        f.Text(r.early_max);
        f.Text(r.early_deduction);
        f.Text(r.extension_min);
        f.Text(r.extension_max);
        f.Text(r.extension_deduction);
        f.Text(r.overtime_min);
        f.Text(r.overtime_max);
        f.Text(r.overtime_deduction);
        f.Text(r.meal_deductions);
        f.Padding(3);
        f.I32BE(r.apply_mode);
    }
    static wkTimeCode Decode(wire::ByteReader& r) { return DecodeFields<wkTimeCode>(r); }
    void Encode(wire::ByteWriter& w) const { EncodeFields(*this, w); }
};

} // namespace kov_protocol
