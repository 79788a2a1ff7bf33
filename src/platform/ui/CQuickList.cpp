#include "platform/ui/CQuickList.h"

#include "platform/ui/MnemonicText.h"

#include <QColor>
#include <QHeaderView>
#include <QMouseEvent>

namespace {

QColor ToQColor(ColorRef color)
{
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

} // namespace

QuickListModel::QuickListModel(QObject* parent) : QAbstractTableModel(parent) {}

void QuickListModel::SetCellRequest(QuickListCellRequest request)
{
    request_ = std::move(request);
    Invalidate();
}

void QuickListModel::SetItemCount(int count)
{
    beginResetModel();
    count_ = std::max(count, 0);
    selectedRow_ = -1;
    hotRow_ = -1;
    Invalidate();
    endResetModel();
}

void QuickListModel::InsertColumn(int index, const QString& title, Qt::Alignment alignment)
{
    index = std::clamp(index, 0, static_cast<int>(titles_.size()));
    beginInsertColumns(QModelIndex(), index, index);
    titles_.insert(titles_.begin() + index, title);
    alignments_.insert(alignments_.begin() + index, alignment);
    Invalidate();
    endInsertColumns();
}

void QuickListModel::SetSelectedRow(int row)
{
    selectedRow_ = row;
    Invalidate();
}

void QuickListModel::SetHotRow(int row)
{
    hotRow_ = row;
    Invalidate();
}

QuickListItemData QuickListModel::Request(int row, int column) const
{
    QuickListItemData cell;
    cell.item = row;
    cell.subItem = column;
    cell.selected = row == selectedRow_;
    cell.hot = row == hotRow_;
    if (request_)
        request_(cell);
    return cell;
}

const QuickListItemData& QuickListModel::Cell(int row, int column) const
{
    if (cached_.item != row || cached_.subItem != column)
        cached_ = Request(row, column);
    return cached_;
}

int QuickListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count_;
}

int QuickListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant QuickListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count_ || index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return Cell(index.row(), index.column()).text;
    case Qt::ToolTipRole: {
        const QString& tip = Cell(index.row(), index.column()).tooltip;
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::ForegroundRole: {
        const ColorRef color = Cell(index.row(), index.column()).textColor;
        return color == kQuickListDefaultColor ? QVariant() : QVariant(ToQColor(color));
    }
    case Qt::BackgroundRole: {
        const ColorRef color = Cell(index.row(), index.column()).backColor;
        return color == kQuickListDefaultColor ? QVariant() : QVariant(ToQColor(color));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(alignments_[static_cast<std::size_t>(index.column())] | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant QuickListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return titles_[static_cast<std::size_t>(section)];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignments_[static_cast<std::size_t>(section)] | Qt::AlignVCenter);
    return {};
}

CQuickList::CQuickList(QWidget* parent) : QTableView(parent), model_(new QuickListModel(this))
{
    setModel(model_);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setShowGrid(false);
    setMouseTracking(true);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    // Every row has one height, so the view never measures rows: a list of any length costs one page.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { emit headerRightClicked(horizontalHeader()->logicalIndexAt(pos)); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit rowDoubleClicked(index.row());
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                model_->SetSelectedRow(current.isValid() ? current.row() : -1);
                RedrawRow(previous.isValid() ? previous.row() : -1);
                RedrawRow(current.isValid() ? current.row() : -1);
            });
}

void CQuickList::SetCellRequestHandler(QuickListCellRequest request)
{
    model_->SetCellRequest(std::move(request));
    viewport()->update();
}

int CQuickList::InsertColumn(int index, const QString& title, Qt::Alignment alignment, int width)
{
    // A heading has no mnemonic; a label's text serves it as it shows.
    model_->InsertColumn(index, WithoutMnemonic(title), alignment);
    const int column = std::clamp(index, 0, model_->columnCount() - 1);
    setColumnWidth(column, width);
    return column;
}

void CQuickList::SetItemCount(int count)
{
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    model_->SetItemCount(count);
    setUpdatesEnabled(updates);
    viewport()->update();
}

void CQuickList::RedrawItems(int first, int last)
{
    model_->Invalidate();
    first = std::max(first, 0);
    last = std::min(last, model_->ItemCount() - 1);
    if (first > last)
        return;
    const int top = rowViewportPosition(first);
    const int bottom = rowViewportPosition(last) + rowHeight(last);
    viewport()->update(0, top, viewport()->width(), bottom - top);
}

void CQuickList::RedrawRow(int row)
{
    if (row >= 0)
        RedrawItems(row, row);
}

int CQuickList::GetTopIndex() const
{
    const int row = rowAt(0);
    return row < 0 ? 0 : row;
}

int CQuickList::GetCountPerPage() const
{
    const int height = verticalHeader()->defaultSectionSize();
    return height > 0 ? viewport()->height() / height : 0;
}

int CQuickList::GetSelectionMark() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CQuickList::SetSelectionMark(int row)
{
    if (row < 0 || row >= model_->ItemCount()) {
        clearSelection();
        setCurrentIndex(QModelIndex());
        return;
    }
    selectRow(row);
}

QString CQuickList::GetItemText(int row, int column) const
{
    if (row < 0 || row >= model_->ItemCount() || column < 0 || column >= model_->columnCount())
        return {};
    return model_->Request(row, column).text;
}

void CQuickList::paintEvent(QPaintEvent* event)
{
    // Each paint asks the owner again: its colours may have changed since (a colour switch).
    model_->Invalidate();
    QTableView::paintEvent(event);
}

void CQuickList::mouseMoveEvent(QMouseEvent* event)
{
    const int row = rowAt(event->position().toPoint().y());
    if (row != model_->HotRow()) {
        const int previous = model_->HotRow();
        model_->SetHotRow(row);
        RedrawRow(previous);
        RedrawRow(row);
    }
    QTableView::mouseMoveEvent(event);
}

void CQuickList::leaveEvent(QEvent* event)
{
    const int previous = model_->HotRow();
    model_->SetHotRow(-1);
    RedrawRow(previous);
    QTableView::leaveEvent(event);
}
