#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

// Keeps the program's windows alive while a server exchange waits on the
// UI thread (the TCP stream's wait hook). Once a wait has lasted one slice:
// the wait cursor shows, the windows repaint (window-system and posted
// events are delivered, so a screen reader's calls are answered too), user
// input stays blocked: input from the window system stays queued, input
// posted or sent to a window in the meantime is held back, and all of it
// arrives after the wait. Timers and socket notifiers do not run, so
// nothing of the program's own starts while a request is under way. A
// nested event loop (a box opened from something delivered in the wait)
// gets its input.
//
// One exists while the program runs (the application object's); the main
// frame stacks its own with the work of its busy windows. The newest one's
// work runs on each turn of a wait.
class UiWait final : public QObject {
    Q_OBJECT
public:
    explicit UiWait(std::function<void()> turnWork = {});
    ~UiWait() override;
    UiWait(const UiWait&) = delete;
    UiWait& operator=(const UiWait&) = delete;

    // Whether a wait is under way on the UI thread (cursor shown, input held).
    static bool Waiting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void Turn();
    static void End();
    static bool IsUserInput(QEvent::Type type);

    std::function<void()> turnWork_;
};
