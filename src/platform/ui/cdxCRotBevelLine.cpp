#include "platform/ui/cdxCRotBevelLine.h"

#include <QPainter>
#include <QRegularExpression>

namespace {

// A heading has nothing to focus, so a label text's mnemonic mark is not
// shown: "(&C)" goes as a whole, "&c" shows as "c" and "&&" as "&".
QString WithoutMnemonic(QString text)
{
    static const QRegularExpression marked(QStringLiteral("\\s*\\(&[^&)]\\)"));
    text.remove(marked);
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace

cdxCRotBevelLine::cdxCRotBevelLine(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void cdxCRotBevelLine::setText(const QString& text)
{
    text_ = WithoutMnemonic(text);
    setAccessibleName(text_);
    updateGeometry();
    update();
}

QSize cdxCRotBevelLine::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(text_) + 40, metrics.height() + 4};
}

void cdxCRotBevelLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int textWidth = text_.isEmpty() ? 0 : metrics.horizontalAdvance(text_) + 6;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(0, 0, textWidth, height()), Qt::AlignLeft | Qt::AlignVCenter, text_);
    const int y = height() / 2;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(textWidth, y, width(), y);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(textWidth, y + 1, width(), y + 1);
}
