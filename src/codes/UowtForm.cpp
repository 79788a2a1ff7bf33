/*
 * Carries the rounding rules between a record and the dialog's form, without touching widgets. A
 * loaded record, or the defaults when there is none, becomes a form; option and basis changes then
 * work on the form's own rows; ValidateUowtForm checks the result and BuildUowtRecord turns it
 * back into a record for the chosen code. Control ids are mapped to categories and options by
 * their position in the id arrays, so those arrays must keep the order of the enums.
 */
#include "codes/UowtForm.h"

#include "text/TextConversion.h"

#include <QLocale>

#include <algorithm>

namespace {

// Kept as a float so that a typed 99.9 compares equal to it; the nearest float lies slightly above
// the double 99.9 and would fail against that.
constexpr float kNumberMax = 99.9f;

template <std::size_t N> std::optional<int> IndexOf(const std::array<int, N>& ids, int id)
{
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end())
        return std::nullopt;
    return static_cast<int>(it - ids.begin());
}

int Index(RoundingCategory category)
{
    return static_cast<int>(category);
}

struct BasisBounds {
    int low;
    int high;
};

// Only the two options that round at a basis have bounds. The same answer decides whether the
// basis edit is enabled and whether its value is checked.
std::optional<BasisBounds> BoundsOf(RoundingOption option)
{
    if (option == RoundingOption::OffToHour)
        return BasisBounds{1, 59};
    if (option == RoundingOption::OffToTen)
        return BasisBounds{1, 9};
    return std::nullopt;
}

// Field 0 is the hour and field 1 the minute of a four-character group; characters that are
// missing or not digits count as 0.
int GroupMinutes(std::string_view times, std::size_t group, int field)
{
    int v = 0;
    for (std::size_t i = group * 4 + static_cast<std::size_t>(field) * 2, end = i + 2; i < end; ++i) {
        const char c = i < times.size() ? times[i] : '0';
        v = v * 10 + (c >= '0' && c <= '9' ? c - '0' : 0);
    }
    return v;
}

} // namespace

std::optional<RoundingCategory> UowtCategoryOfRadio(int id)
{
    if (const auto i = IndexOf(kUowtCategoryRadios, id))
        return static_cast<RoundingCategory>(*i);
    return std::nullopt;
}

std::optional<RoundingOption> UowtOptionOfRadio(int id)
{
    if (const auto i = IndexOf(kUowtOptionRadios, id))
        return static_cast<RoundingOption>(*i);
    return std::nullopt;
}

std::optional<RoundingCategory> UowtCategoryOfBasisEdit(int id)
{
    if (const auto i = IndexOf(kUowtBasisEdits, id))
        return static_cast<RoundingCategory>(*i);
    return std::nullopt;
}

std::optional<int> UowtNumberOfEdit(int id)
{
    return IndexOf(kUowtNumberEdits, id);
}

std::vector<UowtCodeItem> UowtCodeItems(const TimeCodeRecords& records)
{
    std::vector<UowtCodeItem> items;
    for (const auto& r : records) {
        if (!r)
            continue;
        const TimeCodeKind kind = TimeCodeKindOf(r->kind.view());
        if (kind != TimeCodeKind::Work && kind != TimeCodeKind::Holiday && kind != TimeCodeKind::BusinessTrip)
            continue;
        // The code is right-aligned to ten characters for display only; the item keeps the
        // record's own code and name beside it, for matching and for building the record.
        const QString text =
            QStringLiteral("%1-%2").arg(ToWide(r->code.view()), 10).arg(ToWide(r->name.view()));
        items.push_back({r->code.str(), r->name.str(), text});
    }
    return items;
}

// Gives -1 only for an empty list. A preselected code that is not among the items falls back to
// the first one, and the comparison is exact, so a blank-padded key does not match an unpadded
// code.
int UowtPreselectedItem(const std::vector<UowtCodeItem>& items, const std::optional<std::string>& preselected)
{
    if (items.empty())
        return -1;
    if (preselected)
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].code == *preselected)
                return static_cast<int>(i);
    return 0;
}

// A null record gives the form of a code without stored rules. The form's category is not set from
// the record and keeps its initial value.
UowtForm UowtFormFromRecord(const UnitsOfWorkingTime* record)
{
    const UnitsOfWorkingTime defaults;
    const UnitsOfWorkingTime& r = record ? *record : defaults;
    UowtForm f;
    f.rule = r.rule;
    f.basis = r.basis;
    f.numbers = {static_cast<float>(r.early_time_number), static_cast<float>(r.extension_time_number),
                 static_cast<float>(r.night_work_time_number), static_cast<float>(r.basic_time_number)};
    for (std::size_t g = 0; g < f.times.size(); ++g)
        f.times[g] = {GroupMinutes(r.lunch_night_times, g, 0), GroupMinutes(r.lunch_night_times, g, 1)};
    f.lateCalculation = r.late_calculation != 0;
    f.earlyCalculation = r.early_calculation != 0;
    return f;
}

RoundingOption UowtOption(const UowtForm& form, RoundingCategory category)
{
    // A temporary record lends its Option rule, so the form and the stored rules cannot disagree
    // on which option a row means.
    UnitsOfWorkingTime u;
    u.rule = form.rule;
    return u.Option(category);
}

bool UowtOptionChecked(const UowtForm& form, RoundingOption option)
{
    // Looks at the single byte in the current category's row. For a row of zeros even None is
    // unchecked, although UowtOption reports None for it.
    return form.rule[Index(form.category)][static_cast<std::size_t>(option)] == 1;
}

bool UowtBasisEnabled(const UowtForm& form, RoundingCategory category)
{
    return BoundsOf(UowtOption(form, category)).has_value();
}

void SelectUowtOption(UowtForm& form, RoundingOption option)
{
    auto& row = form.rule[Index(form.category)];
    row.fill(0);
    row[static_cast<std::size_t>(option)] = 1;
    // The basis is reset together with the option because the ranges differ: a 30 kept from the
    // hour rounding would lie outside the 1 to 9 of OffToTen and fail validation.
    form.basis[Index(form.category)] = option == RoundingOption::OffToTen ? 5 : 30;
}

int ClampUowtBasis(long long value, RoundingOption option)
{
    const long long high = option == RoundingOption::OffToHour ? 59 : 9;
    return static_cast<int>(std::clamp(value, 1LL, high));
}

float ClampUowtNumber(float value)
{
    // Written as a negated comparison because every comparison with NaN is false; a plain "value <
    // 0" would let it through to std::min.
    if (!(value >= 0.0f)) // also a NaN
        return 0.0f;
    return std::min(value, kNumberMax);
}

QString UowtNumberText(float value)
{
    // Six significant digits hide the float's rounding error, so 99.9f shows as "99.9". The C
    // locale keeps the decimal point the same on every system, matching ParseUowtNumber.
    return QLocale::c().toString(value, 'g', 6);
}

// Only converts; a number out of range is returned as it is and left to ClampUowtNumber or
// ValidateUowtForm.
std::optional<float> ParseUowtNumber(const QString& text)
{
    bool ok = false;
    const float v = QLocale::c().toFloat(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// Reports the first failure only, in the order bases, numbers, code, name, each with the control
// it concerns.
std::optional<FormError> ValidateUowtForm(const UowtForm& form, const UowtCodeItem* item)
{
    // All five categories are checked, not just the one on display, since each row keeps its own
    // option and basis.
    for (int c = 0; c < kRoundingCategoryCount; ++c) {
        const auto bounds = BoundsOf(UowtOption(form, static_cast<RoundingCategory>(c)));
        const int b = form.basis[static_cast<std::size_t>(c)];
        if (bounds && (b < bounds->low || b > bounds->high))
            return FormError{"IDS_S_UOWT_BASIS_RANGE", {bounds->low, bounds->high}, kUowtBasisEdits[c]};
    }
    for (std::size_t i = 0; i < form.numbers.size(); ++i) {
        const float n = form.numbers[i];
        if (!(n >= 0.0f && n <= kNumberMax))
            return FormError{"IDS_S_UOWT_NUMBER_RANGE", {}, kUowtNumberEdits[i]};
    }
    // Without an item the form's own values have passed and there is no code or name to check.
    if (!item)
        return std::nullopt;
    const long long codeBytes = static_cast<long long>(item->code.size());
    if (!UowtCodeKey(item->code))
        return FormError{"IDS_S_DIGIT_WORK_CODE", {kTimeCodeBytes, codeBytes}, kUowtCodeCombo};
    const long long nameBytes = static_cast<long long>(item->name.size());
    if (item->name.size() > UnitsOfWorkingTime::kNameWidth)
        return FormError{
            "IDS_S_DIGIT_WORK_NAME", {UnitsOfWorkingTime::kNameWidth, nameBytes}, kUowtCodeCombo};
    return std::nullopt;
}

// Run ValidateUowtForm with the same item first: a code too long for a key throws here, and a name
// too long is noticed only when the record is encoded.
UnitsOfWorkingTime BuildUowtRecord(const UowtForm& form, const UowtCodeItem& item)
{
    UnitsOfWorkingTime u;
    u.rule = form.rule;
    u.basis = form.basis;
    u.early_time_number = form.numbers[0];
    u.extension_time_number = form.numbers[1];
    u.night_work_time_number = form.numbers[2];
    u.basic_time_number = form.numbers[3];
    // The constructor has already filled in sixteen zeros; without clearing them the four "HHMM"
    // texts would be appended behind and overrun the field.
    u.lunch_night_times.clear();
    for (const ClockTime& t : form.times)
        u.lunch_night_times += DurationText(t);
    const auto key = UowtCodeKey(item.code);
    if (!key)
        throw wire::WireFormatError("a time code longer than 8 bytes has no rules key");
    u.code = *key;
    u.name = item.name;
    u.late_calculation = form.lateCalculation ? 1 : 0;
    u.early_calculation = form.earlyCalculation ? 1 : 0;
    return u;
}
