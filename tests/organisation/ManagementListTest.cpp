#include "organisation/ManagementList.h"
#include "platform/ui/CListCtrlEx.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

int Sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

const RowSortRule kText{3, false};
const RowSortRule kNumber{3, true};

QStringList FirstCells(const CListCtrlEx& list)
{
    QStringList cells;
    for (int row = 0; row < list.GetItemCount(); ++row)
        cells << list.GetItemData(row).value(0);
    return cells;
}

// The profile in a folder of its own, empty unless a test stores a state.
class ProfileFolder {
public:
    ProfileFolder()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.Path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.Path());
    }
    void Store(const QString& state)
    {
        QSettings("TessaraWorker", QCoreApplication::applicationName()).setValue("Settings/Overview", state);
    }

private:
    TempFolder folder_;
};

} // namespace

TEST(CompareRowTexts, SortsByTheKeyAndBreaksTiesByTheFirstCellAscending)
{
    struct Case {
        ListRowText row1, row2;
        int key;
        RowSortRule rule;
        int expected;
    };
    const std::vector<Case> cases = {
        {{"a", "x"}, {"b", "x"}, 1, kText, -1},
        {{"a", "x"}, {"b", "x"}, -1, kText, 1},
        {{"B", "x"}, {"a", "x"}, 1, kText, -1},           // upper case before lower case
        {{"10"}, {"9"}, 1, kText, -1},                    // text: "10" before "9"
        {{"10"}, {"9"}, 1, kNumber, 1},                   // number: 10 after 9
        {{"12ab"}, {"12"}, 1, kNumber, 0},                // digits only are read
        {{"x7"}, {"0"}, 1, kNumber, 0},                   // no digits reads as 0
        {{"99999999999999999999"}, {"1"}, 1, kNumber, 1}, // too long saturates, never wraps
        {{"1", "10"}, {"2", "9"}, 2, kNumber, -1},        // other cells compare as text
        {{"2", "b"}, {"1", "a"}, 2, kText, 1},
        {{"2", "b"}, {"1", "a"}, -2, kText, -1},
        {{"2", "same"}, {"1", "same"}, 2, kText, 1},      // tie: first cell ascending ...
        {{"2", "same"}, {"1", "same"}, -2, kText, 1},     // ... also in a descending sort
        {{"1", "s", "z"}, {"1", "s", "z"}, -3, kText, 0}, // identical rows are equal
        {{"a", "b", "c"}, {"b", "a", "a"}, 4, kText, 0},  // beyond the last key
        {{"a"}, {"b"}, 0, kText, 0},
        {{"a", "ab"}, {"b", "a"}, 2, kText, 1}, // a shorter text before its continuation
        {{"a", QString::fromUtf8("가")}, {"b", "z"}, 2, kText, 1},
        {{"a"}, {"b", "x"}, 2, kText, -1}, // a missing cell is empty
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(Sign(CompareRowTexts(c.row1, c.row2, c.key, c.rule)), c.expected) << "case " << i;
    }
}

TEST(NextSortKey, SameColumnReversesOtherColumnStartsAscending)
{
    EXPECT_EQ(NextSortKey(1, 1, kText), 2);
    EXPECT_EQ(NextSortKey(2, 1, kText), -2);
    EXPECT_EQ(NextSortKey(-2, 1, kText), 2);
    EXPECT_EQ(NextSortKey(2, 0, kText), 1);
    EXPECT_EQ(NextSortKey(2, 7, kText), 1); // beyond the keys: key 1
    EXPECT_EQ(NextSortKey(1, 7, kText), -1);
}

TEST(ManagementList, FillSortsOnceAndHeaderClicksSortAndMoveTheArrow)
{
    ProfileFolder profile;
    CListCtrlEx widget;
    ManagementList list(kNumber);
    list.SetUp(&widget,
               {{"ID", Qt::AlignLeft, 100}, {"Name", Qt::AlignLeft, 100}, {"Flag", Qt::AlignRight, 50}});
    EXPECT_FALSE(widget.IsColumnHideable(0));
    EXPECT_TRUE(widget.IsColumnHideable(1));
    EXPECT_TRUE(widget.IsColumnHideable(2));

    list.Fill([&] {
        for (const char* id : {"9", "10", "2", "33"})
            list.Insert({id, QString("n%1").arg(QString(id).size()), "Y"});
    });
    EXPECT_EQ(FirstCells(widget), (QStringList{"2", "9", "10", "33"}));
    EXPECT_EQ(list.SortKey(), 1);
    EXPECT_EQ(widget.header()->sortIndicatorSection(), 0);

    widget.header()->sectionClicked(1); // as a click on the second header
    EXPECT_EQ(list.SortKey(), 2);
    EXPECT_EQ(FirstCells(widget), (QStringList{"2", "9", "10", "33"})); // n1 n1 n2 n2, ties by number
    widget.header()->sectionClicked(1);
    EXPECT_EQ(list.SortKey(), -2);
    EXPECT_EQ(widget.header()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(FirstCells(widget), (QStringList{"10", "33", "2", "9"})); // n2 first, ties still ascending
    widget.header()->sectionClicked(1);
    EXPECT_EQ(list.SortKey(), 2);

    // The next fill starts again at key 1 when nothing is stored.
    list.ClearListRows();
    list.Fill([] {});
    EXPECT_EQ(widget.GetItemCount(), 0);
    EXPECT_EQ(list.SortKey(), 1);
    EXPECT_EQ(widget.header()->sortIndicatorSection(), 0);
}

TEST(ManagementList, AFailedFillKeepsItsRowsSortedAndPassesTheErrorOn)
{
    ProfileFolder profile;
    ScriptedMessageBox boxes;
    CListCtrlEx widget;
    ManagementList list(kText);
    list.SetUp(&widget, {{"ID", Qt::AlignLeft, 100}, {"Name", Qt::AlignLeft, 100}});
    try {
        list.Fill([&] {
            list.Insert({"a", "x"});
            list.Insert({"b", "tab\tinside"}); // inserted on top: the sort puts it back
            throw std::runtime_error("connection lost");
        });
        ADD_FAILURE() << "the fill's failure did not reach its caller";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "connection lost");
    }
    EXPECT_TRUE(boxes.Boxes().empty()); // the caller's exchange shows it
    EXPECT_TRUE(widget.updatesEnabled());
    EXPECT_EQ(FirstCells(widget), (QStringList{"a", "b"}));
    // A tab inside a cell stays in its cell.
    EXPECT_EQ(widget.GetItemData(1), (QStringList{"b", "tab\tinside"}));
    EXPECT_EQ(widget.GetItemText(1, 1), "tab\tinside");
}

TEST(ManagementList, RestoresAStoredColumnStateForItsNumberOfColumns)
{
    ProfileFolder profile;
    CListCtrlEx widget;
    ManagementList list(kText);
    list.SetUp(&widget,
               {{"ID", Qt::AlignLeft, 100}, {"Name", Qt::AlignLeft, 100}, {"Flag", Qt::AlignRight, 50}});
    const auto fill = [&] {
        list.Fill([&] {
            list.Insert({"a", "z", "N"});
            list.Insert({"b", "y", "Y"});
        });
    };

    profile.Store("2|0,1|10,10|0,0|1"); // another number of columns: ignored
    fill();
    EXPECT_EQ(list.SortKey(), 1);
    EXPECT_EQ(widget.columnWidth(0), 100);

    for (const char* bad :
         {"3|0,0,1|1,2,3|0,0,0|1", "3|0,1,2|1,2|0,0,0|1", "3|0,1,2|1,2,3|0,0,0|4", "junk"}) {
        profile.Store(bad);
        fill();
        EXPECT_EQ(list.SortKey(), 1) << bad;
    }

    profile.Store("3|2,0,1|120,150,60|0,1,0|-2");
    fill();
    EXPECT_EQ(list.SortKey(), -2);
    EXPECT_EQ(FirstCells(widget), (QStringList{"a", "b"})); // z before y descending
    EXPECT_EQ(widget.header()->logicalIndex(0), 2);
    EXPECT_EQ(widget.columnWidth(2), 60);
    EXPECT_TRUE(widget.IsColumnHidden(1));
    widget.header()->sectionClicked(1);
    EXPECT_EQ(list.SortKey(), 2);
}

TEST(CListCtrlEx, ReportsSelectionOnceAndKeepsItAcrossASort)
{
    ProfileFolder profile;
    CListCtrlEx widget;
    widget.setSelectionMode(QAbstractItemView::ExtendedSelection);
    ManagementList list(kText);
    list.SetUp(&widget, {{"ID", Qt::AlignLeft, 100}, {"Name", Qt::AlignLeft, 100}});
    list.Fill([&] {
        for (const char* id : {"c", "a", "b"})
            list.Insert({id, id});
    });
    std::vector<int> selected, checks;
    QObject::connect(&widget, &CListCtrlEx::rowSelected, [&](int row) { selected.push_back(row); });
    QObject::connect(&widget, &CListCtrlEx::rowCheckChanged, [&](int row, bool) { checks.push_back(row); });

    widget.SelectRow(2);
    widget.SelectRow(2); // already selected and focused: no second notice
    EXPECT_EQ(selected, std::vector<int>{2});
    EXPECT_EQ(widget.GetSelectionMark(), 2);
    widget.header()->sectionClicked(0); // descending: c b a
    EXPECT_EQ(widget.GetSelectedRows(), std::vector<int>{0});
    EXPECT_EQ(widget.GetItemData(0).value(0), "c");
    EXPECT_EQ(selected.size(), 1u);

    widget.SetCheck(1, true); // set by the program: no notice
    EXPECT_TRUE(widget.GetCheck(1));
    widget.topLevelItem(1)->setCheckState(0, Qt::Unchecked); // as by a click
    EXPECT_EQ(checks, std::vector<int>{1});
    EXPECT_FALSE(widget.GetCheck(1));
}
