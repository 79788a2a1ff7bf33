#pragma once

#include "platform/ui/QuickListItemData.h"

#include <QAbstractTableModel>
#include <QTableView>

#include <functional>
#include <vector>

// Answers one cell request: the owner fills in the text and colours.
using QuickListCellRequest = std::function<void(QuickListItemData& cell)>;

// The model of the virtual list: it stores no text. Every cell the view
// paints (and every cell text the owner asks for) is one request to the
// owner; the roles the view asks of one cell in a row are served from the
// answer of the last request.
class QuickListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QuickListModel(QObject* parent = nullptr);

    void SetCellRequest(QuickListCellRequest request);
    void SetItemCount(int count);
    int ItemCount() const { return count_; }
    void InsertColumn(int index, const QString& title, Qt::Alignment alignment);
    void SetSelectedRow(int row);
    void SetHotRow(int row);
    int HotRow() const { return hotRow_; }
    // Forgets the last answer, so the next paint asks again.
    void Invalidate() const { cached_.item = -1; }
    // One request for the cell, not cached.
    QuickListItemData Request(int row, int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const QuickListItemData& Cell(int row, int column) const;

    QuickListCellRequest request_;
    int count_ = 0;
    std::vector<QString> titles_;
    std::vector<Qt::Alignment> alignments_;
    int selectedRow_ = -1;
    int hotRow_ = -1;
    mutable QuickListItemData cached_;
};

// The virtual report list (single selection, full rows, selection always
// shown, movable columns). The owner sets the columns and the item count
// and answers the cell requests; it never inserts items.
class CQuickList : public QTableView {
    Q_OBJECT
public:
    explicit CQuickList(QWidget* parent = nullptr);

    void SetCellRequestHandler(QuickListCellRequest request);
    // The title shows without its mnemonic mark (a label's UI text serves).
    int InsertColumn(int index, const QString& title, Qt::Alignment alignment, int width);
    int GetColumnCount() const { return model_->columnCount(); }

    // Sets the number of rows with window updates locked; the selection goes.
    void SetItemCount(int count);
    int GetItemCount() const { return model_->ItemCount(); }
    // Repaints rows first .. last (clamped to the list).
    void RedrawItems(int first, int last);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    // The focused row, -1 when none.
    int GetSelectionMark() const;
    void SetSelectionMark(int row);
    // The cell's text, asked of the owner as a paint would.
    QString GetItemText(int row, int column) const;

    QuickListModel* Model() const { return model_; }

signals:
    void rowDoubleClicked(int row);
    void headerRightClicked(int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void RedrawRow(int row);

    QuickListModel* model_;
};
