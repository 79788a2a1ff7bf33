/*
 * Checks the rules behind the schedule grid as plain functions, without any widget: column layout,
 * weekend marks, catalogue lookups, the handling of a typed code, and the fills that turn a period
 * into day rows. The fills depend on the catalogue, because a row's name is a position in its list
 * of names and its code has to agree with that list. Several tests run a table of cases and print
 * the case's input on failure. Fills given impossible input are expected to return no rows.
 */
#include "ScheduleFixtures.h"

#include "schedules/ScheduleFills.h"
#include "schedules/ScheduleGridRules.h"
#include "schedules/WorkCodeCatalogue.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

namespace {

TEST(ScheduleGridColumns, WidthsShareTheUsableWidth)
{
    // 642 pixels with a 17-pixel scroll bar: W = 623.
    EXPECT_EQ(ScheduleGridColumnWidths(ScheduleGridKind::Editor, 642, 17),
              (std::vector<int>{146, 58, 292, 125}));
    // Both layouts add up to 621 pixels, so the columns stay just inside the usable width.
    EXPECT_EQ(ScheduleGridColumnWidths(ScheduleGridKind::Rotation, 642, 17),
              (std::vector<int>{48, 146, 58, 243, 126}));
    // A grid narrower than its scroll bar gets zero widths, never negative ones.
    EXPECT_EQ(ScheduleGridColumnWidths(ScheduleGridKind::Editor, 10, 17), (std::vector<int>{0, 0, 0, 0}));
}

TEST(ScheduleGridColumns, TitlesAlignmentAndHeaderColours)
{
    const auto editor = ScheduleGridColumns(ScheduleGridKind::Editor);
    ASSERT_EQ(editor.size(), 4u);
    // The keys are C strings, so their text is compared; a plain equality check would compare
    // pointers.
    EXPECT_STREQ(editor[3].titleKey, "IDS_S_WORK_CODE_INPUT");
    EXPECT_TRUE(editor[1].leftAligned);
    EXPECT_FALSE(editor[0].leftAligned);
    EXPECT_EQ(editor[0].header, ScheduleColour::kBlack);
    EXPECT_EQ(editor[2].header, ScheduleColour::kBlue);
    EXPECT_EQ(editor[3].header, ScheduleColour::kRed);
    const auto rotation = ScheduleGridColumns(ScheduleGridKind::Rotation);
    ASSERT_EQ(rotation.size(), 5u);
    EXPECT_STREQ(rotation[0].titleKey, "IDS_S_ORDER");
    EXPECT_TRUE(rotation[1].leftAligned);
    EXPECT_EQ(rotation[0].header, ScheduleColour::kBlue);
    EXPECT_EQ(rotation[4].header, ScheduleColour::kRed);
}

TEST(ScheduleWeekdays, WeekSettingChoosesTheWeekend)
{
    // 2024-06-07 is a Friday.
    struct Case {
        int weekSet;
        WeekendMark fri, sat, sun, mon;
    };
    using M = WeekendMark;
    // Setting 0 marks Saturday blue and Sunday red. Settings 1 and 2 both move the pair a day
    // earlier, to Friday and Saturday, and Sunday becomes an ordinary day.
    const Case cases[] = {{0, M::None, M::Blue, M::Red, M::None},
                          {1, M::Blue, M::Red, M::None, M::None},
                          {2, M::Blue, M::Red, M::None, M::None}};
    for (const Case& c : cases) {
        EXPECT_EQ(WeekendMarkOf(QDate(2024, 6, 7), c.weekSet), c.fri) << c.weekSet;
        EXPECT_EQ(WeekendMarkOf(QDate(2024, 6, 8), c.weekSet), c.sat) << c.weekSet;
        EXPECT_EQ(WeekendMarkOf(QDate(2024, 6, 9), c.weekSet), c.sun) << c.weekSet;
        EXPECT_EQ(WeekendMarkOf(QDate(2024, 6, 10), c.weekSet), c.mon) << c.weekSet;
    }
    EXPECT_STREQ(WeekdayTextKey(QDate(2024, 6, 9)), "IDS_S_SUN");
    EXPECT_STREQ(WeekdayTextKey(QDate(2024, 6, 10)), "IDS_S_MON");
}

TEST(WorkCodeCatalogue, LooksUpCodesAndNames)
{
    // The list repeats a name under two codes, repeats a code under two names, and has two names
    // that differ only in case, so each lookup has to settle a conflict.
    const WorkCodeCatalogue catalogue({TimeCode("B2", "Shift", "10"), TimeCode("A1", "Day", "10"),
                                       TimeCode("B1", "Shift", "10"), TimeCode("C1", "day", "10"),
                                       TimeCode("A1", "Early", "10")});
    // Names keeps one entry per record in record order, duplicates included, so "Day" stays listed
    // even though its code was renamed later.
    EXPECT_EQ(catalogue.Names(), (QStringList{"Shift", "Day", "Shift", "day", "Early"}));
    EXPECT_EQ(catalogue.TimeCodeNameByCode("A1"), "Early"); // a later record of a code replaces the name
    EXPECT_EQ(catalogue.TimeCodeNameByCode("Z9"), "");
    // B2 wins over B1 although B1 comes later in the list, so record order does not decide here.
    EXPECT_EQ(catalogue.WorkCodeByName("Shift"), "B2"); // the greatest code of a name
    EXPECT_EQ(catalogue.WorkCodeByName("Day"), "");     // A1 is named Early now
    EXPECT_EQ(catalogue.WorkCodeByName("day"), "C1");
    // This search runs over the list of names, where "Day" still stands at 1. The code lookup
    // above is exact about case and no longer knows that name.
    EXPECT_EQ(catalogue.ComboPosition("DAY"), 1); // first match ignoring case
    EXPECT_EQ(catalogue.ComboPosition("Night"), -1);
    EXPECT_TRUE(catalogue.HasCode("B1"));
    EXPECT_FALSE(catalogue.HasCode(""));
}

TEST(ScheduleGridRules, CommittedCodeSelectsItsNameOrGetsTheRowsCodeBack)
{
    const WorkCodeCatalogue catalogue = SampleCatalogue();
    struct Case {
        const char* typed;
        const char* rowName;
        const char* code;
        // No value means the name selection stays as it is; a value is the combo position to
        // select.
        std::optional<int> position;
        bool missing;
    };
    const Case cases[] = {
        {"10000002", "Day", "10000002", 1, false}, // a known code selects its name
        {"20000001", "Day", "20000001", 2, false},
        {"", "Night", "10000002", std::nullopt, false},       // emptied: the row's code, no box
        {"12345", "Night", "10000002", std::nullopt, true},   // unknown: the row's code, counted
        {"1000000", "Day", "10000001", std::nullopt, true},   // a prefix of a code is unknown
        {"10000001 ", "Day", "10000001", std::nullopt, true}, // as typed, no trimming
    };
    for (const Case& c : cases) {
        // A commit yields the code to write into the cell, the name to select if there is one, and
        // whether the attempt counts as a missing code. For "12345" in a "Night" row that is
        // "10000002", no selection, and true.
        const CodeCommit commit = CommitCodeCell(c.typed, c.rowName, catalogue);
        EXPECT_EQ(commit.code, c.code) << c.typed;
        EXPECT_EQ(commit.namePosition, c.position) << c.typed;
        EXPECT_EQ(commit.missing, c.missing) << c.typed;
    }
}

TEST(ScheduleGridRules, MissingCodeBoxOnTheFirstAndEverySixthAfter)
{
    MissingCodeCounter counter;
    std::vector<int> shown;
    // Fourteen calls reach the third box at 13 and one call beyond it, which must stay quiet.
    for (int i = 1; i <= 14; ++i)
        if (counter.Count())
            shown.push_back(i);
    EXPECT_EQ(shown, (std::vector<int>{1, 7, 13}));
}

// Lets a test compare the codes of a whole fill in one expectation.
std::vector<QString> Codes(const std::vector<ScheduleDayRow>& rows)
{
    std::vector<QString> codes;
    for (const ScheduleDayRow& row : rows)
        codes.push_back(row.code);
    return codes;
}

TEST(ScheduleFills, SavedCodesWinWhereTheirNameIsInTheCombo)
{
    const WorkCodeCatalogue catalogue = SampleCatalogue();
    std::list<boost::shared_ptr<kov_protocol::wkDeptSchedule>> records;
    auto add = [&](const char* day, const char* code) {
        auto r = boost::make_shared<kov_protocol::wkDeptSchedule>();
        r->date = day;
        r->work_code = code;
        records.push_back(r);
    };
    // Records are added in answer order, and that order matters for 29 February, where the second
    // one replaces "30000001". The first day of the period, 27 February, gets no record at all.
    add("20240228", "20000001");
    add("20240229", "30000001");
    add("20240229", "10000002"); // a later record of a day wins
    add("20240301", "55555555"); // a deleted code: the basic code
    add("20240302", "");
    const SavedCodes saved = SavedCodesByDay(records);
    // Position 0 makes "10000001" the basic code. It fills 27 February (no record), 1 March
    // (unknown code) and 2 March (empty code), while the two days between keep their saved codes.
    const auto rows = SavedScheduleRows(QDate(2024, 2, 27), QDate(2024, 3, 2), saved, catalogue, 0, false);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(Codes(rows),
              (std::vector<QString>{"10000001", "20000001", "10000002", "10000001", "10000001"}));
    EXPECT_EQ(rows[1].namePosition, 2);
    EXPECT_EQ(rows[2].namePosition, 1);
    EXPECT_EQ(rows[3].namePosition, 0);
    EXPECT_EQ(rows[2].day, QDate(2024, 2, 29));
    EXPECT_FALSE(rows[0].codeEditable);

    // Without a chosen basic code (-1) there are no rows, even though some days have saved codes.
    // A period that ends before it starts gives none either.
    EXPECT_TRUE(SavedScheduleRows(QDate(2024, 2, 27), QDate(2024, 3, 2), saved, catalogue, -1, true).empty());
    EXPECT_TRUE(SavedScheduleRows(QDate(2024, 3, 2), QDate(2024, 2, 27), saved, catalogue, 0, true).empty());
    // Across a year end.
    EXPECT_EQ(SavedScheduleRows(QDate(2024, 12, 30), QDate(2025, 1, 2), {}, catalogue, 1, true).size(), 4u);
}

TEST(ScheduleFills, RotationRepeatsOverThePeriod)
{
    const WorkCodeCatalogue catalogue = SampleCatalogue();
    std::vector<RotationEntry> week;
    // Five working days followed by two holidays; the capitals differ from the catalogue's
    // "Holiday" on purpose of the lookup by name checked below.
    for (int i = 0; i < 7; ++i)
        week.push_back(i < 5 ? RotationEntry{"Day", "10000001"} : RotationEntry{"HOLIDAY", "20000001"});
    // Only the name is unknown here. The row keeps the entry's own code, so its position 0 and its
    // code "10000002" do not belong together.
    week[0] = {"Unknown name", "10000002"};
    const auto rows = RotationFillRows(QDate(2024, 2, 1), QDate(2024, 3, 11), week, catalogue); // 40 days
    ASSERT_EQ(rows.size(), 40u);
    // Rows 0, 7, 14 and so on up to 35 all come from the first entry.
    for (std::size_t i = 0; i < rows.size(); i += 7) {
        EXPECT_EQ(rows[i].code, "10000002") << i;
        EXPECT_EQ(rows[i].namePosition, 0) << i; // a name not in the combo: position 0
    }
    EXPECT_EQ(rows[5].namePosition, 2); // names are found ignoring case
    // 39 mod 7 is 4, the last of the working days. February has 29 days in 2024, so 40 days from
    // the 1st end on 11 March.
    EXPECT_EQ(rows[39].code, "10000001");
    EXPECT_EQ(rows[39].day, QDate(2024, 3, 11));
    EXPECT_TRUE(rows[39].codeEditable);
    // A rotation without entries has nothing to repeat and fills no rows.
    EXPECT_TRUE(RotationFillRows(QDate(2024, 2, 1), QDate(2024, 3, 11), {}, catalogue).empty());
}

TEST(ScheduleFills, RotationCycleOfOneToFifteenDays)
{
    const WorkCodeCatalogue catalogue = SampleCatalogue();
    // The last argument is a combo position and applies to the whole cycle, so the final row also
    // has "10000002". Counting the start day, seven days reach 4 March.
    const auto seven = RotationCycleRows(QDate(2024, 2, 27), kRotationDefaultDays, catalogue, 1);
    ASSERT_EQ(seven.size(), 7u);
    EXPECT_EQ(seven.front().day, QDate(2024, 2, 27));
    EXPECT_EQ(seven.back().day, QDate(2024, 3, 4));
    EXPECT_EQ(seven.back().code, "10000002");
    EXPECT_EQ(seven.back().namePosition, 1);
    EXPECT_EQ(RotationCycleRows(QDate(2024, 2, 27), 1, catalogue, 0).size(), 1u);
    EXPECT_EQ(RotationCycleRows(QDate(2024, 2, 27), 15, catalogue, 0).size(), 15u);
    // Lengths outside 1 to 15 are not clamped to the nearest limit; they give no rows.
    EXPECT_TRUE(RotationCycleRows(QDate(2024, 2, 27), 16, catalogue, 0).empty());
    EXPECT_TRUE(RotationCycleRows(QDate(2024, 2, 27), 0, catalogue, 0).empty());
    // An empty catalogue has no name at position 0, so even a valid length gives nothing.
    EXPECT_TRUE(RotationCycleRows(QDate(2024, 2, 27), 7, WorkCodeCatalogue(), 0).empty());
}

} // namespace
