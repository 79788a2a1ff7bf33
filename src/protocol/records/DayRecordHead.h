#pragma once

#include "protocol/records/RecordFields.h"

#include <cstdint>

namespace kov_protocol {

// The first 404 bytes that workResult, workResultUowt and wkUserSchedule
// share: one user's day with its punches, work code, schedule stamps
// (YYYYMMDDhhmmss), remark and terminals.
struct DayRecordHead {
    static constexpr std::size_t kHeadSize = 404;

    TextField<9> day; // YYYYMMDD
    std::int32_t user_number = 0;
    TextField<15> check_in;
    TextField<15> check_out;
    TextField<9> work_code;
    TextField<15> work_start;
    TextField<15> work_end;
    TextField<15> in_from;
    TextField<15> in_to;
    TextField<15> out_from;
    TextField<15> out_to;
    TextField<129> remark;
    TextField<65> in_terminal;
    TextField<65> out_terminal;

    // The day and the user number, the head's first fields: a list is
    // filtered and grouped by them without decoding the rest (DayRecordKey).
    template <class Fields, class Self> static void KeyLayout(Fields& f, Self& r)
    {
        f.Text(r.day);
        f.Padding(3);
        f.I32BE(r.user_number);
    }

    // The head's layout, the start of each derived record's layout.
    template <class Fields, class Self> static void HeadLayout(Fields& f, Self& r)
    {
        KeyLayout(f, r);
        f.Text(r.check_in);
        f.Text(r.check_out);
        f.Text(r.work_code);
        f.Text(r.work_start);
        f.Text(r.work_end);
        f.Text(r.in_from);
        f.Text(r.in_to);
        f.Text(r.out_from);
        f.Text(r.out_to);
        f.Text(r.remark);
        f.Text(r.in_terminal);
        f.Text(r.out_terminal);
    }
};

// The day and user number of an encoded day record, read alone.
struct DayRecordKey {
    static constexpr std::size_t kSize = 16;
    TextField<9> day;
    std::int32_t user_number = 0;

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        DayRecordHead::KeyLayout(f, r);
    }
    static DayRecordKey Decode(wire::ByteReader& r) { return DecodeFields<DayRecordKey>(r); }
};

} // namespace kov_protocol
