/*
 * Tests the rules behind the two period lists without opening a dialog: cell texts, column titles
 * and colours, reading the threshold, and the seven-day coupling of the pickers. Both lists are
 * built on the same TotalResultRow, so one sample row serves them, and the helpers take each
 * list's cell or colour function as a pointer.
 */
#include "reports/period/PeriodReportLists.h"

#include "text/UiText.h"

#include <gtest/gtest.h>

namespace {

// Colours keep red in the lowest byte, so 0x0000FF is red and not blue.
constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kGreen = 0x00FF00;

TotalResultRow SomeRow()
{
    TotalResultRow row;
    row.userId = 7;
    row.userName = "Kim";
    row.deptName = "Sales";
    row.workTime = "40:00";
    row.extensionTime = "7:30";
    row.tripDayCount = 1;
    row.vacationDayCount = 2;
    row.workedHolidayCount = 1;
    row.holidayCount = 3;
    row.holidayOrTotalTime = "4:10";
    row.holidayExtraTime = "--:--";
    row.absenceCount = 4;
    row.noCheckInCount = 5;
    row.noCheckOutCount = 6;
    // Early leaves above zero and lates at zero let one row show both the coloured and the plain
    // case.
    row.earlyLeaveCount = 2;
    row.lateCount = 0;
    row.excessTime = "2:30";
    return row;
}

QStringList Cells(const TotalResultRow& row, int count, QString (*cell)(const TotalResultRow&, int))
{
    QStringList cells;
    for (int column = 0; column < count; ++column)
        cells << cell(row, column);
    return cells;
}

QuickListItemData Colours(void (*colour)(const TotalResultRow&, QuickListItemData&),
                          const TotalResultRow& row, int column)
{
    // The colour function changes the cell it is given, so a cell it leaves alone still has the
    // default colours it was created with.
    QuickListItemData cell;
    cell.item = 1;
    cell.subItem = column;
    colour(row, cell);
    return cell;
}

} // namespace

TEST(PeriodTotalsList, CellsReadTheRowsFieldsInColumnOrder)
{
    using namespace PeriodTotalsList;
    EXPECT_EQ(Cells(SomeRow(), kColumnCount, &CellText),
              (QStringList{"7", "Kim", "Sales", "40:00", "7:30", "1", "2", "1/3", "4:10", "--:--", "4", "5",
                           "6", "2", "0"}));
    // kColumnCount is one past the last column; such a column gives an empty text rather than an
    // error.
    EXPECT_EQ(CellText(SomeRow(), kColumnCount), "");

    ASSERT_EQ(Columns().size(), 15u);
    EXPECT_EQ(PeriodListColumnTitle(Columns()[kUserNumber]), "ID"); // a literal, not a key
    EXPECT_EQ(PeriodListColumnTitle(Columns()[kLates]), LoadUiText("IDS_S_LATE"));
    for (const PeriodListColumn& column : Columns()) {
        // A column with a literal title has no key, so there is no text to look up for it.
        if (column.titleKey) {
            EXPECT_FALSE(LoadUiText(column.titleKey).isEmpty()) << column.titleKey;
        }
    }
}

TEST(PeriodTotalsList, OnlyALateOrEarlyLeaveCountAboveZeroIsRed)
{
    using namespace PeriodTotalsList;
    TotalResultRow row = SomeRow(); // early leaves 2, lates 0
    for (int column = 0; column < kColumnCount; ++column) {
        const QuickListItemData cell = Colours(&CellColours, row, column);
        if (column == kEarlyLeaves) {
            EXPECT_EQ(cell.textColor, kWhite);
            EXPECT_EQ(cell.backColor, kRed);
        } else {
            EXPECT_EQ(cell.textColor, kQuickListDefaultColor) << column;
            EXPECT_EQ(cell.backColor, kQuickListDefaultColor) << column;
        }
    }
    row.earlyLeaveCount = 0;
    row.lateCount = 1;
    EXPECT_EQ(Colours(&CellColours, row, kEarlyLeaves).backColor, kQuickListDefaultColor);
    EXPECT_EQ(Colours(&CellColours, row, kLates).backColor, kRed);
}

TEST(WeeklyWarningList, CellsAndTheGreenOfARowAboveTheThreshold)
{
    using namespace WeeklyWarningList;
    TotalResultRow row = SomeRow();
    // This field has two meanings: time worked on holidays in the totals list, and work plus
    // overtime in this one, 40:00 + 7:30.
    row.holidayOrTotalTime = "47:30";
    EXPECT_EQ(Cells(row, kColumnCount, &CellText),
              (QStringList{"7", "Kim", "Sales", "40:00", "7:30", "47:30", "2:30"}));
    ASSERT_EQ(Columns().size(), 7u);
    EXPECT_EQ(PeriodListColumnTitle(Columns()[kExcess]), LoadUiText("IDS_S_STANDTIME"));

    for (int column = 0; column < kColumnCount; ++column) {
        const QuickListItemData cell = Colours(&CellColours, row, column);
        EXPECT_EQ(cell.textColor, 0x000000u);
        EXPECT_EQ(cell.backColor, kGreen);
    }
    // Three ways of saying nothing above the threshold; none of them may turn the row green.
    for (const char* none : {"--:--", "0:00", ""}) {
        row.excessTime = none;
        EXPECT_EQ(Colours(&CellColours, row, kName).backColor, kQuickListDefaultColor) << none;
    }
}

TEST(WeeklyThreshold, WholeHoursAreClampedAndAnythingElseIsRefused)
{
    // The id is handed back in the FormError, so the caller knows which edit is at fault.
    constexpr int kEdit = 1144;
    struct Case {
        const char* text;
        int hours; // -1: refused
    } const cases[] = {
        {"45", 45},
        {" 50 ", 50},
        {"0", 1},
        {"200", 168},
        {"-3", 1},
        {"168", 168},
        {"1", 1},
        {"99999999999", 168},
        {"", -1},
        {"4.5", -1},
        {"abc", -1},
        {"12h", -1},
        {"999999999999999999999", -1},
    };
    for (const Case& c : cases) {
        // No case expects 33, so finding it afterwards proves that a refused text left the
        // variable alone. An overlong number has two outcomes: 99999999999 no longer fits 32 bits
        // but is still clamped to 168, while the 21 digits do not fit 64 bits either and are
        // refused.
        int hours = 33;
        const std::optional<FormError> error = ReadThresholdHours(QString::fromLatin1(c.text), kEdit, hours);
        if (c.hours < 0) {
            ASSERT_TRUE(error) << c.text;
            EXPECT_EQ(*error, (FormError{"IDS_S_ENTER_INTEGER", {}, kEdit}));
            EXPECT_EQ(hours, 33) << c.text; // the member keeps its value
        } else {
            EXPECT_FALSE(error) << c.text;
            EXPECT_EQ(hours, c.hours) << c.text;
        }
    }
}

TEST(WeeklyPeriod, ThePickersRunSevenDaysTogetherAcrossMonthAndYearEnds)
{
    // The period counts both ends, so the step is six days, and the two functions undo each other.
    EXPECT_EQ(CoupledLastDay(QDate(2026, 3, 2)), QDate(2026, 3, 8));
    EXPECT_EQ(CoupledFirstDay(QDate(2026, 3, 8)), QDate(2026, 3, 2));
    EXPECT_EQ(CoupledLastDay(QDate(2025, 12, 29)), QDate(2026, 1, 4));
    EXPECT_EQ(CoupledFirstDay(QDate(2026, 1, 4)), QDate(2025, 12, 29));
    EXPECT_EQ(CoupledLastDay(QDate(2024, 2, 26)), QDate(2024, 3, 3)); // over a leap day
}
