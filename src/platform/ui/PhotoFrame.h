#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

// A black-framed static control that draws a photo stretched over its whole
// inside, whatever the photo's proportions, and reports clicks. Without a
// photo it shows nothing, or a message in its place (why the photo cannot be
// shown). Also reports Space while it has the focus, for the keyboard.
class PhotoFrame : public QFrame {
    Q_OBJECT
public:
    explicit PhotoFrame(QWidget* parent = nullptr);

    // The photo to draw (implicitly shared: no copy of its pixels is made).
    void setImage(const QImage& image);
    // No photo; `message`, when not empty, is shown in its place.
    void setMessage(const QString& message);
    void clear() { setMessage(QString()); }

    const QImage& image() const { return image_; }
    QString message() const { return message_; }

    QSize sizeHint() const override { return {160, 160}; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const QImage& Scaled();

    QImage image_;
    QString message_;
    // The photo at the inside's size in device pixels, so a repaint scales nothing.
    QImage scaled_;
};
