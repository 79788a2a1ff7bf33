#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>

#include <vector>

// The cells of an XListCtrl grid. A cell is plain text, an edit cell, a
// combo cell (its text is the chosen entry) or a check box; each keeps its
// text and background colours (invalid: the grid's own) and whether a user
// changed it. The program sets cells through the Set* functions, which
// report nothing; the grid's editors store through setData, which marks the
// cell modified when its value changed and then reports the commit.
class XListCtrlModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class CellKind { Text, Edit, Combo, CheckBox };

    // Roles the grid's delegate reads and writes.
    enum Role {
        KindRole = Qt::UserRole + 1, // CellKind as int
        ComboItemsRole,              // QStringList
        ComboSelectionRole,          // int; setData: the entry the user chose
        ComboRowsRole,               // int: drop-down height in rows
        TextColorRole,               // QColor as stored (invalid: default)
        BackColorRole,               // QColor as stored
    };

    explicit XListCtrlModel(QObject* parent = nullptr);

    // Columns
    int AppendColumn(const QString& title, Qt::Alignment alignment);
    void SetHeaderTextColor(int column, const QColor& color); // -1: every column
    // Rows
    int InsertRow(int row, const QString& text); // the text of column 0; returns the row
    void RemoveAllRows();
    // Cells; false for a cell that does not exist
    bool SetText(int row, int column, const QString& text);
    bool SetColors(int row, int column, const QColor& text, const QColor& back);
    bool SetKind(int row, int column, CellKind kind);
    bool SetCombo(int row, int column, const QStringList& items, int dropDownRows, int selection, bool sort);
    bool SetCheck(int row, int column, bool checked);
    bool SetModified(int row, int column, bool modified);
    QString Text(int row, int column) const;
    QColor TextColor(int row, int column) const;
    QColor BackColor(int row, int column) const;
    CellKind Kind(int row, int column) const;
    int ComboSelection(int row, int column) const; // -1 when none
    bool Checked(int row, int column) const;
    bool Modified(int row, int column) const;
    void SetToolTipsEnabled(bool enabled) { toolTips_ = enabled; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A user's commit has been stored: an edit cell's text, a combo cell's
    // choice or a check box's click.
    void committed(int row, int column, XListCtrlModel::CellKind kind);

private:
    struct Cell {
        QString text;
        QColor textColor;
        QColor backColor;
        CellKind kind = CellKind::Text;
        QStringList items;
        int selection = -1;
        int dropDownRows = 10;
        bool checked = false;
        bool modified = false;
    };
    struct Column {
        QString title;
        Qt::Alignment alignment;
        QColor headerColor;
    };

    Cell* At(int row, int column);
    const Cell* At(int row, int column) const;
    void Changed(int row, int column);

    std::vector<Column> columns_;
    std::vector<std::vector<Cell>> rows_;
    bool toolTips_ = false;
};
