/*
 * Fills a tree control from a DepartmentTree and translates between its items and node indices.
 * The index stored in each item is the only link back to the tree, so it has meaning only with the
 * tree that was shown last. Selection is read and set through that index, never through the item
 * text. The icons are drawn in code at two sizes.
 */
#include "organisation/DepartmentTreeWidget.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>

namespace {

constexpr int kNodeRole = Qt::UserRole;

// Builds the item with its whole subtree by recursion, which ends because the tree holds no
// cycles. Each parent item owns its children; the caller takes over the returned one.
QTreeWidgetItem* MakeItem(const DepartmentTree& tree, int index, const QIcon& icon)
{
    auto* item = new QTreeWidgetItem(QStringList{DepartmentItemText(tree.Node(index).record)});
    item->setData(0, kNodeRole, index);
    item->setIcon(0, icon);
    for (int child : tree.Node(index).children)
        item->addChild(MakeItem(tree, child, icon));
    return item;
}

QIcon Paint(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    // Drawing code works in 16 by 16 units; the painter's scale turns them into pixmaps of 16 and
    // 32 pixels, the larger one for dense screens.
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        draw(p);
        // Painting must be finished before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

void ShowDepartmentTree(QTreeWidget* widget, const DepartmentTree& tree, const QString& rootText,
                        const QIcon& rootIcon, const QIcon& departmentIcon)
{
    widget->setUpdatesEnabled(false);
    widget->clear();
    QList<QTreeWidgetItem*> top;
    for (int index : tree.TopLevel()) {
        // The root has no record to take a text from, so its item is built here with the caller's
        // text and icon.
        if (index != DepartmentTree::kRoot) {
            top.push_back(MakeItem(tree, index, departmentIcon));
            continue;
        }
        auto* root = new QTreeWidgetItem(QStringList{rootText});
        root->setData(0, kNodeRole, DepartmentTree::kRoot);
        root->setIcon(0, rootIcon);
        for (int child : tree.Node(DepartmentTree::kRoot).children)
            root->addChild(MakeItem(tree, child, departmentIcon));
        top.push_back(root);
    }
    widget->addTopLevelItems(top);
    // Expansion acts on items already in the control, so it follows their insertion.
    widget->expandAll();
    // Long names scroll sideways rather than being cut.
    widget->header()->setStretchLastSection(false);
    widget->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    widget->setUpdatesEnabled(true);
}

int DepartmentNodeOf(const QTreeWidgetItem* item)
{
    if (!item)
        return -1;
    bool ok = false;
    // An item without a stored index converts to 0, which is also the root's index; the flag tells
    // the two apart.
    const int node = item->data(0, kNodeRole).toInt(&ok);
    return ok ? node : -1;
}

int SelectedDepartmentNode(const QTreeWidget* widget)
{
    const QList<QTreeWidgetItem*> selected = widget->selectedItems();
    return selected.isEmpty() ? -1 : DepartmentNodeOf(selected.front());
}

bool SelectDepartmentNode(QTreeWidget* widget, int node)
{
    for (QTreeWidgetItemIterator it(widget); *it; ++it) {
        if (DepartmentNodeOf(*it) == node) {
            // What becoming current does to the selection depends on the control's selection mode,
            // so the item is also selected explicitly.
            widget->setCurrentItem(*it);
            (*it)->setSelected(true);
            return true;
        }
    }
    return false;
}

QIcon CompanyTreeIcon()
{
    // A building with rows of windows.
    return Paint([](QPainter& p) {
        // The one-unit pen is centred on the outline, so edges at .5 fill whole pixels: the left
        // edge at 2.5 covers 2 to 3.
        p.setPen(QPen(QColor(0x37474f), 1));
        p.setBrush(QColor(0x90a4ae));
        p.drawRect(QRectF(2.5, 3.5, 7, 11));
        p.setBrush(QColor(0xb0bec5));
        p.drawRect(QRectF(9.5, 7.5, 4.5, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xfff59d));
        for (qreal y : {5.0, 8.0, 11.0})
            for (qreal x : {4.0, 6.5})
                p.drawRect(QRectF(x, y, 1.5, 1.5));
        p.drawRect(QRectF(11, 9.5, 1.5, 1.5));
    });
}

QIcon DepartmentTreeIcon()
{
    // Three people: a group.
    return Paint([](QPainter& p) {
        // x and y are the centre of the head, and the body hangs below it: for (8, 7.5) it spans 5
        // to 11 across and 10 to 15 down, inside the 16 units.
        auto person = [&p](qreal x, qreal y, QColor body) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xffcc80));
            p.drawEllipse(QPointF(x, y), 2, 2);
            p.setBrush(body);
            p.drawRoundedRect(QRectF(x - 3, y + 2.5, 6, 5), 2, 2);
        };
        person(4, 6, QColor(0x64b5f6));
        person(12, 6, QColor(0x64b5f6));
        // Drawn last so that it overlaps the two figures behind it.
        person(8, 7.5, QColor(0x1e88e5));
    });
}
