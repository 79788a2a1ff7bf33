/*
 * Checks the conversions between a time-code form, the record sent for it and the list row that
 * shows it, and the rules that refuse a form. The path under test runs from form to record to row
 * cells and back to a form, with the kind of dialog deciding which fields are written, shown or
 * checked. Validation results carry a message key, its numbers and the control to focus, so the
 * expected errors also fix which problem is reported first.
 */
#include "codes/TimeCodeForm.h"
#include "codes/TimeCodeDialogTraits.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

namespace kp = kov_protocol;

namespace {

// The kinds that have a dialog. TimeCodeKind::Other is left out, as codes of that kind are shown
// in none of them.
constexpr TimeCodeKind kAllKinds[] = {TimeCodeKind::Work, TimeCodeKind::Holiday, TimeCodeKind::Vacation,
                                      TimeCodeKind::BusinessTrip};

// Plain copy of a record's times, limits and mode. The cases fill it by position, so the order of
// the members is part of every expected row: moving one shifts the values without a compile error.
struct RecordFields {
    std::string work_start, work_end, in_from, in_to, out_from, out_to;
    std::string early_min, early_max, early_deduction, extension_min, extension_max, extension_deduction;
    std::string overtime_min, overtime_max, overtime_deduction, meal_deductions;
    std::int32_t apply_mode;
};

// The values must follow the member order of RecordFields; two swapped strings would still
// compile.
RecordFields FieldsOf(const kp::wkTimeCode& r)
{
    return {r.work_start.str(),      r.work_end.str(),      r.in_from.str(),
            r.in_to.str(),           r.out_from.str(),      r.out_to.str(),
            r.early_min.str(),       r.early_max.str(),     r.early_deduction.str(),
            r.extension_min.str(),   r.extension_max.str(), r.extension_deduction.str(),
            r.overtime_min.str(),    r.overtime_max.str(),  r.overtime_deduction.str(),
            r.meal_deductions.str(), r.apply_mode};
}

// Compares through two pointer lists so that a failure names its position: "field 7" is early_max,
// counting from 0. A new string member has to be added to both lists at the same place, since the
// loop takes its length from the first one only. apply_mode is an integer and is compared
// separately.
void ExpectFields(const RecordFields& got, const RecordFields& want)
{
    const std::string* g[] = {&got.work_start,     &got.work_end,      &got.in_from,
                              &got.in_to,          &got.out_from,      &got.out_to,
                              &got.early_min,      &got.early_max,     &got.early_deduction,
                              &got.extension_min,  &got.extension_max, &got.extension_deduction,
                              &got.overtime_min,   &got.overtime_max,  &got.overtime_deduction,
                              &got.meal_deductions};
    const std::string* w[] = {&want.work_start,     &want.work_end,      &want.in_from,
                              &want.in_to,          &want.out_from,      &want.out_to,
                              &want.early_min,      &want.early_max,     &want.early_deduction,
                              &want.extension_min,  &want.extension_max, &want.extension_deduction,
                              &want.overtime_min,   &want.overtime_max,  &want.overtime_deduction,
                              &want.meal_deductions};
    for (std::size_t i = 0; i < std::size(g); ++i)
        EXPECT_EQ(*g[i], *w[i]) << "field " << i;
    EXPECT_EQ(got.apply_mode, want.apply_mode);
}

// A form as the dialog opens it, with only code and name filled in. The names go through UTF-8,
// which the Korean one below needs.
TimeCodeForm Untouched(const char* code = "C1", const char* name = "Day")
{
    TimeCodeForm f = InitialTimeCodeForm();
    f.code = QString::fromUtf8(code);
    f.name = QString::fromUtf8(name);
    return f;
}

// Returns a shared pointer because the record lists used in the validation tests hold their
// entries that way. Times and limits stay as the record's constructor leaves them.
boost::shared_ptr<kp::wkTimeCode> Code(const char* code, const char* kind)
{
    auto r = boost::make_shared<kp::wkTimeCode>();
    r->code = code;
    r->name = "name";
    r->kind = kind;
    return r;
}

} // namespace

TEST(TimeCodeTexts, FormValuesBecomeTheRecordTexts)
{
    // The slot decides the sign: an offset puts a work end or check-out on the next day with "+",
    // and a check-in start on the previous day with "-". WorkStart has no offset, so the true
    // passed here must be ignored.
    EXPECT_EQ(OffsetTimeText(WindowSlot::WorkStart, {8, 30}, true), "0830"); // no offset offered
    EXPECT_EQ(OffsetTimeText(WindowSlot::WorkEnd, {6, 0}, true), "+0600");
    EXPECT_EQ(OffsetTimeText(WindowSlot::InFrom, {22, 30}, true), "-2230");
    EXPECT_EQ(OffsetTimeText(WindowSlot::InTo, {9, 5}, false), "0905");
    EXPECT_EQ(OffsetTimeText(WindowSlot::OutTo, {23, 59}, true), "+2359");
    EXPECT_EQ(DurationText({0, 0}), "0000");
    EXPECT_EQ(MealText(30, 5), "3005");

    // The number is padded to four digits and held within 0 to 9999, so 480 gives "0480", 12345
    // gives "9999" and -3 gives "0000".
    const std::pair<int, const char*> maxima[] = {
        {0, "0000"}, {480, "0480"}, {9999, "9999"}, {12345, "9999"}, {-3, "0000"}};
    for (const auto& [n, text] : maxima)
        EXPECT_EQ(WorkOvertimeMaximumText(n), text) << n;
    // The leading digits are padded to three, followed by "-00", and the result never exceeds six
    // characters: "5" gives "005-00", while "1234" has room for only one zero and gives "1234-0".
    // Text that starts with something else counts as 0, and "12x" keeps its 12.
    const std::pair<const char*, const char*> deductions[] = {
        {"5", "005-00"}, {"1234", "1234-0"}, {"0", "000-00"},   {"007", "007-00"},
        {"", "000-00"},  {"x9", "000-00"},   {"12x", "012-00"}, {"98765432109876543210", "987654"}};
    for (const auto& [text, written] : deductions)
        EXPECT_EQ(WorkOvertimeDeductionText(QString::fromLatin1(text)), written) << text;
}

TEST(TimeCodeTexts, RecordTextsShowAsCellsAndCellsReadBack)
{
    // Only four digits, with or without a sign, make a cell. Three or six digits give an empty
    // cell rather than a guessed time.
    const std::pair<const char*, const char*> offsets[] = {
        {"0830", "08:30"}, {"-2230", "-22:30"}, {"+0600", "+06:00"}, {"", ""}, {"830", ""}, {"083000", ""}};
    for (const auto& [text, cell] : offsets)
        EXPECT_EQ(OffsetTimeCell(text), QString::fromLatin1(cell)) << text;
    EXPECT_EQ(DurationCell("2359"), "23:59");
    EXPECT_EQ(DurationCell("235"), "");
    // The work-time overtime deduction has this form and is no duration, so it must not be cut
    // down to a time.
    EXPECT_EQ(DurationCell("005-00"), "");
    EXPECT_EQ(MealCells("3015")[0], "30");
    EXPECT_EQ(MealCells("3015")[1], "15");
    EXPECT_EQ(MealCells("301")[0], "");

    // The time returned when a cell cannot be read. 07:45 differs from every time in the cells, so
    // a fallback cannot be mistaken for a parsed value. A fallback also clears the offset.
    const ClockTime carried{7, 45};
    const std::pair<const char*, OffsetCell> cells[] = {
        {"23:00", {{23, 0}, false}}, {"-23:00", {{23, 0}, true}}, {"+06:15", {{6, 15}, true}},
        {"", {carried, false}},      {"25:00", {carried, false}}, {"8:00", {carried, false}},
        {"ab:cd", {carried, false}}, {"x08:00", {carried, false}}};
    // Either sign only sets the offset flag; its direction comes from the slot when the form is
    // written again.
    for (const auto& [cell, parsed] : cells)
        EXPECT_EQ(ParseOffsetTime(QString::fromLatin1(cell), carried), parsed) << cell;
    EXPECT_EQ(ParseMealCell("30"), 30);
    EXPECT_EQ(ParseMealCell(""), 0);
    // Minutes are held to 59, so 75 becomes 59, and an empty cell counts as 0.
    EXPECT_EQ(ParseMealCell("75"), 59);
}

TEST(TimeCodeKindFilter, EachDialogShowsExactlyItsKind)
{
    // The kind text must match as a whole: "1" and "100" belong to no dialog although they share
    // digits with "10".
    const std::pair<const char*, TimeCodeKind> kinds[] = {
        {"10", TimeCodeKind::Work},         {"20", TimeCodeKind::Holiday}, {"30", TimeCodeKind::Vacation},
        {"40", TimeCodeKind::BusinessTrip}, {"1", TimeCodeKind::Other},    {"100", TimeCodeKind::Other},
        {"", TimeCodeKind::Other}};
    // Each text is tried in the four dialogs, so a code appearing in a second dialog fails as
    // surely as one missing from its own.
    for (const auto& [kindText, owner] : kinds)
        for (TimeCodeKind dialog : kAllKinds)
            EXPECT_EQ(IsShownInDialog(*Code("C", kindText), dialog), dialog == owner) << kindText;
}

// The record of an untouched form in each dialog: what the dialogs send
// for a new code when only code and name were typed.
TEST(TimeCodeRecord, UntouchedFormsWriteTheInitialTimesOrTheFiller)
{
    const std::string z = "0000";
    const std::string m = "2359";
    // The kinds differ in the limits. Work writes its overtime maximum as the number "9999" and
    // its deduction as "000-00", vacation and business trip leave the early and extension maxima
    // empty, and a business trip leaves the meals empty too. Its overtime maximum is "0000" in
    // mode 0 and "2359" in mode 1.
    struct Case {
        TimeCodeKind kind;
        int applyMode;
        RecordFields want;
    } cases[] = {
        {TimeCodeKind::Work, 0, {z, z, z, z, z, z, z, m, z, z, m, z, z, "9999", "000-00", z, 0}},
        {TimeCodeKind::Holiday, 0, {z, z, z, z, z, z, z, m, z, z, m, z, z, m, z, z, 0}},
        {TimeCodeKind::Holiday, 2, {z, z, z, z, z, z, z, m, z, z, m, z, z, m, z, z, 2}},
        {TimeCodeKind::Vacation, 0, {z, z, z, z, z, z, z, "", z, z, "", z, z, z, z, z, 0}},
        {TimeCodeKind::BusinessTrip, 0, {z, z, z, z, z, z, z, "", z, z, "", z, z, z, z, "", 0}},
        {TimeCodeKind::BusinessTrip, 1, {z, z, z, z, z, z, z, "", z, z, "", z, z, m, z, "", 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TimeCodeKindText(c.kind) + std::string(" mode ") + std::to_string(c.applyMode));
        TimeCodeForm f = Untouched("V01", "annual leave");
        // Set after Untouched, which leaves the mode at its initial value; the mode changes the
        // business-trip record but for a holiday only apply_mode itself.
        f.applyMode = c.applyMode;
        const kp::wkTimeCode r = BuildTimeCodeRecord(f, c.kind);
        EXPECT_EQ(r.code.view(), "V01");
        EXPECT_EQ(r.name.view(), "annual leave");
        EXPECT_EQ(r.kind.view(), TimeCodeKindText(c.kind));
        ExpectFields(FieldsOf(r), c.want);
    }
}

TEST(TimeCodeRecord, BusinessTripInIgnoreModeWritesNoPickedTimes)
{
    TimeCodeForm f = Untouched();
    // Picked times of 1:00 and 0:30 that would show up in the record if the mode were not looked
    // at.
    Limit(f, LimitSlot::OvertimeMin) = {1, 0};
    Limit(f, LimitSlot::OvertimeDeduction) = {0, 30};
    const kp::wkTimeCode r = BuildTimeCodeRecord(f, TimeCodeKind::BusinessTrip);
    EXPECT_EQ(r.overtime_min.view(), "0000");
    EXPECT_EQ(r.overtime_max.view(), "0000");
    EXPECT_EQ(r.overtime_deduction.view(), "0000");
}

// Form -> record -> row -> form gives the form back, offsets and hidden row included.
TEST(TimeCodeRecord, RowsTakenIntoTheFormGiveTheFormBack)
{
    // A night shift from 22:00 to 06:00 the next day, with check-in from 22:30 the day before and
    // check-out from 05:00 to 09:00 the day after. It uses both signs, and the Korean name tests
    // the text conversion as well.
    TimeCodeForm f = Untouched("N1", "야간");
    Window(f, WindowSlot::WorkStart) = {22, 0};
    Window(f, WindowSlot::WorkEnd) = {6, 0};
    f.dayOffsets[static_cast<int>(WindowSlot::WorkEnd)] = true;
    Window(f, WindowSlot::InFrom) = {22, 30};
    f.dayOffsets[static_cast<int>(WindowSlot::InFrom)] = true;
    Window(f, WindowSlot::InTo) = {23, 0};
    Window(f, WindowSlot::OutFrom) = {5, 0};
    f.dayOffsets[static_cast<int>(WindowSlot::OutFrom)] = true;
    Window(f, WindowSlot::OutTo) = {9, 0};
    f.dayOffsets[static_cast<int>(WindowSlot::OutTo)] = true;
    Limit(f, LimitSlot::ExtensionMin) = {0, 30};
    Limit(f, LimitSlot::ExtensionDeduction) = {0, 10};
    f.mealAtCheckIn = 30;
    f.mealAtCheckOut = 15;

    for (TimeCodeKind kind : {TimeCodeKind::Work, TimeCodeKind::Holiday}) {
        SCOPED_TRACE(TimeCodeKindText(kind));
        TimeCodeForm form = f;
        // The work-time dialog keeps overtime as a number and a text, the holiday dialog as times,
        // so each kind gets values in the fields it writes. "005" goes out as "005-00" and must
        // come back without the ending.
        if (kind == TimeCodeKind::Work) {
            form.overtimeMaximumNumber = 480;
            form.overtimeDeductionText = QStringLiteral("005");
        } else {
            form.applyMode = 1;
            Limit(form, LimitSlot::OvertimeMax) = {4, 0};
        }
        const kp::wkTimeCode r = BuildTimeCodeRecord(form, kind);
        EXPECT_EQ(r.in_from.view(), "-2230");
        const ListRowText cells = TimeCodeRowCells(r, kind);
        // The sign has to survive in the visible cell, because the form is rebuilt from cells and
        // not from the record.
        EXPECT_EQ(cells.value(4), "-22:30");
        // 12:00 occurs nowhere in the form, so it would break the comparison below if it ended up
        // in any field.
        const TimeCodeForm back = TimeCodeFormFromRow(cells, kind, InitialTimeCodeForm(), {12, 0});
        EXPECT_EQ(back, form);
        EXPECT_EQ(FieldsOf(BuildTimeCodeRecord(back, kind)).overtime_max, FieldsOf(r).overtime_max);
    }
}

TEST(TimeCodeRecord, ApplyModesShowAndReadBackByValue)
{
    // A stored mode the dialog does not know shows as unknown, but the form still needs a valid
    // item: 5 becomes item 0 for a holiday, while 2 becomes item 1 for a business trip.
    struct Case {
        TimeCodeKind kind;
        std::int32_t stored;
        const char* cellKey;
        int item;
    } cases[] = {
        {TimeCodeKind::Holiday, 0, "IDS_S_HOLIDAY_WORK_IGNORE", 0},
        {TimeCodeKind::Holiday, 2, "IDS_S_HOLIDAY_WORK_APPLY2", 2},
        {TimeCodeKind::Holiday, 5, "IDS_S_UNKNOWN", 0},
        {TimeCodeKind::BusinessTrip, 0, "IDS_S_BUSINESS_WORK_IGNORE", 0},
        {TimeCodeKind::BusinessTrip, 1, "IDS_S_BUSINESS_WORK_APPLY", 1},
        {TimeCodeKind::BusinessTrip, 2, "IDS_S_UNKNOWN", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(TimeCodeKindText(c.kind)) + " " + std::to_string(c.stored));
        auto r = Code("H1", TimeCodeKindText(c.kind));
        r->apply_mode = c.stored;
        const ListRowText cells = TimeCodeRowCells(*r, c.kind);
        const auto& traits = TimeCodeDialogTraitsOf(c.kind);
        // Dialogs with modes have one cell more than columns. The visible mode text is thus the
        // second to last cell, at columns.size() - 1.
        ASSERT_EQ(cells.size(), static_cast<qsizetype>(traits.columns.size()) + 1);
        EXPECT_EQ(cells.value(static_cast<qsizetype>(traits.columns.size()) - 1), LoadUiText(c.cellKey));
        const TimeCodeForm f = TimeCodeFormFromRow(cells, c.kind, InitialTimeCodeForm(), {});
        EXPECT_EQ(f.applyMode, c.item);
        // Saving the form writes the item, so an unknown stored mode is replaced: 5 goes back as
        // 0.
        EXPECT_EQ(BuildTimeCodeRecord(f, c.kind).apply_mode, c.item);
    }
}

TEST(TimeCodeRecord, EveryDialogsRowHasACellPerColumn)
{
    // Column counts per dialog. Positions matter to the sort checks below and to reading rows
    // back, so a column added or removed changes more than this table.
    const std::pair<TimeCodeKind, std::size_t> counts[] = {{TimeCodeKind::Work, 19},
                                                           {TimeCodeKind::Holiday, 20},
                                                           {TimeCodeKind::Vacation, 2},
                                                           {TimeCodeKind::BusinessTrip, 6}};
    for (const auto& [kind, columns] : counts) {
        const auto& traits = TimeCodeDialogTraitsOf(kind);
        EXPECT_EQ(traits.columns.size(), columns);
        const ListRowText cells = TimeCodeRowCells(BuildTimeCodeRecord(Untouched(), kind), kind);
        const bool modeCell = !traits.applyModeKeys.empty();
        EXPECT_EQ(static_cast<std::size_t>(cells.size()), columns + (modeCell ? 1 : 0));
    }
    // The meal columns of the work-time dialog, and the check-out meal and
    // mode columns of the holiday dialog, sort by the code.
    EXPECT_EQ(NextSortKey(5, 17, TimeCodeDialogTraitsOf(TimeCodeKind::Work).sortRule), 1);
    // Sort keys count from 1, so column 13 gives key 14, and key 1 is the code in column 0. Work's
    // column 17 already falls back to 1, whereas the holiday dialog's column 17 still sorts by
    // itself and only 18 and 19 fall back.
    EXPECT_EQ(NextSortKey(1, 13, TimeCodeDialogTraitsOf(TimeCodeKind::Work).sortRule), 14);
    EXPECT_EQ(NextSortKey(1, 17, TimeCodeDialogTraitsOf(TimeCodeKind::Holiday).sortRule), 18);
    EXPECT_EQ(NextSortKey(5, 19, TimeCodeDialogTraitsOf(TimeCodeKind::Holiday).sortRule), 1);
}

TEST(TimeCodeGroups, ShownAndEnabledByDialogAndMode)
{
    // Each state is shown, then enabled. A holiday shows both groups in every mode, but mode 1
    // enables only the work day, mode 2 only overtime and mode 0 neither. A business trip keeps
    // overtime enabled even in mode 0.
    struct Case {
        TimeCodeKind kind;
        int mode;
        TimeCodeGroupState workDay, overtime;
    } cases[] = {
        {TimeCodeKind::Work, 0, {true, true}, {false, false}},
        {TimeCodeKind::Holiday, 0, {true, false}, {true, false}},
        {TimeCodeKind::Holiday, 1, {true, true}, {true, false}},
        {TimeCodeKind::Holiday, 2, {true, false}, {true, true}},
        {TimeCodeKind::Vacation, 0, {false, false}, {false, false}},
        {TimeCodeKind::BusinessTrip, 0, {false, false}, {true, true}},
        {TimeCodeKind::BusinessTrip, 1, {false, false}, {true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeCodeGroupStateOf(c.kind, TimeCodeGroup::WorkDay, c.mode), c.workDay);
        EXPECT_EQ(TimeCodeGroupStateOf(c.kind, TimeCodeGroup::Overtime, c.mode), c.overtime);
    }
}

TEST(TimeCodeValidation, CodeAndNameInTheirByteLimits)
{
    const QString korean64 = QString(64, QChar(0xAC00)); // 128 bytes in CP949
    // Limits count CP949 bytes, not characters: five Korean characters are 10 bytes and exceed the
    // 8 allowed for a code, and the 64 above exactly fill the 128 of a name. The braces in an
    // error hold the limit and the actual length; 1015 is the code edit and 1012 the name edit.
    struct Case {
        QString code, name;
        std::optional<FormError> want;
    } cases[] = {
        {"", "x", FormError{"IDS_S_INPUT_WORK_CODE", {}, 1015}},
        {"123456789", "x", FormError{"IDS_S_DIGIT_WORK_CODE", {8, 9}, 1015}},
        {QString(5, QChar(0xAC00)), "x", FormError{"IDS_S_DIGIT_WORK_CODE", {8, 10}, 1015}},
        {"12345678", "", FormError{"IDS_S_INPUT_WORK_NAME", {}, 1012}},
        {"12345678", korean64, std::nullopt},
        {"12345678", korean64 + QChar(0xAC00), FormError{"IDS_S_DIGIT_WORK_NAME", {128, 130}, 1012}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidateCodeInput(c.code, c.name), c.want) << c.code.toStdString();
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // A character without a CP949 form is reported itself, so the message can show it, and the
    // focus goes to the edit that holds it.
    EXPECT_EQ(ValidateCodeInput("C" + emoji, "x"), (FormError{"IDS_S_TEXT_NOT_CP949", {}, 1015, emoji}));
    EXPECT_EQ(ValidateCodeInput("C", emoji)->text, emoji);
    EXPECT_EQ(ValidateCodeInput("C", emoji)->focus, 1012);
}

TEST(TimeCodeValidation, WindowsAndLimitsInOrder)
{
    // Applies one change to an untouched form, so a case differs from a valid form only in what it
    // names.
    auto with = [](auto change) {
        TimeCodeForm f = Untouched();
        change(f);
        return f;
    };
    // Sets time and offset together, since a time alone does not say which day it falls on.
    auto at = [](TimeCodeForm& f, WindowSlot s, ClockTime t, bool offset) {
        Window(f, s) = t;
        f.dayOffsets[static_cast<int>(s)] = offset;
    };
    struct Case {
        const char* what;
        TimeCodeKind kind;
        TimeCodeForm form;
        std::optional<FormError> want;
    } cases[] = {
        {"untouched work", TimeCodeKind::Work, Untouched(), std::nullopt},
        {"untouched holiday", TimeCodeKind::Holiday, Untouched(), std::nullopt},
        {"night shift", TimeCodeKind::Work, with([&](TimeCodeForm& f) {
             // In minutes from midnight of the work day, work runs from 1320 to 1440 + 360 = 1800
             // and check-in from 1260 - 1440 = -180 to 0. Both windows are in order only when the
             // offsets are counted.
             at(f, WindowSlot::WorkStart, {22, 0}, false);
             at(f, WindowSlot::WorkEnd, {6, 0}, true);
             at(f, WindowSlot::InFrom, {21, 0}, true);
             at(f, WindowSlot::InTo, {0, 0}, false);
         }),
         std::nullopt},
        {"end before start", TimeCodeKind::Work, with([&](TimeCodeForm& f) {
             at(f, WindowSlot::WorkStart, {22, 0}, false);
             // The same 06:00 without the offset is minute 360, before the start at 1320.
             at(f, WindowSlot::WorkEnd, {6, 0}, false);
         }),
         FormError{"IDS_S_TIME_WINDOW_ORDER", {}, 1014}},
        {"check-in window inverted", TimeCodeKind::Work, with([&](TimeCodeForm& f) {
             at(f, WindowSlot::InFrom, {9, 0}, false);
         }),
         FormError{"IDS_S_TIME_WINDOW_ORDER", {}, 1035}},
        {"check-out window inverted", TimeCodeKind::Work, with([&](TimeCodeForm& f) {
             // The offset makes this 01:00 the next day, minute 1500, later than the untouched end
             // of the window at 0.
             at(f, WindowSlot::OutFrom, {1, 0}, true);
         }),
         FormError{"IDS_S_TIME_WINDOW_ORDER", {}, 1037}},
        {"early minimum above maximum", TimeCodeKind::Work, with([](TimeCodeForm& f) {
             Limit(f, LimitSlot::EarlyMax) = {0, 30};
             Limit(f, LimitSlot::EarlyMin) = {1, 0};
         }),
         FormError{"IDS_S_LIMIT_MIN_ABOVE_MAX", {}, 1017}},
        {"extension deduction above maximum", TimeCodeKind::Work, with([](TimeCodeForm& f) {
             Limit(f, LimitSlot::ExtensionMax) = {2, 0};
             // One minute over the maximum; the tests elsewhere send a deduction below it.
             Limit(f, LimitSlot::ExtensionDeduction) = {2, 1};
         }),
         FormError{"IDS_S_DEDUCTION_ABOVE_MAX", {}, 1024}},
        {"holiday's own pickers", TimeCodeKind::Holiday, with([](TimeCodeForm& f) {
             // Mode 1 makes this row editable; in mode 0 the holiday dialog would check none of
             // it. The focus is 1018 where the work-time dialog has 1017, as the dialogs use
             // different controls for the same limit.
             f.applyMode = 1;
             Limit(f, LimitSlot::EarlyMax) = {0, 0};
             Limit(f, LimitSlot::EarlyMin) = {0, 1};
         }),
         FormError{"IDS_S_LIMIT_MIN_ABOVE_MAX", {}, 1018}},
        {"work-time hidden overtime row unchecked", TimeCodeKind::Work, with([](TimeCodeForm& f) {
             Limit(f, LimitSlot::OvertimeMin) = {5, 0};
         }),
         std::nullopt},
        {"holiday mode 0: nothing editable", TimeCodeKind::Holiday, with([&](TimeCodeForm& f) {
             at(f, WindowSlot::InFrom, {9, 0}, false);
         }),
         std::nullopt},
        {"holiday mode 2: its overtime row", TimeCodeKind::Holiday, with([&](TimeCodeForm& f) {
             f.applyMode = 2;
             // The check-in window is inverted on purpose: mode 2 edits only overtime, so the
             // error must come from the deduction of 23:59 against a maximum of 8:00.
             at(f, WindowSlot::InFrom, {9, 0}, false);
             Limit(f, LimitSlot::OvertimeDeduction) = {23, 59};
             Limit(f, LimitSlot::OvertimeMax) = {8, 0};
         }),
         FormError{"IDS_S_DEDUCTION_ABOVE_MAX", {}, 1025}},
        {"business trip ignored: not written", TimeCodeKind::BusinessTrip, with([](TimeCodeForm& f) {
             // Mode 0 writes "0000" whatever is picked, so a minimum of 23:59 over a maximum of
             // 1:00 is let through. The next case has the same times in mode 1 and is refused.
             Limit(f, LimitSlot::OvertimeMin) = {23, 59};
             Limit(f, LimitSlot::OvertimeMax) = {1, 0};
         }),
         std::nullopt},
        {"business trip applied", TimeCodeKind::BusinessTrip, with([](TimeCodeForm& f) {
             f.applyMode = 1;
             Limit(f, LimitSlot::OvertimeMin) = {23, 59};
             Limit(f, LimitSlot::OvertimeMax) = {1, 0};
         }),
         FormError{"IDS_S_LIMIT_MIN_ABOVE_MAX", {}, 1019}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckTimeCodeTimes(c.form, c.kind), c.want) << c.what;
}

TEST(TimeCodeValidation, CodesTakenOrOfAnotherKindAndTheDefaultCode)
{
    const TimeCodeRecords records{Code("00000000", "10"), Code("V01", "30"), Code("W01", "10")};
    // A code is taken whatever its kind, so one owned by another dialog cannot be added again.
    EXPECT_EQ(CheckCodeFreeForAdd("V01", records), (FormError{"IDS_DUPULICATE_USER_ID", {}, 1015}));
    EXPECT_EQ(CheckCodeFreeForAdd("V02", records), std::nullopt);
    EXPECT_EQ(CheckCodeForUpdate("W01", records, TimeCodeKind::Work), std::nullopt);
    // An update would otherwise turn a vacation code into a work code.
    EXPECT_EQ(CheckCodeForUpdate("V01", records, TimeCodeKind::Work),
              (FormError{"IDS_S_WORK_CODE_OTHER_KIND", {}, 1015}));
    // A code not in the list raises no error in this check.
    EXPECT_EQ(CheckCodeForUpdate("NEW", records, TimeCodeKind::Vacation), std::nullopt);

    // The default code sits in the middle, so the check has to go through the selection and
    // refuses it as a whole. Focus 0 names no control.
    const std::vector<std::string> withDefault{"W01", "00000000", "W02"};
    EXPECT_EQ(CheckCodesDeletable(withDefault, TimeCodeKind::Work),
              (FormError{"IDS_S_CAN_NOT_DELETE_DEFAULT_TIME", {}, 0}));
    EXPECT_EQ(CheckCodesDeletable({"W01"}, TimeCodeKind::Work), std::nullopt);
    // The default code is guarded in the work-time dialog only; the same list passes for holidays.
    EXPECT_EQ(CheckCodesDeletable(withDefault, TimeCodeKind::Holiday), std::nullopt);
}
