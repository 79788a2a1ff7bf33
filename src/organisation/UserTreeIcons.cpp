/*
 * Supplies the icons of the tree items: two kinds come from the department tree's functions, the
 * other two are drawn here. Drawings use one 16 by 16 coordinate space, and Paint runs them once
 * per scale. Drawn icons are painted anew on each call.
 */
#include "organisation/UserTreeIcons.h"

#include "organisation/DepartmentTreeWidget.h"

#include <QPainter>
#include <QPixmap>

#include <functional>

namespace {

// A 16 by 16 picture (and its double for high-density screens).
QIcon Paint(const std::function<void(QPainter&)>& draw)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // Coordinate 8 lands on pixel 8 in the small picture and on pixel 16 in the double one.
        p.scale(scale, scale);
        draw(p);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

void Person(QPainter& p, qreal x, qreal y, QColor body)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xffcc80));
    p.drawEllipse(QPointF(x, y), 2.2, 2.2);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(x - 3.2, y + 2.6, 6.4, 5.4), 2, 2);
}

QIcon Make(UserTreeImage image)
{
    switch (image) {
    case UserTreeImage::Company:
        return CompanyTreeIcon(); // as the department dialog and the picker show them
    case UserTreeImage::Department:
        return DepartmentTreeIcon();
    case UserTreeImage::Count:
        // A list card with lines.
        return Paint([](QPainter& p) {
            p.setPen(QPen(QColor(0x5d4037), 1));
            p.setBrush(QColor(0xffe0b2));
            p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 1.5, 1.5);
            p.setPen(QPen(QColor(0x8d6e63), 1.2));
            for (qreal y : {5.5, 8.0, 10.5})
                p.drawLine(QPointF(5, y), QPointF(11, y));
        });
    case UserTreeImage::User:
        return Paint([](QPainter& p) { Person(p, 8, 4.5, QColor(0x43a047)); });
    }
    return {};
}

} // namespace

QIcon UserTreeIcon(UserTreeImage image)
{
    return Make(image);
}
