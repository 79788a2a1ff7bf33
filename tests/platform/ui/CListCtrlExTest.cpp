/*
 * Drives the list as a user would, with synthetic clicks and an emitted header signal, and reads
 * the outcome back through its accessors and signals. The header menu blocks while it is open, so
 * its answer is queued before the signal that opens it, and the checks run once that answer has
 * closed the menu.
 */
#include "platform/ui/CListCtrlEx.h"
#include "support/ModalAnswers.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

TEST(CListCtrlEx, HeaderMenuHidesAndShowsOnlyHideableColumns)
{
    CListCtrlEx list;
    list.InsertColumn(0, "ID", Qt::AlignLeft, 80);
    list.InsertColumn(1, "Name", Qt::AlignLeft, 80);
    list.InsertColumn(2, "Flag", Qt::AlignRight, 40);
    // Column 0 is left out, so the menu offers two entries. Positions in the menu count hideable
    // columns only: entry 1 is column 2.
    list.SetColumnHideable(1);
    list.SetColumnHideable(2);
    list.InsertItem(0, {"1", "Gate", "Y", "extra"});
    EXPECT_EQ(list.GetItemText(0, 2), "Y");
    EXPECT_EQ(list.GetItemData(0).size(), 4); // extra cells are kept, not shown
    // The mask drops any vertical alignment bits stored along with the horizontal one.
    EXPECT_EQ(list.topLevelItem(0)->textAlignment(2) & Qt::AlignRight, Qt::AlignRight);
    list.show();

    QStringList titles;
    ModalAnswers modals;
    modals.Next<QMenu>([&](QMenu& menu) {
        for (QAction* action : menu.actions())
            titles << action->text();
        menu.actions().at(1)->trigger(); // hide "Flag"
        menu.close();
    });
    emit list.header()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(titles, (QStringList{"Name", "Flag"}));
    EXPECT_TRUE(list.IsColumnHidden(2));
    EXPECT_FALSE(list.IsColumnHidden(1));
}

TEST(CListCtrlEx, AClickSelectsOnceAndADoubleClickIsReported)
{
    CListCtrlEx list;
    list.InsertColumn(0, "ID", Qt::AlignLeft, 80);
    for (const char* id : {"b", "a"})
        list.InsertItem(0, {id});
    list.resize(200, 200);
    list.show();
    std::vector<int> selected, activated;
    QObject::connect(&list, &CListCtrlEx::rowSelected, [&](int row) { selected.push_back(row); });
    QObject::connect(&list, &CListCtrlEx::rowDoubleClicked, [&](int row) { activated.push_back(row); });

    // Item rectangles are in viewport coordinates, so the clicks go to viewport() and not to the
    // list itself.
    const QPoint second = list.visualItemRect(list.topLevelItem(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second); // already selected and focused
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
    // Row 1 is pressed several times but reported once, because only the first click changes the
    // selection.
    EXPECT_EQ(selected, std::vector<int>{1});
    EXPECT_EQ(activated, std::vector<int>{1});
    EXPECT_EQ(list.GetSelectionMark(), 1);
    EXPECT_EQ(list.GetSelectedRows(), std::vector<int>{1});
}
