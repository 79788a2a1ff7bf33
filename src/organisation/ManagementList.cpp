/*
 * Runs the life of a management list: columns are set up once, then each fill replaces the rows
 * and ends with a sort. The current key is held here, taken from the list after a fill and changed
 * by header clicks.
 */
#include "organisation/ManagementList.h"

#include "platform/ui/CListCtrlEx.h"

#include <exception>

void ManagementList::SetUp(CListCtrlEx* list, std::initializer_list<Column> columns)
{
    SetUp(list, std::vector<Column>(columns));
}

void ManagementList::SetUp(CListCtrlEx* list, const std::vector<Column>& columns)
{
    list_ = list;
    // The list is the connection's context, so the connection goes with it; this object must not
    // be destroyed or moved while the list can still report clicks.
    QObject::connect(list_, &CListCtrlEx::columnClick, list_,
                     [this](int column) { OnListColumnClick(column); });
    for (const Column& column : columns) {
        const int index =
            list_->InsertColumn(list_->GetColumnCount(), column.title, column.alignment, column.width);
        list_->SetColumnHideable(index, index > 0);
    }
}

void ManagementList::ClearListRows()
{
    if (!list_)
        return;
    list_->setUpdatesEnabled(false);
    list_->DeleteAllItems();
    list_->setUpdatesEnabled(true);
}

void ManagementList::Fill(const std::function<void()>& insertRows)
{
    if (!list_)
        return;
    ClearListRows();
    list_->setUpdatesEnabled(false);
    std::exception_ptr failure;
    try {
        insertRows();
    } catch (const std::exception&) {
        // Held back so that painting is switched on again and the closing steps run before the
        // caller sees it.
        failure = std::current_exception();
    }
    list_->setUpdatesEnabled(true);
    list_->ApplyListSettings();
    list_->RestoreColumnState();
    // Read after the column state is restored, so the sort follows the list's key rather than the
    // one from before the fill.
    sortKey_ = list_->GetSortKey();
    Sort();
    if (failure)
        std::rethrow_exception(failure);
}

void ManagementList::Insert(const ListRowText& row)
{
    if (list_)
        list_->InsertItem(0, row);
}

void ManagementList::OnListColumnClick(int column)
{
    if (!list_)
        return;
    sortKey_ = NextSortKey(sortKey_, column, rule_);
    Sort();
}

ListRowText ManagementList::Row(int row) const
{
    return list_ ? list_->GetItemData(row) : ListRowText();
}

void ManagementList::Sort()
{
    // The comparison carries its own copy of the rule and does not depend on this object.
    const RowSortRule rule = rule_;
    list_->SortItems([rule](const QStringList& a, const QStringList& b,
                            int key) { return CompareRowTexts(a, b, key, rule); },
                     sortKey_);
}
