/*
 * Shows an XListCtrlModel as a grid whose cells are edited in place. The delegate asks the model
 * for a cell's kind and builds, paints and measures it accordingly. A user's change runs from the
 * editor through the delegate into the model's setData, whose committed signal reaches OnCommitted
 * and leaves as one of the grid's own signals. The methods for columns, rows and cells mostly pass
 * their arguments on to the model, which holds all the cell data.
 */
#include "platform/ui/XListCtrl.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>

#include <functional>

namespace {

using CellKind = XListCtrlModel::CellKind;

// The kind travels through the model as an int; the cast back is valid because data() wrote it
// from the same enum.
CellKind KindOf(const QModelIndex& index)
{
    return static_cast<CellKind>(index.data(XListCtrlModel::KindRole).toInt());
}

// The drop-down of a combo cell. It tells when its list closes, so that a
// list closed without a choice also ends the cell's editing.
class CellCombo final : public QComboBox {
public:
    using QComboBox::QComboBox;
    // Runs both after a choice and after a dismissal, so the callback can't tell which it was; it
    // has to look at picked. The list is hidden first, then the callback is told.
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (popupClosed)
            popupClosed();
    }
    int picked = -1; // the entry the user chose, -1 while none
    std::function<void()> popupClosed;
};

// Supplies the editors and the look of the cells. Combo cells get their own handling; other kinds
// fall back on the standard delegate, which also draws and toggles the check boxes.
class GridDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        if (KindOf(index) == CellKind::Combo) {
            auto* combo = new CellCombo(parent);
            combo->addItems(index.data(XListCtrlModel::ComboItemsRole).toStringList());
            combo->setMaxVisibleItems(index.data(XListCtrlModel::ComboRowsRole).toInt());
            combo->setCurrentIndex(index.data(XListCtrlModel::ComboSelectionRole).toInt());
            // createEditor is const, but the delegate's signals are not.
            auto* self = const_cast<GridDelegate*>(this);
            QObject::connect(combo, &QComboBox::activated, combo, [self, combo](int entry) {
                // Set before commitData, because the view answers that signal by calling
                // setModelData, which reads it. Closing comes last, as the view then disposes of
                // the editor.
                combo->picked = entry;
                emit self->commitData(combo);
                emit self->closeEditor(combo);
            });
            combo->popupClosed = [self, combo] {
                // Activation follows the list's closing: look once it had its turn.
                QTimer::singleShot(0, combo, [self, combo] {
                    // After a choice the editor was already committed and closed. Still -1 means
                    // the list was dismissed, so editing ends and the cell keeps its value. With
                    // the combo as the timer's context, nothing runs once it is deleted.
                    if (combo->picked < 0)
                        emit self->closeEditor(combo, QAbstractItemDelegate::RevertModelCache);
                });
            };
            // The view positions the editor only after this method returns; opened right here, the
            // list would drop from the wrong place.
            QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
            return combo;
        }
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setFrame(false);
        return editor;
    }

    // The view calls this when the editor opens and again if the cell's data changes while it is
    // open.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (dynamic_cast<CellCombo*>(editor))
            return; // set once when made; the user's choice is not undone
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = dynamic_cast<CellCombo*>(editor)) {
            // The view also commits when the editor merely loses focus. Without a choice nothing
            // is written, so the model reports no commit.
            if (combo->picked >= 0)
                model->setData(index, combo->picked, XListCtrlModel::ComboSelectionRole);
            return;
        }
        QStyledItemDelegate::setModelData(editor, model, index);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override
    {
        // The editor covers the whole cell, not just the area the style reserves for its text.
        editor->setGeometry(option.rect);
    }

    // A combo cell looks like a drop-down list, so one can see it is one.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (KindOf(index) != CellKind::Combo) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // The first pass draws only the cell's background and selection; the text comes with the
        // combo label below and would otherwise appear twice.
        item.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

        QStyleOptionComboBox box;
        box.initFrom(widget);
        // One pixel free on each side leaves the cell's background visible as an edge: an 80 x 24
        // cell gets a 78 x 22 box.
        box.rect = option.rect.adjusted(1, 1, -1, -1);
        box.currentText = index.data(Qt::DisplayRole).toString();
        box.editable = false;
        box.frame = true;
        // Replaces the state initFrom took from the whole grid, which would make every combo cell
        // look focused or hovered along with it.
        box.state = QStyle::State_Enabled;
        if (option.state & QStyle::State_HasFocus)
            box.state |= QStyle::State_HasFocus;
        const QVariant foreground = index.data(Qt::ForegroundRole);
        if (foreground.isValid())
            box.palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(foreground));
        style->drawComplexControl(QStyle::CC_ComboBox, &box, painter, widget);
        style->drawControl(QStyle::CE_ComboBoxLabel, &box, painter, widget);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (KindOf(index) == CellKind::Combo) {
            QStyleOptionComboBox box;
            const QWidget* widget = option.widget;
            QStyle* style = widget ? widget->style() : QApplication::style();
            const QSize contents(option.fontMetrics.horizontalAdvance(index.data().toString()),
                                 option.fontMetrics.height());
            // Takes the larger value in each direction: 60 x 18 and 84 x 24 give 84 x 24.
            size = size.expandedTo(style->sizeFromContents(QStyle::CT_ComboBox, &box, contents, widget));
        }
        return size;
    }
};

} // namespace

// Model and delegate are children of the grid and are destroyed with it.
XListCtrl::XListCtrl(QWidget* parent) : QTableView(parent), model_(new XListCtrlModel(this))
{
    setModel(model_);
    setItemDelegate(new GridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->hide();
    QHeaderView* head = horizontalHeader();
    head->setHighlightSections(false);
    head->setStretchLastSection(false);
    head->setSectionsClickable(false);

    // Rows tall enough for a drop-down list.
    QStyleOptionComboBox box;
    box.initFrom(this);
    const int rowHeight =
        style()->sizeFromContents(QStyle::CT_ComboBox, &box, QSize(0, fontMetrics().height()), this).height();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // With a combo height of 24 and a font height of 16 the rows become max(26, 22) = 26 pixels
    // high.
    verticalHeader()->setDefaultSectionSize(std::max(rowHeight + 2, fontMetrics().height() + 6));

    // One click opens an edit or combo cell, as in the grid the dialogs were made for.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Check-box cells are left out because the standard delegate toggles them itself, without
        // an editor.
        const CellKind kind = KindOf(index);
        if (kind == CellKind::Edit || kind == CellKind::Combo)
            edit(index);
    });
    connect(model_, &XListCtrlModel::committed, this, &XListCtrl::OnCommitted);
}

XListCtrl::~XListCtrl() = default;

int XListCtrl::InsertColumn(int index, const QString& title, Qt::Alignment alignment, int width)
{
    Q_UNUSED(index); // columns are appended in order
    // The column has to exist in the model before its width can be set. Use the returned number
    // afterwards: asking for index 0 in a grid of three columns returns 3.
    const int column = model_->AppendColumn(title, alignment);
    setColumnWidth(column, width);
    return column;
}

void XListCtrl::SetHeaderTextColor(int column, const QColor& color)
{
    model_->SetHeaderTextColor(column, color);
}

int XListCtrl::InsertItem(int row, const QString& text)
{
    // Returns the row really used, which differs from the requested one if that was out of range.
    return model_->InsertRow(row, text);
}

void XListCtrl::DeleteAllItems()
{
    model_->RemoveAllRows();
}

bool XListCtrl::SetItemText(int row, int column, const QString& text)
{
    return model_->SetText(row, column, text);
}

bool XListCtrl::SetItemText(int row, int column, const QString& text, const QColor& textColor,
                            const QColor& backColor)
{
    // Both calls look up the same cell, so for a cell that doesn't exist nothing is changed.
    return model_->SetText(row, column, text) && model_->SetColors(row, column, textColor, backColor);
}

bool XListCtrl::GetItemColors(int row, int column, QColor& textColor, QColor& backColor) const
{
    // Checked here because the model answers a missing cell with an invalid colour, just as it
    // does a cell without a colour of its own. On false the output arguments stay untouched.
    if (row < 0 || row >= GetItemCount() || column < 0 || column >= GetColumnCount())
        return false;
    textColor = model_->TextColor(row, column);
    backColor = model_->BackColor(row, column);
    return true;
}

bool XListCtrl::SetEdit(int row, int column)
{
    return model_->SetKind(row, column, CellKind::Edit);
}

bool XListCtrl::SetComboBox(int row, int column, bool enable, const QStringList& items, int dropDownRows,
                            int initialSelection, bool sort)
{
    if (!model_->SetCombo(row, column, items, dropDownRows, initialSelection, sort))
        return false;
    // SetCombo has already made this a combo cell. Disabled, it turns into plain text that still
    // shows the chosen entry: A, B, C with selection 1 shows B, while GetComboSelection gives -1.
    return enable || model_->SetKind(row, column, CellKind::Text);
}

bool XListCtrl::SetCheckbox(int row, int column, bool checked)
{
    return model_->SetCheck(row, column, checked);
}

// Called from within the model's setData, while an editor may still be open. Row, column and kind
// are copied into the queued call, so they describe the cell as it was at the commit, and the call
// is dropped if the grid is destroyed first.
void XListCtrl::OnCommitted(int row, int column, XListCtrlModel::CellKind kind)
{
    // Reported from the event loop: the editor has closed by then.
    QMetaObject::invokeMethod(
        this,
        [this, row, column, kind] {
            switch (kind) {
            case CellKind::Edit:
                emit editEnd(row, column);
                break;
            case CellKind::Combo:
                emit comboSelection(row, column);
                break;
            case CellKind::CheckBox:
                emit checkBoxClicked(row, column);
                break;
            // The model commits no plain text cell; the case only completes the switch.
            case CellKind::Text:
                break;
            }
        },
        Qt::QueuedConnection);
}
