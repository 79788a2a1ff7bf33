#pragma once

#include "codes/CUOWTIds.h"
#include "codes/TimeCodeForm.h"
#include "codes/UnitsOfWorkingTime.h"
#include "platform/interaction/FormError.h"

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <vector>

// The units-of-working-time dialog's form without its widgets: which
// control stands for which category, option and field, the clamps on
// leaving an edit, and the record read from and built into the form.

inline constexpr int kUowtCodeCombo = CUOWTIds::kCodeCombo;
// In the order of RoundingCategory.
inline constexpr std::array<int, kRoundingCategoryCount> kUowtCategoryRadios{
    CUOWTIds::kEarlyWorkRadio, CUOWTIds::kExtensionRadio, CUOWTIds::kLateRadio, CUOWTIds::kEarlyLeaveRadio,
    CUOWTIds::kBasicWorkRadio};
// In the order of RoundingOption.
inline constexpr std::array<int, kRoundingOptionCount> kUowtOptionRadios{
    CUOWTIds::kNoRoundingRadio, CUOWTIds::kUpToHourRadio,       CUOWTIds::kDownToHourRadio,
    CUOWTIds::kOffToHourRadio,  CUOWTIds::kUpToTenRadio,        CUOWTIds::kDownToTenRadio,
    CUOWTIds::kOffToTenRadio,   CUOWTIds::kDownToHalfHourRadio, CUOWTIds::kUpToHalfHourRadio};
// The basis of each category, in the order of RoundingCategory.
inline constexpr std::array<int, kRoundingCategoryCount> kUowtBasisEdits{
    CUOWTIds::kEarlyWorkBasisEdit, CUOWTIds::kExtensionBasisEdit, CUOWTIds::kLateBasisEdit,
    CUOWTIds::kEarlyLeaveBasisEdit, CUOWTIds::kBasicWorkBasisEdit};
// Early-work, extension, night-work and basic time numbers.
inline constexpr std::array<int, 4> kUowtNumberEdits{CUOWTIds::kEarlyNumberEdit,
                                                     CUOWTIds::kExtensionNumberEdit,
                                                     CUOWTIds::kNightNumberEdit, CUOWTIds::kBasicNumberEdit};
// The four times in the order of lunch_night_times: lunch start, lunch end, night start, night end.
inline constexpr std::array<int, 4> kUowtTimePickers{CUOWTIds::kLunchStartPicker, CUOWTIds::kLunchEndPicker,
                                                     CUOWTIds::kNightStartPicker, CUOWTIds::kNightEndPicker};
inline constexpr int kUowtLateCalculationBox = CUOWTIds::kLateCalculationBox;
inline constexpr int kUowtEarlyCalculationBox = CUOWTIds::kEarlyCalculationBox;

// What a control ID stands for; nothing for another control.
std::optional<RoundingCategory> UowtCategoryOfRadio(int id);
std::optional<RoundingOption> UowtOptionOfRadio(int id);
std::optional<RoundingCategory> UowtCategoryOfBasisEdit(int id);
std::optional<int> UowtNumberOfEdit(int id);

// One item of the code combo: the code and name bytes as the time-code list
// gave them (the combo carries them as item data) and the item's text.
struct UowtCodeItem {
    std::string code;
    std::string name;
    QString text; // "%10s-%s" of code and name

    bool operator==(const UowtCodeItem&) const = default;
};

// The codes of kinds "10", "20" and "40" in the server's order; vacation
// codes carry no rules.
std::vector<UowtCodeItem> UowtCodeItems(const TimeCodeRecords& records);
// The item chosen at start: the one whose code is exactly `preselected`,
// else the first; -1 without items.
int UowtPreselectedItem(const std::vector<UowtCodeItem>& items,
                        const std::optional<std::string>& preselected);

struct UowtForm {
    std::array<UnitsOfWorkingTime::RuleRow, kRoundingCategoryCount> rule{};
    RoundingCategory category = RoundingCategory::EarlyWork; // whose options the radios show
    std::array<int, kRoundingCategoryCount> basis{};
    std::array<float, 4> numbers{}; // held in single precision, as the edits show them
    std::array<ClockTime, 4> times{};
    bool lateCalculation = false;
    bool earlyCalculation = false;

    bool operator==(const UowtForm&) const = default;
};

// The form after a load: the first loaded record, or the defaults when the
// code has none (the check boxes then show the defaults' 0 too). The current
// category is the first.
UowtForm UowtFormFromRecord(const UnitsOfWorkingTime* record);

// The option that decides a category's row (as in the reports).
RoundingOption UowtOption(const UowtForm& form, RoundingCategory category);
// Whether an option radio is checked while the form shows `form.category`.
bool UowtOptionChecked(const UowtForm& form, RoundingOption option);
// Whether a category's basis edit is enabled: under the options that use a basis.
bool UowtBasisEnabled(const UowtForm& form, RoundingCategory category);

// Choosing an option for the current category: its row holds that option
// alone; the basis becomes 30 ("off to the hour", and every option without
// a basis) or 5 ("off to ten minutes").
void SelectUowtOption(UowtForm& form, RoundingOption option);

// Leaving a basis edit: at most 59 under "off to the hour", else at most 9;
// at least 1.
int ClampUowtBasis(long long value, RoundingOption option);
// Leaving a number edit: 0 to 99.9.
float ClampUowtNumber(float value);
// A number edit's text and its value; nothing for a text that is not a number.
QString UowtNumberText(float value);
std::optional<float> ParseUowtNumber(const QString& text);

// The checks before Apply: the enabled bases within their bounds (focus on
// the basis), the numbers within 0 to 99.9 (focus on the number), and the
// chosen code's key and name within the record's 8 and 128 bytes (focus on
// the combo). Nothing to check without an item: Apply then fails unsent.
std::optional<FormError> ValidateUowtForm(const UowtForm& form, const UowtCodeItem* item);

// The record that Apply sends: the code's key right-aligned in 8 characters.
// Run ValidateUowtForm first; a code or name too long throws
// wire::WireFormatError.
UnitsOfWorkingTime BuildUowtRecord(const UowtForm& form, const UowtCodeItem& item);
