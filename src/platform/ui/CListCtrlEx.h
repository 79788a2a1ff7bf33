#pragma once

#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <vector>

// The extended report list of the management dialogs. Each row keeps its
// cells (its item data) as a list of texts; the first columns show the
// first cells, further cells serve sorting only. Sorting is the owner's: a
// header click moves the kit's arrow and is passed on (columnClick), and
// the owner sorts with its own comparison and signed key (+k ascending by
// cell k, -k descending). Columns from the second on can be made hideable
// through the header's context menu. The column state (order, widths,
// hidden columns, sort key) is read, never written, from the profile
// "TessaraWorker", "Settings/Overview".
class CListCtrlEx : public QTreeWidget {
    Q_OBJECT
public:
    using RowCompare = std::function<int(const QStringList& row1, const QStringList& row2, int key)>;

    explicit CListCtrlEx(QWidget* parent = nullptr);

    // Columns
    int InsertColumn(int index, const QString& title, Qt::Alignment alignment, int width);
    int GetColumnCount() const { return columnCount(); }
    void SetColumnHideable(int column, bool hideable = true);
    bool IsColumnHideable(int column) const;
    void SetColumnHidden(int column, bool hidden);
    bool IsColumnHidden(int column) const;

    // Rows
    int InsertItem(int index, const QStringList& cells);
    void DeleteAllItems();
    int GetItemCount() const { return topLevelItemCount(); }
    QStringList GetItemData(int row) const;
    QString GetItemText(int row, int column) const;
    void SetCheck(int row, bool checked);
    bool GetCheck(int row) const;
    void SetItemImage(int row, const QIcon& image);

    // Selection
    std::vector<int> GetSelectedRows() const; // in list order
    int GetSelectedCount() const;
    int GetSelectionMark() const; // the focused row, -1 when none
    void SelectRow(int row);      // selects and focuses one row

    // Sorting
    int GetSortKey() const;
    void SetSortKey(int key); // moves the arrow only
    void SortItems(const RowCompare& compare, int key);

    // The kit's settings after a fill: arrow on the first column, ascending;
    // the sort column shaded; separators and cell tips on; every shown
    // column widened to its title and its widest cell (FitColumnsToContent).
    void ApplyListSettings();
    // Widens each shown column to what it holds; never narrows one below
    // the width it has, and leaves a column made narrower than two glyphs
    // (data kept out of sight) as it is. The list asks its layout for the room the columns take.
    void FitColumnsToContent();
    // Restores the stored column state when one for this number of columns
    // is stored; returns whether one was applied.
    bool RestoreColumnState();
    // Parses a stored state; false when it is malformed or for another number of columns.
    bool ApplyColumnState(const QString& state);

signals:
    void columnClick(int column);
    // A row became selected and focused (not when it already was both).
    void rowSelected(int row);
    void rowDoubleClicked(int row);
    void rowCheckChanged(int row, bool checked);

private:
    void OnHeaderClicked(int column);
    void ShowHeaderMenu(const QPoint& pos);
    void ReportSelection();
    QTreeWidgetItem* Row(int row) const;

    std::vector<bool> hideable_;
    std::vector<Qt::Alignment> alignments_;
    int sortKey_ = 1;
    QTreeWidgetItem* lastSelectedFocused_ = nullptr;
    bool filling_ = false;
};
