#pragma once

#include "platform/ui/XListCtrlModel.h"

#include <QColor>
#include <QStringList>
#include <QTableView>

// The in-cell editing grid: rows of cells over an XListCtrlModel, with
// full-row selection and grid lines. Edit cells open a line edit, combo
// cells a drop-down list (both on a click, F2 or typing), check-box cells
// toggle on a click or the space bar. After a user's commit is stored in
// the model, the grid reports it once: editEnd for an edit cell (Enter or
// leaving the cell; Escape ends without a commit), comboSelection when an
// entry was chosen, checkBoxClicked for a check box. The reports are
// delivered from the event loop once the editor has closed, so a handler
// may change any cell, rebuild the rows or show a box; a handler checks
// that its row still exists.
class XListCtrl : public QTableView {
    Q_OBJECT
public:
    explicit XListCtrl(QWidget* parent = nullptr);
    ~XListCtrl() override;

    XListCtrlModel* Model() const { return model_; }

    // Columns are appended in order.
    int InsertColumn(int index, const QString& title, Qt::Alignment alignment = Qt::AlignLeft,
                     int width = 80);
    int GetColumnCount() const { return model_->columnCount(); }
    void SetColumnWidth(int column, int width) { setColumnWidth(column, width); }
    int GetColumnWidth(int column) const { return columnWidth(column); }
    void SetHeaderTextColor(int column, const QColor& color); // column -1: every column

    // Rows
    int InsertItem(int row, const QString& text); // a row with the text of column 0
    void DeleteAllItems();
    int GetItemCount() const { return model_->rowCount(); }

    // Cells. Colours left invalid are the grid's own.
    bool SetItemText(int row, int column, const QString& text);
    bool SetItemText(int row, int column, const QString& text, const QColor& textColor,
                     const QColor& backColor);
    QString GetItemText(int row, int column) const { return model_->Text(row, column); }
    bool GetItemColors(int row, int column, QColor& textColor, QColor& backColor) const;
    bool SetEdit(int row, int column);
    bool SetComboBox(int row, int column, bool enable, const QStringList& items, int dropDownRows,
                     int initialSelection, bool sort);
    int GetComboSelection(int row, int column) const { return model_->ComboSelection(row, column); }
    bool SetCheckbox(int row, int column, bool checked);
    bool GetCheckbox(int row, int column) const { return model_->Checked(row, column); }
    // Whether a user's commit changed the cell.
    bool GetModified(int row, int column) const { return model_->Modified(row, column); }
    void EnableToolTips(bool enable) { model_->SetToolTipsEnabled(enable); }

signals:
    void editEnd(int row, int column);
    void comboSelection(int row, int column);
    void checkBoxClicked(int row, int column);

private:
    void OnCommitted(int row, int column, XListCtrlModel::CellKind kind);

    XListCtrlModel* model_;
};
