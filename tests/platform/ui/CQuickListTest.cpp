/*
 * Checks a list whose cell contents come from a handler: the model asks it for text, tooltip and
 * colours when a cell is needed. A recording handler answers from the row and column, so the tests
 * can compare both what the model returns and which cells it asked about. The model is queried
 * directly first, then through a paint of the scrolled list, and then through clicks that must set
 * the selection flag and raise signals.
 */
#include "platform/ui/CQuickList.h"

#include <QColor>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

// An owner like a report dialog's: texts from the row index, even rows
// shaded, column 2 of every fifth row white on red.
struct Owner {
    std::vector<QuickListItemData> requests;
    void operator()(QuickListItemData& cell)
    {
        // Copied before the cell is filled in, so each entry shows the request as the list made
        // it, with its item, subItem and selected values.
        requests.push_back(cell);
        cell.text = QStringLiteral("r%1c%2").arg(cell.item).arg(cell.subItem);
        cell.tooltip = cell.text;
        // Shading has to come first so that the rule below can overwrite it: cell (0, 2) ends up
        // red, while (0, 1) keeps the shade.
        ShadeEvenRow(cell);
        if (cell.subItem == 2 && cell.item % 5 == 0) {
            // The low byte is red, so 0x0000FF becomes QColor(255, 0, 0).
            cell.textColor = 0xFFFFFF;
            cell.backColor = 0x0000FF;
        }
    }
};

TEST(CQuickList, TheModelAsksTheOwnerForEachCell)
{
    Owner owner;
    CQuickList list;
    // std::ref makes the list call this very object. Passed by value, a copy would do the
    // recording and owner.requests would stay empty.
    list.SetCellRequestHandler(std::ref(owner));
    list.InsertColumn(0, "Time", Qt::AlignHCenter, 120);
    list.InsertColumn(1, "ID", Qt::AlignLeft, 50);
    list.InsertColumn(2, "Name", Qt::AlignRight, 100);
    list.SetItemCount(155000);
    QuickListModel& model = *list.Model();
    ASSERT_EQ(model.rowCount(), 155000);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
    EXPECT_EQ(list.columnWidth(1), 50);

    struct Case {
        int row, column;
        QString text;
        QVariant back, fore;
    };
    const Case cases[] = {
        {0, 2, "r0c2", QColor(255, 0, 0), QColor(255, 255, 255)}, // the owner's rule replaces the shading
        {0, 1, "r0c1", QColor(0xF1, 0xF1, 0xF1), QVariant()},
        {1, 1, "r1c1", QVariant(), QVariant()},
        {154999, 0, "r154999c0", QVariant(), QVariant()},
        {154998, 0, "r154998c0", QColor(0xF1, 0xF1, 0xF1), QVariant()},
    };
    for (const Case& c : cases) {
        const QModelIndex index = model.index(c.row, c.column);
        EXPECT_EQ(model.data(index, Qt::DisplayRole).toString(), c.text);
        EXPECT_EQ(model.data(index, Qt::ToolTipRole).toString(), c.text);
        EXPECT_EQ(model.data(index, Qt::BackgroundRole), c.back) << c.row << "," << c.column;
        EXPECT_EQ(model.data(index, Qt::ForegroundRole), c.fore) << c.row << "," << c.column;
    }
    // The alignment belongs to the column, so reading it must not ask the owner again. Five cases
    // with four roles each, plus this one, still leave five requests.
    EXPECT_EQ(model.data(model.index(0, 2), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    // The roles of one cell cost one request.
    EXPECT_EQ(owner.requests.size(), std::size(cases));
    EXPECT_EQ(list.GetItemText(7, 1), "r7c1");
    // Rows run from 0 to 154999, so this is one past the end and gives an empty text.
    EXPECT_EQ(list.GetItemText(155000, 1), "");
}

TEST(CQuickList, APaintAsksOnlyForTheVisibleCellsWhereverTheListIsScrolled)
{
    Owner owner;
    CQuickList list;
    list.SetCellRequestHandler(std::ref(owner));
    for (int c = 0; c < 7; ++c)
        list.InsertColumn(c, QString::number(c), Qt::AlignLeft, 60);
    list.resize(500, 300);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.SetItemCount(155000);
    QCoreApplication::processEvents(); // the view lays out the new count
    list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
    // Drops the requests made while showing and scrolling, so that only those of the grab below
    // are counted.
    owner.requests.clear();
    list.grab();

    std::set<int> rows;
    for (const QuickListItemData& cell : owner.requests)
        rows.insert(cell.item);
    ASSERT_FALSE(rows.empty());
    // Two extra rows allow for rows that are only partly visible.
    EXPECT_LE(rows.size(), static_cast<std::size_t>(list.GetCountPerPage() + 2));
    // The set is ordered, so its last element is the highest row asked for. At the bottom of the
    // scroll range that must be the last row.
    EXPECT_EQ(*rows.rbegin(), 154999);
    EXPECT_GE(list.GetTopIndex(), 154999 - list.GetCountPerPage());
    // Seven columns per row: at most one request per cell, though painting reads several roles of
    // it.
    EXPECT_LE(owner.requests.size(), 7 * (list.GetCountPerPage() + 2));
}

TEST(CQuickList, TheRequestCarriesTheSelectedRowAndDoubleClicksAreReported)
{
    Owner owner;
    CQuickList list;
    list.SetCellRequestHandler(std::ref(owner));
    list.InsertColumn(0, "A", Qt::AlignLeft, 80);
    list.InsertColumn(1, "B", Qt::AlignLeft, 80);
    list.resize(300, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    list.SetItemCount(10);
    QSignalSpy doubleClicks(&list, &CQuickList::rowDoubleClicked);
    QSignalSpy headerClicks(&list, &CQuickList::headerRightClicked);

    const QRect cell = list.visualRect(list.Model()->index(3, 1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(list.GetSelectionMark(), 3);
    // The click and its repaint may have asked for cells too. After clearing, the two calls below
    // are the only entries.
    owner.requests.clear();
    list.GetItemText(3, 0);
    list.GetItemText(4, 0);
    ASSERT_EQ(owner.requests.size(), 2u);
    EXPECT_TRUE(owner.requests[0].selected);
    EXPECT_FALSE(owner.requests[1].selected);

    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(doubleClicks.at(0).at(0).toInt(), 3);

    // With two columns of 80 pixels, x = 100 lies in column 1, which covers 80 to 159.
    emit list.horizontalHeader()->customContextMenuRequested(QPoint(100, 5));
    ASSERT_EQ(headerClicks.count(), 1);
    EXPECT_EQ(headerClicks.at(0).at(0).toInt(), 1);

    // A new count clears the selection.
    list.SetItemCount(0);
    EXPECT_EQ(list.GetSelectionMark(), -1);
    EXPECT_EQ(list.GetItemText(0, 0), "");
}

} // namespace
