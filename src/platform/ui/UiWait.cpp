#include "platform/ui/UiWait.h"

#include "platform/net/TcpClientStream.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCursor>
#include <QThread>
#include <QWindow>

#include <algorithm>

namespace {

// At most this often a wait delivers what the window system and the
// program posted; the busy windows' work runs on every turn.
constexpr int kRepaintIntervalMs = 30;

struct HeldInput {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};

struct WaitState {
    std::vector<UiWait*> stack; // newest last
    bool waiting = false;
    bool inTurn = false;
    int loopLevel = 0; // of the waiting thread when the wait began
    QElapsedTimer lastDelivery;
    std::vector<HeldInput> held;
};

WaitState& State()
{
    static WaitState state;
    return state;
}

} // namespace

UiWait::UiWait(std::function<void()> turnWork) : turnWork_(std::move(turnWork))
{
    WaitState& state = State();
    if (state.stack.empty())
        platform::SetStreamWaitHook(&UiWait::Turn, &UiWait::End);
    state.stack.push_back(this);
}

UiWait::~UiWait()
{
    WaitState& state = State();
    if (state.waiting && state.stack.size() == 1 && state.stack.front() == this)
        End();
    std::erase(state.stack, this);
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    if (state.stack.empty())
        platform::SetStreamWaitHook({});
}

bool UiWait::Waiting()
{
    return State().waiting;
}

bool UiWait::IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

void UiWait::Turn()
{
    WaitState& state = State();
    // A request started from something delivered here waits without a turn of its own.
    if (state.inTurn || state.stack.empty())
        return;
    state.inTurn = true;
    UiWait* top = state.stack.back();
    if (!state.waiting) {
        state.waiting = true;
        state.loopLevel = QThread::currentThread()->loopLevel();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QCoreApplication::instance()->installEventFilter(top);
        state.lastDelivery.invalidate();
    }
    if (top->turnWork_)
        top->turnWork_();
    if (!state.lastDelivery.isValid() || state.lastDelivery.elapsed() >= kRepaintIntervalMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
        state.lastDelivery.restart();
    }
    state.inTurn = false;
}

void UiWait::End()
{
    WaitState& state = State();
    // The end of a request nested in a turn is not the end of the wait around it.
    if (state.inTurn || !state.waiting)
        return;
    state.waiting = false;
    for (UiWait* wait : state.stack)
        QCoreApplication::instance()->removeEventFilter(wait);
    QApplication::restoreOverrideCursor();
    // What was typed or clicked in the meantime arrives now, in its order.
    std::vector<HeldInput> held = std::move(state.held);
    state.held.clear();
    for (HeldInput& input : held) {
        if (input.receiver)
            QCoreApplication::postEvent(input.receiver, input.event.release());
    }
}

bool UiWait::eventFilter(QObject* watched, QEvent* event)
{
    WaitState& state = State();
    if (!state.waiting || !IsUserInput(event->type()) ||
        QThread::currentThread()->loopLevel() > state.loopLevel)
        return QObject::eventFilter(watched, event);
    if (!watched->isWidgetType() && !qobject_cast<QWindow*>(watched))
        return QObject::eventFilter(watched, event);
    state.held.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
    return true;
}
