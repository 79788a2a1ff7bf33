/*
 * Checks an editable grid of text, combo and check box cells, mostly by working its editors with
 * synthetic mouse and key events. A user's change is stored first and signalled afterwards, so the
 * handlers read the cell back at the moment of the signal, and the tests run the event loop to let
 * it arrive. Changes made by the program raise no signal and set no modified mark. The last test
 * covers cells, headers and rows on a grid that is not shown.
 */
#include "platform/ui/XListCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A shown grid of one row: an edit cell, a combo cell and a check box.
class GridFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.InsertColumn(0, "Text", Qt::AlignLeft, 100);
        grid.InsertColumn(1, "Choice", Qt::AlignHCenter, 120);
        grid.InsertColumn(2, "Flag", Qt::AlignHCenter, 60);
        grid.InsertItem(0, "first");
        grid.SetEdit(0, 0);
        // Entry 1, "Night", is the initial choice. The list is left unsorted, so indexes follow
        // the order given here.
        grid.SetComboBox(0, 1, true, {"Day", "Night", "Off"}, 10, 1, false);
        grid.SetCheckbox(0, 2, false);
        grid.resize(400, 200);
        grid.show();
        // A fatal failure in SetUp() makes googletest skip the test body, so no test clicks on a
        // grid that is not on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QRect Cell(int row, int column) const { return grid.visualRect(grid.Model()->index(row, column)); }

    // One click opens the editor, which is a child of the viewport. The result is null if no
    // editor of that type came up, so callers assert on it before use.
    template <class Editor> Editor* OpenEditor(int row, int column)
    {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, Cell(row, column).center());
        return grid.viewport()->findChild<Editor*>();
    }

    XListCtrl grid;
};

TEST_F(GridFixture, EditEndIsReportedAfterTheTextIsStored)
{
    std::vector<QString> seen; // the cell's text when the report arrives
    QObject::connect(&grid, &XListCtrl::editEnd, [&](int row, int column) {
        EXPECT_EQ(column, 0);
        seen.push_back(grid.GetItemText(row, column));
    });
    auto* edit = OpenEditor<QLineEdit>(0, 0);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "first");
    // With the old text selected, typing replaces it, so the stored text must be exactly "second".
    edit->selectAll();
    QTest::keyClicks(edit, "second");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(seen.empty()); // delivered from the event loop, after the editor closed
    // Runs the event loop until the report has come, and gives up after a time limit instead of
    // hanging.
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1u; }));
    EXPECT_EQ(seen[0], "second");
    EXPECT_TRUE(grid.GetModified(0, 0));
}

TEST_F(GridFixture, EscapeEndsAnEditWithoutACommit)
{
    QSignalSpy ends(&grid, &XListCtrl::editEnd);
    auto* edit = OpenEditor<QLineEdit>(0, 0);
    ASSERT_NE(edit, nullptr);
    // Where the typed text lands in the editor does not matter, since Escape must discard it.
    QTest::keyClicks(edit, "typed");
    QTest::keyClick(edit, Qt::Key_Escape);
    // Reports come from the event loop, so a count of zero means something only after pending
    // events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(ends.count(), 0);
    EXPECT_EQ(grid.GetItemText(0, 0), "first");
    EXPECT_FALSE(grid.GetModified(0, 0));
}

TEST_F(GridFixture, UnchangedCommitIsReportedButNotModified)
{
    QSignalSpy ends(&grid, &XListCtrl::editEnd);
    auto* edit = OpenEditor<QLineEdit>(0, 0);
    ASSERT_NE(edit, nullptr);
    // Return without typing commits the same "first": the end of the edit is reported, but the
    // cell has not changed.
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.count() == 1; }));
    EXPECT_FALSE(grid.GetModified(0, 0));
}

TEST_F(GridFixture, ComboSelectionIsReportedAfterTheChoiceIsStored)
{
    EXPECT_EQ(grid.GetItemText(0, 1), "Night"); // the initial selection is the cell's text
    std::vector<std::pair<QString, int>> seen;
    QObject::connect(&grid, &XListCtrl::comboSelection, [&](int row, int column) {
        // Text and index are read together inside the handler, so both must already be stored when
        // the signal arrives.
        seen.emplace_back(grid.GetItemText(row, column), grid.GetComboSelection(row, column));
    });
    auto* combo = OpenEditor<QComboBox>(0, 1);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); })); // one click opens the list
    // One step down from entry 1 reaches entry 2, "Off", and Return takes it.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1u; }));
    EXPECT_EQ(seen[0], std::make_pair(QString("Off"), 2));
    EXPECT_TRUE(grid.GetModified(0, 1));
}

TEST_F(GridFixture, ComboListClosedWithoutAChoiceReportsNothing)
{
    QSignalSpy choices(&grid, &XListCtrl::comboSelection);
    auto* combo = OpenEditor<QComboBox>(0, 1);
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->view()->isVisible(); }));
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    // The editor may be deleted or merely hidden once its list closes; either one ends the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return grid.viewport()->findChild<QComboBox*>() == nullptr ||
               !grid.viewport()->findChild<QComboBox*>()->isVisible();
    }));
    EXPECT_EQ(choices.count(), 0);
    EXPECT_EQ(grid.GetItemText(0, 1), "Night");
}

TEST_F(GridFixture, CheckBoxClickIsReportedAfterTheStateIsStored)
{
    std::vector<bool> seen;
    QObject::connect(&grid, &XListCtrl::checkBoxClicked,
                     [&](int row, int column) { seen.push_back(grid.GetCheckbox(row, column)); });
    // The key acts on the current cell, so the check box cell is made current first. Space then
    // turns the false from SetUp() into true.
    grid.setCurrentIndex(grid.Model()->index(0, 2));
    QTest::keyClick(&grid, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 1u; }));
    EXPECT_TRUE(seen[0]);
    grid.SetCheckbox(0, 2, false); // set by the program: not reported
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(GridFixture, ProgramChangesAreNotReportedNorModified)
{
    QSignalSpy ends(&grid, &XListCtrl::editEnd);
    QSignalSpy choices(&grid, &XListCtrl::comboSelection);
    grid.SetItemText(0, 0, "set", Qt::white, Qt::red);
    grid.SetComboBox(0, 1, true, {"A", "B"}, 5, 0, false);
    QCoreApplication::processEvents();
    // Counts cannot be negative, so a sum of zero means that neither signal was raised.
    EXPECT_EQ(ends.count() + choices.count(), 0);
    EXPECT_FALSE(grid.GetModified(0, 0));
    QColor text, back;
    ASSERT_TRUE(grid.GetItemColors(0, 0, text, back));
    EXPECT_EQ(text, QColor(Qt::white));
    EXPECT_EQ(back, QColor(Qt::red));
    // The grid has a single row, so row 3 has no colours to give and the call returns false.
    EXPECT_FALSE(grid.GetItemColors(3, 0, text, back));
    EXPECT_EQ(grid.GetItemText(0, 1), "A");
}

TEST(XListCtrl, CellsHeadersAndRows)
{
    XListCtrl grid;
    grid.InsertColumn(0, "A", Qt::AlignLeft, 50);
    grid.InsertColumn(1, "B", Qt::AlignHCenter, 70);
    // Column -1 means all columns. The call for column 1 then overrides it there, and column 0
    // stays blue.
    grid.SetHeaderTextColor(-1, Qt::blue);
    grid.SetHeaderTextColor(1, Qt::red);
    EXPECT_EQ(grid.GetColumnWidth(1), 70);
    const QAbstractItemModel* model = grid.Model();
    EXPECT_EQ(model->headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::blue));
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color(),
              QColor(Qt::red));

    // The return value is the row really used: index 5 on an empty grid becomes 0.
    EXPECT_EQ(grid.InsertItem(5, "x"), 0); // beyond the end: appended
    // Goes in front of "x", which moves down to row 1.
    EXPECT_EQ(grid.InsertItem(0, "y"), 0);
    EXPECT_EQ(grid.GetItemText(1, 0), "x");
    // Two rows exist, 0 and 1. Writing to row 2 is refused and creates no row.
    EXPECT_FALSE(grid.SetItemText(2, 0, "none"));
    EXPECT_EQ(grid.GetItemText(9, 9), "");

    // A combo cell of a sorted list keeps its chosen entry.
    grid.SetComboBox(0, 1, true, {"pear", "Apple", "fig"}, 3, 0, true);
    EXPECT_EQ(grid.GetItemText(0, 1), "pear");
    // The initial index 0 counts in the order given and so means "pear". Sorted, the list is
    // Apple, fig, pear, and the same entry is now at index 2.
    EXPECT_EQ(grid.GetComboSelection(0, 1), 2);
    // A disabled combo cell shows its text and opens nothing.
    grid.SetComboBox(1, 1, false, {"only"}, 3, 0, false);
    EXPECT_EQ(grid.GetItemText(1, 1), "only");
    // A view starts no editor for an item without this flag.
    EXPECT_FALSE(model->flags(model->index(1, 1)) & Qt::ItemIsEditable);

    // Tooltips are off until enabled; an invalid variant means that there is none.
    EXPECT_FALSE(model->data(model->index(0, 0), Qt::ToolTipRole).isValid());
    grid.EnableToolTips(true);
    EXPECT_EQ(model->data(model->index(0, 0), Qt::ToolTipRole).toString(), "y");

    grid.DeleteAllItems();
    EXPECT_EQ(grid.GetItemCount(), 0);
    // Deleting the items removes rows only; the columns stay.
    EXPECT_EQ(grid.GetColumnCount(), 2);
}

} // namespace
