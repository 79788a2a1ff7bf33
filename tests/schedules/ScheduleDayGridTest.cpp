#include "ScheduleFixtures.h"

#include "platform/ui/XListCtrl.h"
#include "schedules/ScheduleDayGrid.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"
#include "text/UiText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kWhite(255, 255, 255);

class DayGridFixture : public ::testing::Test {
protected:
    // The day grid receives the catalogue here, so catalogue must stay declared before days;
    // otherwise it would be passed on before it is built.
    explicit DayGridFixture(ScheduleGridKind kind = ScheduleGridKind::Editor) : days(kind, catalogue) {}

    void SetUp() override
    {
        // The size is fixed before the day grid is set up, because the column widths depend on it.
        // The window must be exposed before a test runs, since the edits click at real cell
        // positions.
        widget.resize(642, 400);
        days.SetUp(&widget);
        widget.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    // No saved codes are passed and the basic code is combo position 0, so each row starts as
    // "Day" with "10000001".
    void FillSearch(const QDate& first, const QDate& last, bool editable = true)
    {
        days.Fill(SavedScheduleRows(first, last, {}, catalogue, 0, editable));
    }

    // Types into the code cell of a row and commits with Enter.
    void TypeCode(int row, const QString& text)
    {
        // Column 3 holds the code only in the Editor layout; the Rotation layout has the name
        // there.
        const QModelIndex cell = widget.Model()->index(row, 3);
        widget.scrollTo(cell);
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, widget.visualRect(cell).center());
        QLineEdit* edit = nullptr; // the open editor, not one the last commit left for deletion
        for (QLineEdit* child : widget.viewport()->findChildren<QLineEdit*>())
            if (child->isVisible())
                edit = child;
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        // Typing an empty string would send no key and leave the old code in place, so clearing
        // needs the Delete key on the selected text.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        // The spy must exist before Return is pressed or it could miss the signal. Being connected
        // last, it counts only after the day grid's handler has run, so the caller can check the
        // cells at once.
        QSignalSpy ends(&widget, &XListCtrl::editEnd); // connected after the day grid's own handler
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ends.count() == 1; })); // reported from the event loop
    }

    QColor TextColour(int row, int column) const
    {
        QColor text, back;
        widget.GetItemColors(row, column, text, back);
        return text;
    }
    QColor BackColour(int row, int column) const
    {
        QColor text, back;
        widget.GetItemColors(row, column, text, back);
        return back;
    }

    WorkCodeCatalogue catalogue = SampleCatalogue();
    XListCtrl widget;
    ScheduleDayGrid days;
    ScriptedMessageBox boxes;
};

// The scroll bar's width depends on the platform style, so the expected widths are computed by the
// rule function from the measured value instead of being written as numbers.
TEST_F(DayGridFixture, ColumnsFollowTheGridsWidth)
{
    ASSERT_EQ(widget.GetColumnCount(), 4);
    EXPECT_EQ(widget.Model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Date");
    const int scrollBar = widget.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &widget);
    auto widths = [&] {
        std::vector<int> w;
        for (int c = 0; c < widget.GetColumnCount(); ++c)
            w.push_back(widget.GetColumnWidth(c));
        return w;
    };
    EXPECT_EQ(widths(), ScheduleGridColumnWidths(ScheduleGridKind::Editor, 642, scrollBar));
    widget.resize(900, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(widths(), ScheduleGridColumnWidths(ScheduleGridKind::Editor, 900, scrollBar));
}

TEST_F(DayGridFixture, SearchFillShowsDaysWeekdaysNamesAndCodes)
{
    // The week setting has to be in place before the fill, which colours the weekday cells.
    ScopedSession session("week_set = 0\n");
    // The period crosses the leap day: row 1 is Thursday 29 February, row 2 Friday 1 March and row
    // 4 Sunday 3 March.
    FillSearch(QDate(2024, 2, 28), QDate(2024, 3, 3), false); // Wed .. Sun
    ASSERT_EQ(days.RowCount(), 5);
    EXPECT_EQ(widget.GetItemText(1, 0), "2024-02-29");
    EXPECT_EQ(widget.GetItemText(1, 1), "Thu");
    EXPECT_EQ(widget.GetItemText(1, 2), "Day");
    EXPECT_EQ(widget.GetItemText(1, 3), "10000001");
    EXPECT_EQ(widget.Model()->Kind(1, 3),
              XListCtrlModel::CellKind::Text); // the department search's code cells
    EXPECT_EQ(widget.Model()->Kind(1, 2), XListCtrlModel::CellKind::Combo);
    EXPECT_EQ(BackColour(3, 1), kBlue); // Saturday
    EXPECT_EQ(TextColour(3, 1), kWhite);
    EXPECT_EQ(BackColour(4, 1), kRed);        // Sunday
    EXPECT_FALSE(BackColour(2, 1).isValid()); // Friday: the grid's own colours

    // The date, name and code come back as texts, in the same order as the filled rows.
    const std::vector<ScheduleGridRow> rows = days.Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4].date, "2024-03-03");
    EXPECT_EQ(rows[4].name, "Day");
    EXPECT_EQ(rows[4].code, "10000001");
}

TEST_F(DayGridFixture, EveryFillColoursByTheWeekSetting)
{
    ScopedSession session("week_set = 1\n");
    const std::vector<RotationEntry> rotation = {{"Night", "10000002"}, {"Day", "10000001"}};
    // Two entries cover three days by repeating: Friday takes Night, Saturday Day, and Sunday
    // Night again. With setting 1 the weekend marks move to Friday and Saturday, leaving Sunday
    // plain.
    days.Fill(RotationFillRows(QDate(2024, 6, 7), QDate(2024, 6, 9), rotation, catalogue)); // Fri .. Sun
    EXPECT_EQ(BackColour(0, 1), kBlue);                                                     // Friday
    EXPECT_EQ(BackColour(1, 1), kRed);                                                      // Saturday
    EXPECT_FALSE(BackColour(2, 1).isValid());
    EXPECT_EQ(widget.GetItemText(2, 2), "Night"); // entry 2 mod 2
    EXPECT_EQ(widget.GetItemText(1, 3), "10000001");
    EXPECT_EQ(widget.Model()->Kind(0, 3), XListCtrlModel::CellKind::Edit);

    // A later fill replaces every row.
    FillSearch(QDate(2024, 6, 1), QDate(2024, 6, 1));
    EXPECT_EQ(days.RowCount(), 1);
    EXPECT_EQ(BackColour(0, 1), kRed); // Saturday again, by the same rule
}

TEST_F(DayGridFixture, TypedCodeSelectsItsNameAndTurnsRed)
{
    FillSearch(QDate(2024, 5, 1), QDate(2024, 5, 3));
    TypeCode(1, "10000002");
    EXPECT_EQ(widget.GetItemText(1, 3), "10000002");
    EXPECT_EQ(widget.GetItemText(1, 2), "Night");
    EXPECT_EQ(TextColour(1, 3), kRed);
    EXPECT_TRUE(boxes.Texts().empty());
}

// The code that comes back is looked up from the name still shown in the row, here "Day". Only the
// unknown "99" raises a box; clearing the cell restores the code silently.
TEST_F(DayGridFixture, EmptiedOrUnknownCodeGetsItsRowsCodeBack)
{
    FillSearch(QDate(2024, 5, 1), QDate(2024, 5, 3));
    TypeCode(0, "");
    EXPECT_EQ(widget.GetItemText(0, 3), "10000001");
    EXPECT_TRUE(boxes.Texts().empty()); // a cleared cell is no missing code

    TypeCode(2, "99");
    EXPECT_EQ(widget.GetItemText(2, 3), "10000001");
    EXPECT_EQ(widget.GetItemText(2, 2), "Day");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], LoadUiText("IDS_S_NOTHING_WORK_CODE_REAPPEARED"));
    // After both failed edits no row is left without a valid code.
    EXPECT_EQ(FirstRowWithoutCode(days.Rows(), catalogue), std::nullopt);
}

// Seven failed commits show a box at the first and the seventh, hence two. The code is restored
// each time, so each round starts from the same cell content.
TEST_F(DayGridFixture, MissingCodeBoxOnlyOnTheFirstAndSeventhTime)
{
    FillSearch(QDate(2024, 5, 1), QDate(2024, 5, 1));
    for (int i = 0; i < 7; ++i)
        TypeCode(0, "x");
    EXPECT_EQ(boxes.Texts().size(), 2u);
}

TEST_F(DayGridFixture, ChosenNameWritesItsCode)
{
    FillSearch(QDate(2024, 5, 1), QDate(2024, 5, 2));
    widget.scrollTo(widget.Model()->index(1, 2));
    QTest::mouseClick(widget.viewport(), Qt::LeftButton, {},
                      widget.visualRect(widget.Model()->index(1, 2)).center());
    auto* combo = widget.viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    // Keys sent before the popup list is visible could be lost, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }));
    EXPECT_EQ(combo->count(), catalogue.Names().size());
    QTest::keyClick(combo->view(), Qt::Key_End); // "Trip"
    QTest::keyClick(combo->view(), Qt::Key_Return);
    // The choice reaches the code cell through the event loop, so the result is awaited rather
    // than read directly.
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget.GetItemText(1, 3) == "40000001"; }));
    EXPECT_EQ(widget.GetItemText(1, 2), "Trip");
    EXPECT_EQ(TextColour(1, 2), kRed);
    // The neighbouring row must keep its code.
    EXPECT_EQ(widget.GetItemText(0, 3), "10000001");
}

// Same setup with the Rotation layout, whose leading order column moves each later column one to
// the right: date 1, weekday 2, name 3, code 4.
class RotationGridFixture : public DayGridFixture {
protected:
    RotationGridFixture() : DayGridFixture(ScheduleGridKind::Rotation) {}
};

TEST_F(RotationGridFixture, CycleRowsAreNumberedAndApplyReadsThem)
{
    ScopedSession session("week_set = 0\n");
    // Seven days from Tuesday 27 February end on Monday 4 March. Combo position 1 gives each row
    // "Night" with "10000002" to start with.
    days.Fill(RotationCycleRows(QDate(2024, 2, 27), 7, catalogue, 1));
    ASSERT_EQ(days.RowCount(), 7);
    EXPECT_EQ(widget.GetItemText(0, 0), "01");
    EXPECT_EQ(widget.GetItemText(6, 0), "07");
    EXPECT_EQ(widget.GetItemText(6, 1), "2024-03-04");
    EXPECT_EQ(BackColour(4, 2), kBlue); // 2024-03-02, a Saturday
    EXPECT_EQ(BackColour(5, 2), kRed);  // Sunday
    EXPECT_FALSE(BackColour(3, 2).isValid());
    EXPECT_EQ(widget.Model()->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              kBlue);
    EXPECT_EQ(widget.Model()->headerData(4, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              kRed);

    // Choosing another name in the third row; Apply reads it at position 2.
    days.Grid()->SetComboBox(2, 3, true, catalogue.Names(), 10, 4, false);
    days.OnComboSelection(2, 3);
    const std::vector<RotationEntry> entries = days.RotationEntries();
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[2].name, "Trip");
    EXPECT_EQ(entries[2].code, "40000001");
    // An untouched row still carries its starting code.
    EXPECT_EQ(entries[0].code, "10000002");
}

} // namespace
