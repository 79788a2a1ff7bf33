/*
 * Stores the grid's cells row by row and answers Qt's model queries from them. Values arrive in
 * two ways: the program's setters only announce that the cell changed, while setData, used by the
 * editors, also tracks modification and emits committed. Cell access goes through At, which turns
 * a bad position into null, so getters fall back to a default and setters return false. Every row
 * holds exactly one cell per column, which AppendColumn and InsertRow maintain.
 */
#include "platform/ui/XListCtrlModel.h"

#include <QBrush>

#include <algorithm>

XListCtrlModel::XListCtrlModel(QObject* parent) : QAbstractTableModel(parent) {}

int XListCtrlModel::AppendColumn(const QString& title, Qt::Alignment alignment)
{
    const int column = static_cast<int>(columns_.size());
    beginInsertColumns({}, column, column);
    columns_.push_back({title, alignment, {}});
    // Existing rows must grow with the header: At checks a column against columns_ only, not
    // against the row's length.
    for (std::vector<Cell>& cells : rows_)
        cells.emplace_back();
    endInsertColumns();
    return column;
}

void XListCtrlModel::SetHeaderTextColor(int column, const QColor& color)
{
    // A negative column colours all of them.
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c)
        if (column < 0 || c == column)
            columns_[c].headerColor = color;
    // With four columns, -1 reports sections 0 to 3 and 2 reports just section 2.
    if (!columns_.empty())
        emit headerDataChanged(Qt::Horizontal, std::max(column, 0),
                               column < 0 ? static_cast<int>(columns_.size()) - 1 : column);
}

int XListCtrlModel::InsertRow(int row, const QString& text)
{
    // With five rows, -1 becomes 0 and 99 becomes 5, which appends. The row announced to the views
    // below must already be the final one.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, std::vector<Cell>(columns_.size()));
    // Without columns the row has no cells and the text is dropped.
    if (!columns_.empty())
        rows_[row][0].text = text;
    endInsertRows();
    return row;
}

void XListCtrlModel::RemoveAllRows()
{
    // A reset makes the views forget their indexes, selection and open editors in one step. The
    // columns stay.
    beginResetModel();
    rows_.clear();
    endResetModel();
}

// The pointer is good only until rows or columns are added or removed. An invalid QModelIndex has
// row and column -1 and so gives null as well.
XListCtrlModel::Cell* XListCtrlModel::At(int row, int column)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return &rows_[row][column];
}

const XListCtrlModel::Cell* XListCtrlModel::At(int row, int column) const
{
    // The lookup modifies nothing, and its result becomes const again on return.
    return const_cast<XListCtrlModel*>(this)->At(row, column);
}

void XListCtrlModel::Changed(int row, int column)
{
    const QModelIndex cell = index(row, column);
    // No roles are named, so views treat everything about the cell as changed.
    emit dataChanged(cell, cell);
}

bool XListCtrlModel::SetText(int row, int column, const QString& text)
{
    Cell* cell = At(row, column);
    if (!cell)
        return false;
    cell->text = text;
    // Keeps the selection in step with the text. With entries Low and High, "High" selects 1,
    // while "Mid" is shown but selects -1.
    if (cell->kind == CellKind::Combo)
        cell->selection = static_cast<int>(cell->items.indexOf(text));
    Changed(row, column);
    return true;
}

bool XListCtrlModel::SetColors(int row, int column, const QColor& text, const QColor& back)
{
    Cell* cell = At(row, column);
    if (!cell)
        return false;
    // An invalid colour is stored as it is; data() then answers with nothing and the view uses its
    // own.
    cell->textColor = text;
    cell->backColor = back;
    Changed(row, column);
    return true;
}

bool XListCtrlModel::SetKind(int row, int column, CellKind kind)
{
    Cell* cell = At(row, column);
    if (!cell)
        return false;
    // Entries, selection and check state survive a change of kind; ComboSelection and Checked hide
    // them while the kind doesn't match.
    cell->kind = kind;
    Changed(row, column);
    return true;
}

bool XListCtrlModel::SetCombo(int row, int column, const QStringList& items, int dropDownRows, int selection,
                              bool sort)
{
    Cell* cell = At(row, column);
    if (!cell)
        return false;
    cell->kind = CellKind::Combo;
    cell->items = items;
    if (sort) {
        // The selection counts in the caller's order, so the entry's text is remembered across the
        // sort. For pear, Apple, fig with selection 0, the sorted list is Apple, fig, pear and the
        // selection becomes 2. An index out of range yields a null string and thus -1.
        const QString chosen = items.value(selection);
        cell->items.sort(Qt::CaseInsensitive);
        selection = chosen.isNull() ? -1 : static_cast<int>(cell->items.indexOf(chosen));
    }
    cell->dropDownRows = std::max(1, dropDownRows);
    // Anything outside the list becomes -1, and the cell's text is then empty.
    cell->selection = selection >= 0 && selection < cell->items.size() ? selection : -1;
    cell->text = cell->selection >= 0 ? cell->items[cell->selection] : QString();
    Changed(row, column);
    return true;
}

bool XListCtrlModel::SetCheck(int row, int column, bool checked)
{
    Cell* cell = At(row, column);
    if (!cell)
        return false;
    cell->kind = CellKind::CheckBox;
    cell->checked = checked;
    Changed(row, column);
    return true;
}

bool XListCtrlModel::SetModified(int row, int column, bool modified)
{
    Cell* cell = At(row, column);
    if (!cell)
        return false;
    // No change is announced, since data() offers no role for this flag.
    cell->modified = modified;
    return true;
}

QString XListCtrlModel::Text(int row, int column) const
{
    const Cell* cell = At(row, column);
    return cell ? cell->text : QString();
}

QColor XListCtrlModel::TextColor(int row, int column) const
{
    const Cell* cell = At(row, column);
    return cell ? cell->textColor : QColor();
}

QColor XListCtrlModel::BackColor(int row, int column) const
{
    const Cell* cell = At(row, column);
    return cell ? cell->backColor : QColor();
}

XListCtrlModel::CellKind XListCtrlModel::Kind(int row, int column) const
{
    const Cell* cell = At(row, column);
    return cell ? cell->kind : CellKind::Text;
}

int XListCtrlModel::ComboSelection(int row, int column) const
{
    const Cell* cell = At(row, column);
    return cell && cell->kind == CellKind::Combo ? cell->selection : -1;
}

bool XListCtrlModel::Checked(int row, int column) const
{
    const Cell* cell = At(row, column);
    return cell && cell->kind == CellKind::CheckBox && cell->checked;
}

bool XListCtrlModel::Modified(int row, int column) const
{
    const Cell* cell = At(row, column);
    return cell && cell->modified;
}

int XListCtrlModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so any valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int XListCtrlModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant XListCtrlModel::data(const QModelIndex& index, int role) const
{
    const Cell* cell = At(index.row(), index.column());
    if (!cell)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cell->text;
    case Qt::ToolTipRole:
        // The tooltip repeats the cell's text, which helps where the column is too narrow for it.
        return toolTips_ && !cell->text.isEmpty() ? QVariant(cell->text) : QVariant();
    case Qt::ForegroundRole:
        return cell->textColor.isValid() ? QVariant(QBrush(cell->textColor)) : QVariant();
    case Qt::BackgroundRole:
        return cell->backColor.isValid() ? QVariant(QBrush(cell->backColor)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(columns_[index.column()].alignment | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        // The standard delegate draws a check box wherever this role has a value, so other kinds
        // must return nothing.
        if (cell->kind == CellKind::CheckBox)
            return cell->checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case KindRole:
        return static_cast<int>(cell->kind);
    case ComboItemsRole:
        return cell->items;
    case ComboSelectionRole:
        return cell->selection;
    case ComboRowsRole:
        return cell->dropDownRows;
    // Unlike ForegroundRole, this hands out the stored colour even when it is invalid.
    case TextColorRole:
        return cell->textColor;
    case BackColorRole:
        return cell->backColor;
    default:
        return {};
    }
}

// The write path of the editors. The role has to fit the cell's kind; otherwise nothing is stored
// or signalled.
bool XListCtrlModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    Cell* cell = At(index.row(), index.column());
    if (!cell)
        return false;
    if (role == Qt::EditRole && cell->kind == CellKind::Edit) {
        const QString text = value.toString();
        // Once set, the flag stays. Entering "5" over "5" doesn't set it, yet the commit is still
        // reported.
        cell->modified = cell->modified || text != cell->text;
        cell->text = text;
    } else if (role == ComboSelectionRole && cell->kind == CellKind::Combo) {
        const int selection = value.toInt();
        if (selection < 0 || selection >= cell->items.size())
            return false;
        cell->modified = cell->modified || selection != cell->selection;
        cell->selection = selection;
        cell->text = cell->items[selection];
    } else if (role == Qt::CheckStateRole && cell->kind == CellKind::CheckBox) {
        cell->checked = value.toInt() == Qt::Checked;
        // Each toggle counts, even one that returns to the initial state.
        cell->modified = true;
    } else {
        return false;
    }
    Changed(index.row(), index.column());
    // Sent after the value is stored and the views were told, so a listener reads the new state.
    emit committed(index.row(), index.column(), cell->kind);
    return true;
}

QVariant XListCtrlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and sections out of range get the base class's default.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const Column& column = columns_[section];
    switch (role) {
    case Qt::DisplayRole:
        return column.title;
    case Qt::ForegroundRole:
        return column.headerColor.isValid() ? QVariant(QBrush(column.headerColor)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

Qt::ItemFlags XListCtrlModel::flags(const QModelIndex& index) const
{
    const Cell* cell = At(index.row(), index.column());
    if (!cell)
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without this flag the view refuses to open an editor, whatever triggers it.
    if (cell->kind == CellKind::Edit || cell->kind == CellKind::Combo)
        flags |= Qt::ItemIsEditable;
    if (cell->kind == CellKind::CheckBox)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}
