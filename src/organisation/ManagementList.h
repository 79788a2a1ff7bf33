#pragma once

#include "organisation/ListRowText.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

class CListCtrlEx;
class QWidget;

// What every management dialog does with its list 1042: set up the
// columns, clear, fill from a request and sort on a header click with the
// dialog's signed `SortKey`.
class ManagementList {
public:
    struct Column {
        QString title;
        Qt::Alignment alignment;
        int width;
    };

    explicit ManagementList(RowSortRule rule) : rule_(rule) {}

    // Takes the dialog's list and inserts the columns; every column from the
    // second on is hideable. Until then the list's operations do nothing.
    void SetUp(CListCtrlEx* list, std::initializer_list<Column> columns);
    void SetUp(CListCtrlEx* list, const std::vector<Column>& columns);
    void ClearListRows();

    // One fill: clears the rows, runs `insertRows`, which calls Insert for each record in the
    // order of the answer, then the closing steps (the kit's settings, the
    // stored column state, the sort). An exception ends the insertion: the
    // rows inserted so far stay, the closing steps run, and the exception
    // goes on to the caller, whose exchange shows it:
    //     Exchange([&] { list_.Fill([&] { ... list_.Insert(row); ... }); });
    void Fill(const std::function<void()>& insertRows);
    // Inserts a row at the top; the fill sorts once at the end.
    void Insert(const ListRowText& row);

    // The header click (the kit has already moved its arrow).
    void OnListColumnClick(int column);

    int SortKey() const { return sortKey_; }
    CListCtrlEx* List() const { return list_; }
    // The cells of a row, empty when there is no such row.
    ListRowText Row(int row) const;

private:
    void Sort();

    CListCtrlEx* list_ = nullptr;
    RowSortRule rule_;
    int sortKey_ = 1;
};
