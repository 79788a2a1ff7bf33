/*
 * Shows flat rows in a QTreeWidget and leaves their order to the caller: a header click only
 * changes the signed sort key and emits columnClick, and SortItems reorders the rows with the
 * caller's comparison. The key counts columns from 1, its sign is the direction, and it drives
 * both the header arrow and the shaded column. Each row keeps its complete cell strings in an item
 * role beside the shown text. filling_ is raised while the list inserts, clears, checks or sorts,
 * which holds back the selection and check signals.
 */
#include "platform/ui/CListCtrlEx.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstdlib>

namespace {

// Both roles live on column 0 of a row: the first holds all its cell strings, the second the check
// state last set or reported.
constexpr int kCellsRole = Qt::UserRole;
constexpr int kLastCheckRole = Qt::UserRole + 1;

// Shades the sort column and draws the column separators.
class ListDelegate final : public QStyledItemDelegate {
public:
    explicit ListDelegate(CListCtrlEx* list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        // A key of -3 shades column 2: the sign is dropped and 1 taken off. Selected cells are
        // left out so that their highlight stays plain.
        if (!selected && index.column() == std::abs(list_->GetSortKey()) - 1)
            painter->fillRect(option.rect, option.palette.color(QPalette::AlternateBase).darker(103));
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setPen(option.palette.color(QPalette::Midlight));
        // Drawn after the cell, because the background painted by the base would cover the line.
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }

private:
    CListCtrlEx* list_;
};

QStringList CellsOf(const QTreeWidgetItem* item)
{
    return item->data(0, kCellsRole).toStringList();
}

// Reads "n" comma-separated integers; false when the count or a number is wrong.
bool ReadNumbers(const QString& text, int n, std::vector<int>& out)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != n)
        return false;
    // On a false return the vector may be partly filled, so its contents count only after true.
    out.clear();
    for (const QString& part : parts) {
        bool ok = false;
        out.push_back(part.trimmed().toInt(&ok));
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

CListCtrlEx::CListCtrlEx(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(0);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Built-in sorting would order the rows by their shown text and act on header clicks by
    // itself, ahead of the caller's comparison.
    setSortingEnabled(false);
    setItemDelegate(new ListDelegate(this));
    // The list asks for the width of its columns (up to the kit's limit), so
    // a dialog opens wide enough for what its list holds.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    QHeaderView* head = header();
    head->setSectionsClickable(true);
    head->setSectionsMovable(true);
    head->setSortIndicatorShown(true);
    head->setStretchLastSection(false);
    head->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(head, &QHeaderView::sectionClicked, this, &CListCtrlEx::OnHeaderClicked);
    connect(head, &QWidget::customContextMenuRequested, this, &CListCtrlEx::ShowHeaderMenu);

    // Both signals are needed, since the current row can move without a change of selection and
    // the other way round. When both arrive for one click, ReportSelection drops the second.
    connect(this, &QTreeWidget::itemSelectionChanged, this, &CListCtrlEx::ReportSelection);
    connect(this, &QTreeWidget::currentItemChanged, this, &CListCtrlEx::ReportSelection);
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { emit rowDoubleClicked(indexOfTopLevelItem(item)); });
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column != 0 || filling_)
            return;
        // itemChanged comes for texts, icons and roles too. A row that was never given a check
        // state has an invalid one here, and an unchanged state means that something else changed.
        const QVariant state = item->data(0, Qt::CheckStateRole);
        if (!state.isValid() || state == item->data(0, kLastCheckRole))
            return;
        // This raises itemChanged once more. By then the stored state equals the current one, so
        // the nested call returns without a second signal.
        item->setData(0, kLastCheckRole, state);
        emit rowCheckChanged(indexOfTopLevelItem(item), state.toInt() == Qt::Checked);
    });
    SetSortKey(1);
}

int CListCtrlEx::InsertColumn(int index, const QString& title, Qt::Alignment alignment, int width)
{
    Q_UNUSED(index); // columns are appended in order
    const int column = columnCount();
    setColumnCount(column + 1);
    headerItem()->setText(column, title);
    headerItem()->setTextAlignment(column, alignment | Qt::AlignVCenter);
    setColumnWidth(column, width);
    // hideable_ and alignments_ grow in step with the column count. InsertItem indexes alignments_
    // for each column without a range check, so columns must be added through this method.
    hideable_.push_back(false);
    alignments_.push_back(alignment | Qt::AlignVCenter);
    return column;
}

void CListCtrlEx::SetColumnHideable(int column, bool hideable)
{
    if (column >= 0 && column < static_cast<int>(hideable_.size()))
        hideable_[column] = hideable;
}

bool CListCtrlEx::IsColumnHideable(int column) const
{
    return column >= 0 && column < static_cast<int>(hideable_.size()) && hideable_[column];
}

void CListCtrlEx::SetColumnHidden(int column, bool hidden)
{
    setColumnHidden(column, hidden);
}

bool CListCtrlEx::IsColumnHidden(int column) const
{
    return isColumnHidden(column);
}

int CListCtrlEx::InsertItem(int index, const QStringList& cells)
{
    auto* item = new QTreeWidgetItem;
    for (int column = 0; column < columnCount(); ++column) {
        // A row with too few cells is filled up with empty texts, as value returns an empty string
        // past the end.
        const QString text = cells.value(column);
        item->setText(column, text);
        item->setToolTip(column, text);
        item->setTextAlignment(column, alignments_[column]);
    }
    // The list is stored as given, so cells beyond the last column survive: with three columns and
    // five cells, GetItemData returns all five.
    item->setData(0, kCellsRole, cells);
    // With four rows, -1 inserts at 0 and 99 at 4. The return value is the row really used.
    index = std::clamp(index, 0, topLevelItemCount());
    filling_ = true;
    insertTopLevelItem(index, item);
    filling_ = false;
    return index;
}

void CListCtrlEx::DeleteAllItems()
{
    filling_ = true;
    clear();
    filling_ = false;
    // clear has deleted the items. A stale pointer could equal the address of a row created later,
    // which ReportSelection would then take for one already reported.
    lastSelectedFocused_ = nullptr;
}

QTreeWidgetItem* CListCtrlEx::Row(int row) const
{
    // Null stands for an index out of range, including the -1 of GetSelectionMark; the methods
    // built on it then return an empty value or false, or do nothing.
    return row >= 0 && row < topLevelItemCount() ? topLevelItem(row) : nullptr;
}

QStringList CListCtrlEx::GetItemData(int row) const
{
    const QTreeWidgetItem* item = Row(row);
    return item ? CellsOf(item) : QStringList();
}

QString CListCtrlEx::GetItemText(int row, int column) const
{
    const QTreeWidgetItem* item = Row(row);
    return item ? item->text(column) : QString();
}

void CListCtrlEx::SetCheck(int row, bool checked)
{
    if (QTreeWidgetItem* item = Row(row)) {
        filling_ = true;
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        // Recorded as known, so that a later change to column 0, made with filling_ down, is not
        // mistaken for a click on the check box.
        item->setData(0, kLastCheckRole, item->data(0, Qt::CheckStateRole));
        filling_ = false;
    }
}

bool CListCtrlEx::GetCheck(int row) const
{
    const QTreeWidgetItem* item = Row(row);
    return item && item->checkState(0) == Qt::Checked;
}

void CListCtrlEx::SetItemImage(int row, const QIcon& image)
{
    if (QTreeWidgetItem* item = Row(row))
        item->setIcon(0, image);
}

std::vector<int> CListCtrlEx::GetSelectedRows() const
{
    // Walking the rows gives the indices in ascending order, which selectedItems does not promise.
    std::vector<int> rows;
    for (int row = 0; row < topLevelItemCount(); ++row)
        if (topLevelItem(row)->isSelected())
            rows.push_back(row);
    return rows;
}

int CListCtrlEx::GetSelectedCount() const
{
    return static_cast<int>(GetSelectedRows().size());
}

int CListCtrlEx::GetSelectionMark() const
{
    // The current row need not be selected, so a mark of 0 or more does not mean that
    // GetSelectedRows holds it.
    return currentItem() ? indexOfTopLevelItem(currentItem()) : -1;
}

void CListCtrlEx::SelectRow(int row)
{
    // filling_ stays down, so the new row is reported through rowSelected like one chosen by the
    // person.
    if (QTreeWidgetItem* item = Row(row))
        setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int CListCtrlEx::GetSortKey() const
{
    return sortKey_;
}

void CListCtrlEx::SetSortKey(int key)
{
    // 0 names no column and has no sign, so it falls back to the first column ascending. A key of
    // -2 puts the descending arrow on column 1.
    if (key == 0)
        key = 1;
    sortKey_ = key;
    header()->setSortIndicator(std::abs(key) - 1, key > 0 ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The delegate reads the key while painting, so the cells have to be repainted for the shading
    // to move. No row changes its place here.
    viewport()->update();
}

void CListCtrlEx::SortItems(const RowCompare& compare, int key)
{
    // Taking the rows out of the tree loses both the current row and the selection, so they are
    // noted now and put back at the end. The items themselves are moved, not copied, so these
    // pointers stay valid.
    QTreeWidgetItem* current = currentItem();
    const QList<QTreeWidgetItem*> selected = selectedItems();

    filling_ = true;
    const QList<QTreeWidgetItem*> items = invisibleRootItem()->takeChildren();
    std::vector<std::pair<QStringList, QTreeWidgetItem*>> rows;
    rows.reserve(items.size());
    // The cells are fetched once per row, which saves reading the role again in each comparison.
    for (QTreeWidgetItem* item : items)
        rows.emplace_back(CellsOf(item), item);
    // Rows that compare equal keep their former order, so sorting by one column and then another
    // leaves ties in the order of the first. The direction is not applied here: the comparison
    // gets the signed key and has to honour it.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const auto& a, const auto& b) { return compare(a.first, b.first, key) < 0; });
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(items.size());
    for (const auto& row : rows)
        sorted.push_back(row.second);
    addTopLevelItems(sorted);
    // NoUpdate moves only the current row; the loop after it restores the selection, which may
    // span several rows.
    if (current)
        setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* item : selected)
        item->setSelected(true);
    filling_ = false;
}

void CListCtrlEx::ApplyListSettings()
{
    SetSortKey(1);
    FitColumnsToContent();
}

void CListCtrlEx::FitColumnsToContent()
{
    // A column set up narrower than one glyph carries data out of sight
    // (a code the row needs); it stays as narrow as it was made.
    const int collapsed = fontMetrics().averageCharWidth() * 2;
    QHeaderView* head = header();
    for (int column = 0; column < columnCount(); ++column) {
        if (isColumnHidden(column) || columnWidth(column) < collapsed)
            continue;
        // The header's hint holds the title and the sort arrow; the rows' the cell margins.
        const int fit = std::max(head->sectionSizeHint(column), sizeHintForColumn(column));
        // Columns only grow: one set to 150 whose content needs 90 stays at 150.
        if (fit > columnWidth(column))
            setColumnWidth(column, fit);
    }
    // The size hint follows the column widths under AdjustToContents, so the surrounding layout
    // has to ask for it again.
    updateGeometry();
}

bool CListCtrlEx::RestoreColumnState()
{
    const QSettings profile(QStringLiteral("TessaraWorker"), QCoreApplication::applicationName());
    const QString state = profile.value(QStringLiteral("Settings/Overview")).toString();
    // False means either that nothing is stored or that the stored text was refused; the columns
    // are then as they were before.
    return !state.isEmpty() && ApplyColumnState(state);
}

// The state is "columns|order|widths|hidden|sort key", e.g. "3|0,2,1|120,150,100|0,1,0|-2":
// the logical column shown at each place, the widths, 1 for a hidden column, the signed key.
bool CListCtrlEx::ApplyColumnState(const QString& state)
{
    const QStringList parts = state.split(QLatin1Char('|'));
    const int n = columnCount();
    bool ok = false;
    // All checks come before the first change to the header, so a refused state leaves no column
    // half restored. A state from a list with another number of columns fails here.
    if (parts.size() != 5 || parts[0].trimmed().toInt(&ok) != n || !ok || n == 0)
        return false;
    std::vector<int> order, widths, hidden;
    if (!ReadNumbers(parts[1], n, order) || !ReadNumbers(parts[2], n, widths) ||
        !ReadNumbers(parts[3], n, hidden))
        return false;
    // Once sorted, a valid order reads 0, 1, 2 and so on, which rules out duplicates and strangers
    // in one pass: 0,2,1 is accepted, 0,2,2 is not.
    std::vector<int> sortedOrder = order;
    std::sort(sortedOrder.begin(), sortedOrder.end());
    for (int i = 0; i < n; ++i)
        if (sortedOrder[i] != i || widths[i] < 0)
            return false;
    const int key = parts[4].trimmed().toInt(&ok);
    if (!ok || key == 0 || std::abs(key) > n)
        return false;

    QHeaderView* head = header();
    // Places are filled from the left, and the present position is asked for anew each time
    // because every move shifts other columns. For 0,2,1 column 2 goes from place 2 to 1 and
    // pushes column 1 to place 2.
    for (int place = 0; place < n; ++place)
        head->moveSection(head->visualIndex(order[place]), place);
    for (int column = 0; column < n; ++column) {
        setColumnWidth(column, widths[column]);
        // A stored hidden flag counts only for a hideable column, as the header menu offers no way
        // to bring back another. SetColumnHideable therefore has to be called before the state is
        // restored.
        if (IsColumnHideable(column))
            setColumnHidden(column, hidden[column] != 0);
    }
    SetSortKey(key);
    return true;
}

void CListCtrlEx::OnHeaderClicked(int column)
{
    // Same column again reverses the arrow; another column starts ascending.
    SetSortKey(std::abs(sortKey_) - 1 == column ? -sortKey_ : column + 1);
    // Emitted after the key is set, so a slot reads the new one from GetSortKey and can pass it to
    // SortItems.
    emit columnClick(column);
}

void CListCtrlEx::ShowHeaderMenu(const QPoint& pos)
{
    QMenu menu(this);
    for (int column = 0; column < columnCount(); ++column) {
        if (!IsColumnHideable(column))
            continue;
        QAction* action = menu.addAction(headerItem()->text(column));
        action->setCheckable(true);
        // Set before toggled is connected, so building the menu does not itself hide or show a
        // column.
        action->setChecked(!isColumnHidden(column));
        connect(action, &QAction::toggled, this,
                [this, column](bool shown) { setColumnHidden(column, !shown); });
    }
    if (!menu.isEmpty())
        menu.exec(header()->mapToGlobal(pos));
}

void CListCtrlEx::ReportSelection()
{
    if (filling_)
        return;
    QTreeWidgetItem* item = currentItem();
    // A current row that is not selected counts as none. That clears the memory below, so
    // selecting the same row again is reported again.
    QTreeWidgetItem* now = item && item->isSelected() ? item : nullptr;
    if (now && now != lastSelectedFocused_) {
        lastSelectedFocused_ = now;
        emit rowSelected(indexOfTopLevelItem(now));
    } else if (!now) {
        lastSelectedFocused_ = nullptr;
    }
}
