#pragma once

#include <QWidget>

class QPainter;

// An etched separator line with a caption at its left, as a heading. It is
// the one group style of the dialogs: the dialog base draws every group
// box's caption with PaintCaption too.
class cdxCRotBevelLine : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    explicit cdxCRotBevelLine(QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override;

    // Paints `text` at the left of the widget's top strip (one caption's
    // height) and the etched rule from its end to the right edge.
    static void PaintCaption(QPainter& painter, const QWidget* widget, const QString& text);
    // The height of that strip.
    static int CaptionHeight(const QWidget* widget);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};
