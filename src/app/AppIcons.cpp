/*
 * Draws the toolbar and program pictures with QPainter when they are asked for. Each picture is a
 * function that paints on a square of 32 by 32 units, with y growing downwards; Paint runs it once
 * for each pixmap size and gathers the results in one QIcon. The shape helpers set the pen and
 * brush they need themselves, so a picture can call them in any order, but later shapes cover
 * earlier ones.
 */
#include "app/AppIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

// Scales the painter so that 32 units span the whole pixmap: size 32 gives 32 and 64 pixels with
// factors 1 and 2, size 64 gives 64 and 128 pixels with factors 2 and 4. Since draw runs twice, it
// must give the same picture each time.
QIcon Paint(int size, const Draw& draw)
{
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(size * scale, size * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size * scale / 32.0, size * scale / 32.0);
        draw(p);
        // Painting has to end before the icon takes the pixmap.
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

// The outline is centred on the edge of r and so reaches 0.6 units beyond it.
void Box(QPainter& p, QRectF r, QColor fill, QColor line, qreal radius = 0)
{
    p.setPen(QPen(line, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

// Round caps lengthen each line by half its width at both ends, which closes the joints where
// lines meet, as at an arrow's tip.
void Lines(QPainter& p, QColor colour, qreal width, std::initializer_list<QLineF> lines)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (const QLineF& l : lines)
        p.drawLine(l);
}

// Takes the centre of the head and its radius; everything else is a multiple of that radius. Head
// (12, 10) with size 5.5 gives a body from x 2.1 to 21.9 that ends at y 28.15.
void Person(QPainter& p, QPointF head, qreal size)
{
    p.setPen(QPen(QColor(0x8d6e63), 1));
    p.setBrush(QColor(0xffcc80));
    p.drawEllipse(head, size, size);
    QPainterPath body;
    body.moveTo(head.x() - 1.8 * size, head.y() + 3.3 * size);
    // The curve peaks 1.725 sizes below the head's centre, short of its control points at 1.2, so
    // a gap stays under the head.
    body.cubicTo(head.x() - 1.8 * size, head.y() + 1.2 * size, head.x() + 1.8 * size, head.y() + 1.2 * size,
                 head.x() + 1.8 * size, head.y() + 3.3 * size);
    body.closeSubpath();
    p.setPen(QPen(QColor(0x1565c0), 1));
    p.setBrush(QColor(0x42a5f5));
    p.drawPath(body);
}

void Clock(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(QPen(QColor(0xf57f17), radius / 6));
    p.setBrush(QColor(0xfffde7));
    p.drawEllipse(centre, radius, radius);
    // One hand points straight up, the shorter one right and about 29 degrees down, so the clock
    // shows roughly four.
    Lines(p, QColor(0x263238), radius / 5,
          {QLineF(centre, centre + QPointF(0, -radius * 0.62)),
           QLineF(centre, centre + QPointF(radius * 0.45, radius * 0.25))});
}

void Calendar(QPainter& p, QColor head)
{
    Box(p, QRectF(3, 5, 26, 23), Qt::white, QColor(0x455a64));
    Box(p, QRectF(3, 5, 26, 6), head, QColor(0x455a64));
    // The marks end at x 18 with their caps and leave the lower right free for the schedule
    // pictures' second shape.
    Lines(p, QColor(0x90a4ae), 2,
          {QLineF(8, 15, 12, 15), QLineF(14, 15, 17, 15), QLineF(8, 20, 12, 20), QLineF(14, 20, 17, 20),
           QLineF(8, 25, 12, 25)});
}

void Shape(QPainter& p, std::initializer_list<QPointF> corners, QColor fill, QColor line, qreal width)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    // Joins the last corner to the first, so callers need not repeat it.
    path.closeSubpath();
    p.setPen(QPen(line, width));
    p.setBrush(fill);
    p.drawPath(path);
}

void Sheet(QPainter& p)
{
    Shape(p, {{6, 3}, {21, 3}, {26, 8}, {26, 29}, {6, 29}}, Qt::white, QColor(0x455a64), 1.2);
}

} // namespace

std::vector<QIcon> ToolbarIcons()
{
    const std::vector<Draw> pictures = {
        [](QPainter& p) { // terminal
            Box(p, QRectF(8, 3, 16, 26), QColor(0x37474f), QColor(0x1c262b), 3);
            Box(p, QRectF(11, 6, 10, 7), QColor(0x80deea), QColor(0x80deea));
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 3; ++col)
                    Box(p, QRectF(11 + col * 4, 16 + row * 4, 2.5, 2), QColor(0xeceff1), QColor(0xeceff1));
        },
        [](QPainter& p) { // department tree
            // Drawn before the boxes, which then cover the line ends.
            Lines(p, QColor(0x1b5e20), 1.5,
                  {QLineF(16, 10, 16, 16), QLineF(7, 16, 25, 16), QLineF(7, 16, 7, 21),
                   QLineF(25, 16, 25, 21)});
            Box(p, QRectF(10, 3, 12, 7), QColor(0x66bb6a), QColor(0x1b5e20));
            Box(p, QRectF(2, 21, 11, 7), QColor(0xa5d6a7), QColor(0x1b5e20));
            Box(p, QRectF(19, 21, 11, 7), QColor(0xa5d6a7), QColor(0x1b5e20));
        },
        [](QPainter& p) { // bring users
            Person(p, QPointF(12, 10), 5.5);
            Lines(p, QColor(0x2e7d32), 2.5,
                  {QLineF(21, 12, 30, 12), QLineF(26, 8, 30, 12), QLineF(26, 16, 30, 12)});
        },
        [](QPainter& p) { Clock(p, QPointF(16, 16), 13); }, // T/A time
        [](QPainter& p) {                                   // department schedule
            Calendar(p, QColor(0xe53935));
            Box(p, QRectF(18, 18, 10, 8), QColor(0x66bb6a), QColor(0x1b5e20));
        },
        [](QPainter& p) { // user schedule
            Calendar(p, QColor(0x1e88e5));
            Person(p, QPointF(23, 17), 3);
        },
        [](QPainter& p) { // periodic T/A with corrections
            Sheet(p);
            Lines(
                p, QColor(0x78909c), 1.5,
                {QLineF(9, 11, 22, 11), QLineF(9, 15, 22, 15), QLineF(9, 19, 22, 19), QLineF(9, 23, 15, 23)});
            Shape(p, {{17, 27}, {28, 16}, {31, 19}, {20, 30}, {16, 31}}, QColor(0xffb300), QColor(0x6d4c41),
                  1);
        },
        [](QPainter& p) { // user T/A
            Sheet(p);
            Lines(p, QColor(0x78909c), 1.5, {QLineF(9, 10, 22, 10), QLineF(9, 14, 22, 14)});
            Person(p, QPointF(16, 19), 3);
        },
        [](QPainter& p) { // periodic totals
            Lines(p, QColor(0x37474f), 2, {QLineF(4, 28, 29, 28), QLineF(4, 28, 4, 4)});
            // Each bar's top and height add up to 28, the y of the horizontal axis.
            Box(p, QRectF(8, 17, 5, 11), QColor(0x43a047), QColor(0x2e7d32));
            Box(p, QRectF(15, 9, 5, 19), QColor(0x1e88e5), QColor(0x1565c0));
            Box(p, QRectF(22, 13, 5, 15), QColor(0xfb8c00), QColor(0xe65100));
        },
        [](QPainter& p) { // T/A log
            Sheet(p);
            // The two lower lines stop at x 14 because the clock's circle starts at x 15.
            Lines(
                p, QColor(0x78909c), 1.5,
                {QLineF(9, 10, 20, 10), QLineF(9, 14, 20, 14), QLineF(9, 18, 14, 18), QLineF(9, 22, 14, 22)});
            Clock(p, QPointF(22, 23), 7);
        },
        [](QPainter& p) { // information
            p.setPen(QPen(QColor(0x0d47a1), 1.2));
            p.setBrush(QColor(0x1e88e5));
            p.drawEllipse(QPointF(16, 16), 13, 13);
            // Without this the dot and the stem would get the disc's blue outline.
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(16, 9), 2.2, 2.2);
            p.drawRect(QRectF(14, 13, 4, 11));
        },
    };
    std::vector<QIcon> icons;
    for (const Draw& draw : pictures)
        icons.push_back(Paint(32, draw));
    return icons;
}

QIcon ProgramIcon()
{
    return Paint(64, [](QPainter& p) {
        Box(p, QRectF(2, 4, 28, 25), Qt::white, QColor(0x37474f), 3);
        // Uses the same radius as the window below it, so the upper corners coincide.
        Box(p, QRectF(2, 4, 28, 6.5), QColor(0x1e88e5), QColor(0x37474f), 3);
        Clock(p, QPointF(16, 20), 6.5);
    });
}
