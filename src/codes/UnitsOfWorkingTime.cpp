/*
 * Holds the rounding rules of a time code and applies them to an amount of hours and minutes. A
 * category picks one row of option bytes and one basis; RoundTime reads both through Option and
 * Basis and returns the rounded value, or nothing when the amount is to stay as it is. UowtCodeKey
 * builds the padded key under which the rules are stored and requested.
 */
#include "codes/UnitsOfWorkingTime.h"

namespace {

int Index(RoundingCategory category)
{
    return static_cast<int>(category);
}

bool ValidCategory(RoundingCategory category)
{
    return Index(category) >= 0 && Index(category) < kRoundingCategoryCount;
}

// A missing or non-digit character counts as 0, so damaged text still gives a number: "1x" reads
// as 10.
int TwoDigits(std::string_view s, std::size_t at)
{
    int v = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = i < s.size() ? s[i] : '0';
        v = v * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return v;
}

} // namespace

UnitsOfWorkingTime::UnitsOfWorkingTime() : lunch_night_times("0000000000000000")
{
    // The rows start zeroed by their member initializer, so setting byte 0 leaves exactly one
    // chosen option in each.
    for (auto& row : rule)
        row[0] = 1;
    basis.fill(30);
}

UnitsOfWorkingTime UnitsOfWorkingTime::Decode(wire::ByteReader& in)
{
    return kov_protocol::DecodeFields<UnitsOfWorkingTime>(in);
}

void UnitsOfWorkingTime::Encode(wire::ByteWriter& out) const
{
    kov_protocol::EncodeFields(*this, out);
}

RoundingOption UnitsOfWorkingTime::Option(RoundingCategory category) const
{
    if (!ValidCategory(category))
        return RoundingOption::None;
    const RuleRow& row = rule[Index(category)];
    // Byte 0 is not looked at, because None is also the result when no other byte holds 1. If
    // several do, the lowest option wins.
    for (int option = 1; option < kRoundingOptionCount; ++option)
        if (row[option] == 1)
            return static_cast<RoundingOption>(option);
    return RoundingOption::None;
}

void UnitsOfWorkingTime::SelectOption(RoundingCategory category, RoundingOption option)
{
    const int n = static_cast<int>(option);
    if (!ValidCategory(category) || n < 0 || n >= kRoundingOptionCount)
        return;
    RuleRow& row = rule[Index(category)];
    // The whole row is cleared first, since Option would otherwise still find an earlier byte left
    // at 1.
    row.fill(0);
    row[n] = 1;
}

std::int32_t UnitsOfWorkingTime::Basis(RoundingCategory category) const
{
    return ValidCategory(category) ? basis[Index(category)] : 0;
}

int UnitsOfWorkingTime::TimeGroupMinutes(int group) const
{
    if (group < 0 || group > 3)
        return 0;
    // With "1200130022000600", group 1 starts at character 4 and gives 13 * 60 + 0 = 780.
    const std::size_t at = static_cast<std::size_t>(group) * 4;
    return TwoDigits(lunch_night_times, at) * 60 + TwoDigits(lunch_night_times, at + 2);
}

std::optional<std::string> UowtCodeKey(std::string_view code)
{
    code = code.substr(0, code.find('\0'));
    // This check must precede the padding: the subtraction below is unsigned and would wrap for a
    // longer code. "1234" becomes four blanks and "1234"; an empty code becomes eight blanks.
    if (code.size() > UnitsOfWorkingTime::kCodeWidth)
        return std::nullopt;
    return std::string(UnitsOfWorkingTime::kCodeWidth - code.size(), ' ') + std::string(code);
}

// Expects minutes from 0 to 59. A carry goes into the hours without wrapping at 24, so 23:45
// rounded up to the hour is 24:00.
std::optional<RoundedTime> RoundTime(const UnitsOfWorkingTime& rules, RoundingCategory category,
                                     long long hours, int minutes)
{
    const long long h = hours;
    const int m = minutes;
    const int tens = m / 10;
    const int units = m % 10;
    const int b = rules.Basis(category);
    auto upToTen = [&]() -> std::optional<RoundedTime> {
        if (m == 0)
            return std::nullopt;
        if (m >= 50)
            return RoundedTime{h + 1, 0};
        return RoundedTime{h, (tens + 1) * 10};
    };
    switch (rules.Option(category)) {
    case RoundingOption::None:
        return std::nullopt;
    case RoundingOption::UpToHour:
        return RoundedTime{m == 0 ? h : h + 1, 0};
    case RoundingOption::DownToHour:
        return RoundedTime{h, 0};
    case RoundingOption::OffToHour:
        // With basis 30, 1:29 becomes 1:00 and 1:30 becomes 2:00.
        return RoundedTime{m < b ? h : h + 1, 0};
    case RoundingOption::UpToTen:
        return upToTen();
    case RoundingOption::DownToTen:
        return RoundedTime{h, tens * 10};
    case RoundingOption::OffToTen:
        // The basis is compared with the units digit only: with basis 5, 1:43 becomes 1:40, 1:47
        // becomes 1:50 and 1:57 carries over to 2:00.
        if (units < b)
            return RoundedTime{h, tens * 10};
        return upToTen();
    case RoundingOption::DownToHalfHour:
        return RoundedTime{h, m < 30 ? 0 : 30};
    case RoundingOption::UpToHalfHour:
        return m < 30 ? RoundedTime{h, 30} : RoundedTime{h + 1, 0};
    }
    return std::nullopt;
}
