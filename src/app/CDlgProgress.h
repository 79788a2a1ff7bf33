#pragma once

#include <QWidget>

class QProgressBar;

// The small window of the busy indicator: a bar (control 1014) without a
// caption, at the top left corner of the screen, owned by no window.
class CDlgProgress final : public QWidget {
    Q_OBJECT
public:
    CDlgProgress();
    void SetPosition(int position);
    int Position() const;

private:
    QProgressBar* bar_;
};
