/*
 * Draws a caption followed by a two-tone horizontal rule. The widget's own painting goes through
 * the static PaintCaption, which takes font, palette, enabled state and width from the widget it
 * is given, so other widgets can get the same look.
 */
#include "platform/ui/cdxCRotBevelLine.h"

#include "platform/ui/MnemonicText.h"

#include <QPainter>

cdxCRotBevelLine::cdxCRotBevelLine(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void cdxCRotBevelLine::setText(const QString& text)
{
    // The stored text has no mnemonic marker, so sizeHint measures the same characters that are
    // painted.
    text_ = WithoutMnemonic(text);
    setAccessibleName(text_);
    updateGeometry();
    update();
}

int cdxCRotBevelLine::CaptionHeight(const QWidget* widget)
{
    return widget->fontMetrics().height() + 4;
}

QSize cdxCRotBevelLine::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(text_) + 40, CaptionHeight(this)};
}

void cdxCRotBevelLine::PaintCaption(QPainter& painter, const QWidget* widget, const QString& text)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const int height = CaptionHeight(widget);
    // An empty caption takes no width, so the rule starts at the left edge; otherwise 6 pixels
    // keep it off the text.
    const int textWidth = text.isEmpty() ? 0 : metrics.horizontalAdvance(text) + 6;
    const QPalette& palette = widget->palette();
    painter.setPen(
        palette.color(widget->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(QRect(0, 0, textWidth, height), Qt::AlignLeft | Qt::AlignVCenter, text);
    // A strip 20 high puts the dark line at y = 10 and the light one at 11.
    const int y = height / 2;
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawLine(textWidth, y, widget->width(), y);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(textWidth, y + 1, widget->width(), y + 1);
}

void cdxCRotBevelLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintCaption(painter, this, text_);
}
