#pragma once

#include "platform/ui/LockKeys.h"

#include <QObject>
#include <QTimer>

#include <array>
#include <optional>

class QLabel;
class QStatusBar;

// The Caps, Num and Scroll Lock panes at the right of the status bar: each
// shows its text while its lock is on and is blank while it is off or where
// the platform tells no lock state. Kept current by a short timer.
class LockIndicators final : public QObject {
    Q_OBJECT
public:
    // Adds the three panes to `bar`, which owns them and this object.
    explicit LockIndicators(QStatusBar* bar);

    // Shows a state (none: every pane blank).
    void Show(const std::optional<platform::LockKeyState>& state);

    // The panes in the bar's order: Caps, Num, Scroll Lock.
    const std::array<QLabel*, 3>& Panes() const { return panes_; }

private:
    void Poll();

    std::array<QLabel*, 3> panes_{};
    QTimer timer_;
};
