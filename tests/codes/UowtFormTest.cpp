#include "codes/UowtForm.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace kp = kov_protocol;

namespace {

boost::shared_ptr<kp::wkTimeCode> Code(const char* code, const char* name, const char* kind)
{
    auto r = boost::make_shared<kp::wkTimeCode>();
    r->code = code;
    r->name = name;
    r->kind = kind;
    return r;
}

} // namespace

TEST(UowtForm, ControlsMapToCategoriesOptionsAndFields)
{
    EXPECT_EQ(UowtCategoryOfRadio(1080), RoundingCategory::EarlyLeave);
    EXPECT_EQ(UowtCategoryOfRadio(1073), RoundingCategory::BasicWork);
    EXPECT_EQ(UowtOptionOfRadio(1078), RoundingOption::None);
    EXPECT_EQ(UowtOptionOfRadio(1074), RoundingOption::OffToHour);
    EXPECT_EQ(UowtOptionOfRadio(1086), RoundingOption::UpToHalfHour);
    EXPECT_EQ(UowtCategoryOfBasisEdit(1132), RoundingCategory::BasicWork);
    EXPECT_EQ(UowtNumberOfEdit(1131), 3);
    EXPECT_EQ(UowtOptionOfRadio(1070), std::nullopt);
}

// Choosing an option for "late", typing into its basis and leaving the edit.
TEST(UowtForm, OptionsSetTheBasisAndLeavingItsEditClampsIt)
{
    UowtForm f = UowtFormFromRecord(nullptr);
    f.category = RoundingCategory::Late;
    const int late = static_cast<int>(RoundingCategory::Late);
    struct Step {
        RoundingOption option;
        int basis;
        bool enabled;
        long long typed;
        int clamped;
    } steps[] = {
        {RoundingOption::OffToTen, 5, true, 12, 9},    {RoundingOption::OffToTen, 5, true, 0, 1},
        {RoundingOption::OffToHour, 30, true, 75, 59}, {RoundingOption::OffToHour, 30, true, -4, 1},
        {RoundingOption::DownToHour, 30, false, 0, 0},
    };
    for (const Step& s : steps) {
        SelectUowtOption(f, s.option);
        EXPECT_EQ(UowtOption(f, RoundingCategory::Late), s.option);
        EXPECT_TRUE(UowtOptionChecked(f, s.option));
        EXPECT_EQ(f.basis[late], s.basis);
        EXPECT_EQ(UowtBasisEnabled(f, RoundingCategory::Late), s.enabled);
        if (s.enabled) {
            EXPECT_EQ(ClampUowtBasis(s.typed, s.option), s.clamped);
        }
    }
    // The other rows are untouched.
    EXPECT_EQ(UowtOption(f, RoundingCategory::EarlyWork), RoundingOption::None);

    EXPECT_EQ(ClampUowtNumber(150.0f), 99.9f);
    EXPECT_EQ(ClampUowtNumber(-1.0f), 0.0f);
    EXPECT_EQ(ClampUowtNumber(std::nanf("")), 0.0f);
    EXPECT_EQ(ClampUowtNumber(1.5f), 1.5f);
    EXPECT_EQ(ParseUowtNumber(UowtNumberText(99.9f)), 99.9f);
    EXPECT_EQ(ParseUowtNumber("x"), std::nullopt);
}

TEST(UowtForm, ACodeWithoutRulesShowsTheDefaults)
{
    const UowtForm f = UowtFormFromRecord(nullptr);
    for (int c = 0; c < kRoundingCategoryCount; ++c) {
        EXPECT_EQ(f.basis[c], 30);
        EXPECT_EQ(UowtOption(f, static_cast<RoundingCategory>(c)), RoundingOption::None);
    }
    EXPECT_TRUE(UowtOptionChecked(f, RoundingOption::None));
    for (float n : f.numbers)
        EXPECT_EQ(n, 1.0f);
    for (const ClockTime& t : f.times)
        EXPECT_EQ(t, (ClockTime{0, 0}));
    EXPECT_FALSE(f.lateCalculation);
    EXPECT_FALSE(f.earlyCalculation);
    EXPECT_EQ(f.category, RoundingCategory::EarlyWork);
}

TEST(UowtForm, ALoadedRecordComesBackFromTheForm)
{
    UnitsOfWorkingTime stored;
    stored.SelectOption(RoundingCategory::Late, RoundingOption::OffToTen);
    stored.basis[2] = 7;
    stored.SelectOption(RoundingCategory::BasicWork, RoundingOption::UpToHalfHour);
    stored.code = "      12";
    stored.name = "Day";
    stored.early_time_number = 1.5;
    stored.night_work_time_number = 2.25;
    stored.lunch_night_times = "1200130022000600";
    stored.late_calculation = 1;

    const UowtForm f = UowtFormFromRecord(&stored);
    EXPECT_EQ(f.times[2], (ClockTime{22, 0}));
    EXPECT_TRUE(UowtBasisEnabled(f, RoundingCategory::Late));
    EXPECT_FALSE(UowtBasisEnabled(f, RoundingCategory::BasicWork));
    EXPECT_EQ(ValidateUowtForm(f, nullptr), std::nullopt);
    EXPECT_EQ(BuildUowtRecord(f, {"12", "Day", {}}), stored);
}

TEST(UowtForm, TheComboListsRuleCodesAndPreselectsTheExactCode)
{
    const TimeCodeRecords records{Code("00000000", "Basic", "10"), Code("V1", "Leave", "30"),
                                  Code("12", "Holiday", "20"), Code("0012", "Trip", "40"),
                                  Code("X", "Other", "50")};
    const auto items = UowtCodeItems(records);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "  00000000-Basic");
    EXPECT_EQ(items[1].text, "        12-Holiday");
    EXPECT_EQ(items[2].code, "0012");

    EXPECT_EQ(UowtPreselectedItem(items, std::string("0012")), 2);
    EXPECT_EQ(UowtPreselectedItem(items, std::string("12")), 1);
    EXPECT_EQ(UowtPreselectedItem(items, std::string("99")), 0);
    EXPECT_EQ(UowtPreselectedItem(items, std::nullopt), 0);
    EXPECT_EQ(UowtPreselectedItem({}, std::string("12")), -1);
}

TEST(UowtForm, ApplyRefusesWhatTheRecordCannotHold)
{
    const UowtForm defaults = UowtFormFromRecord(nullptr);
    auto late = [&](RoundingOption option, int basis) {
        UowtForm f = defaults;
        f.category = RoundingCategory::Late;
        SelectUowtOption(f, option);
        f.basis[2] = basis;
        return f;
    };
    UowtForm tooBig = defaults;
    tooBig.numbers[1] = 100.0f;
    const UowtCodeItem ok{"12", "Day", {}};
    const UowtCodeItem longName{"12", std::string(129, 'n'), {}};
    const UowtCodeItem longCode{"123456789", "Day", {}};
    const UowtCodeItem fullName{"12", std::string(128, 'n'), {}};
    struct Case {
        const char* what;
        UowtForm form;
        const UowtCodeItem* item;
        std::optional<FormError> want;
    } cases[] = {
        {"defaults", defaults, &ok, std::nullopt},
        {"basis 59 to the hour", late(RoundingOption::OffToHour, 59), &ok, std::nullopt},
        {"basis 60 to the hour", late(RoundingOption::OffToHour, 60), &ok,
         FormError{"IDS_S_UOWT_BASIS_RANGE", {1, 59}, 1120}},
        {"basis 10 to ten minutes", late(RoundingOption::OffToTen, 10), &ok,
         FormError{"IDS_S_UOWT_BASIS_RANGE", {1, 9}, 1120}},
        {"basis 0 to ten minutes", late(RoundingOption::OffToTen, 0), &ok,
         FormError{"IDS_S_UOWT_BASIS_RANGE", {1, 9}, 1120}},
        {"basis unused", late(RoundingOption::DownToHour, 75), &ok, std::nullopt},
        {"number above 99.9", tooBig, &ok, FormError{"IDS_S_UOWT_NUMBER_RANGE", {}, 1124}},
        {"name of 129 bytes", defaults, &longName, FormError{"IDS_S_DIGIT_WORK_NAME", {128, 129}, 1117}},
        {"name of 128 bytes", defaults, &fullName, std::nullopt},
        {"code of 9 bytes", defaults, &longCode, FormError{"IDS_S_DIGIT_WORK_CODE", {8, 9}, 1117}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidateUowtForm(c.form, c.item), c.want) << c.what;
    EXPECT_EQ(BuildUowtRecord(defaults, fullName).name.size(), 128u);
}
