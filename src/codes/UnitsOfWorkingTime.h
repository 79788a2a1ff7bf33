#pragma once

#include "protocol/records/RecordFields.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The rows of the rounding rules: which quantity a row rounds.
enum class RoundingCategory : int {
    EarlyWork = 0,
    Extension = 1,
    Late = 2,
    EarlyLeave = 3,
    BasicWork = 4,
};
inline constexpr int kRoundingCategoryCount = 5;

// The options of a row; the byte of the chosen option holds 1.
enum class RoundingOption : int {
    None = 0,           // no rounding
    UpToHour = 1,       // up to the hour
    DownToHour = 2,     // down to the hour
    OffToHour = 3,      // to the hour at the basis (minutes 1..59)
    UpToTen = 4,        // up to ten minutes
    DownToTen = 5,      // down to ten minutes
    OffToTen = 6,       // to ten minutes at the basis (units digit 1..9)
    DownToHalfHour = 7, // down to the half hour
    UpToHalfHour = 8,   // up to the half hour
};
inline constexpr int kRoundingOptionCount = 9;

// The rounding rules of one time code: 264 bytes that travel little-endian,
// unlike every other record. Texts hold narrow (CP949) bytes.
struct UnitsOfWorkingTime {
    static constexpr std::size_t kSize = 264;
    static constexpr std::size_t kCodeWidth = 8;
    static constexpr std::size_t kNameWidth = 128;
    static constexpr std::size_t kTimesWidth = 16;

    using RuleRow = std::array<std::uint8_t, kRoundingOptionCount>;

    // The defaults of a code without stored rules: option 0 in every row,
    // every basis 30, every number 1, both flags 0, all four times 00:00.
    UnitsOfWorkingTime();

    std::array<RuleRow, kRoundingCategoryCount> rule{};
    std::string code; // the key: the code right-aligned in 8 characters
    std::string name;
    double early_time_number = 1.0;
    double extension_time_number = 1.0;
    double night_work_time_number = 1.0;
    double basic_time_number = 1.0;
    std::string lunch_night_times; // HHMM four times: lunch start, lunch end, night start, night end
    std::int32_t late_calculation = 0;
    std::int32_t early_calculation = 0;
    std::array<std::int32_t, kRoundingCategoryCount> basis{};

    template <class Fields, class Self> static void Layout(Fields& f, Self& r)
    {
        for (auto& row : r.rule)
            f.Bytes(row);
        f.Text(r.code, kCodeWidth);
        f.Text(r.name, kNameWidth);
        f.Padding(3);
        f.F64LE(r.early_time_number);
        f.F64LE(r.extension_time_number);
        f.F64LE(r.night_work_time_number);
        f.F64LE(r.basic_time_number);
        f.Text(r.lunch_night_times, kTimesWidth);
        f.I32LE(r.late_calculation);
        f.I32LE(r.early_calculation);
        for (auto& b : r.basis)
            f.I32LE(b);
        f.Padding(4);
    }
    // Encode throws wire::WireFormatError for a text longer than its field.
    static UnitsOfWorkingTime Decode(wire::ByteReader& in);
    void Encode(wire::ByteWriter& out) const;

    // The option that decides a row: the first of bytes 1..8 that holds 1,
    // else None (also for a row of zeros).
    RoundingOption Option(RoundingCategory category) const;
    // Sets the option's byte of the row to 1 and the others to 0.
    void SelectOption(RoundingCategory category, RoundingOption option);
    std::int32_t Basis(RoundingCategory category) const;

    // The four times of lunch_night_times as minutes of the day (group 0..3),
    // each read as the two-digit hours and minutes of its HHMM group.
    int TimeGroupMinutes(int group) const;

    bool operator==(const UnitsOfWorkingTime&) const = default;
};

// The key of a code as the rules record and its load request carry it: the
// code right-aligned in 8 characters, blank-padded on the left. Nothing when
// the code is longer than 8 bytes.
std::optional<std::string> UowtCodeKey(std::string_view code);

// Hours and minutes of a rounded quantity.
struct RoundedTime {
    long long hours = 0;
    int minutes = 0;
};

// The rounding of a quantity of H hours and M minutes (M = 10 T + U) by the
// category's row and basis; nothing when the value stays as it is (no
// option, or up to ten minutes on whole hours). The one rounding of every
// report and of the rules dialog.
std::optional<RoundedTime> RoundTime(const UnitsOfWorkingTime& rules, RoundingCategory category,
                                     long long hours, int minutes);
