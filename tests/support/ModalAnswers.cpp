/*
 * Answers modal windows from a 10 ms timer, which keeps firing inside the nested event loops those
 * windows run. Queue appends steps, and each poll first looks after the windows already answered,
 * then pairs the active modal window with the front step. A window enters answered_ before its
 * action runs, so later polls recognise it and do not spend a second step on it.
 */
#include "support/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

namespace {

QWidget* ActiveModalWindow()
{
    // Popups come first because Qt tracks an open menu as a popup and not as a modal widget.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::activeModalWidget();
}

} // namespace

ModalAnswers::ModalAnswers(std::chrono::milliseconds timeout) : timeout_(timeout)
{
    if (QWidget* open = ActiveModalWindow())
        present_.emplace_back(open);
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

ModalAnswers::~ModalAnswers()
{
    timer_.stop();
    for (const Step& step : steps_)
        ADD_FAILURE() << "the expected modal " << step.className << " never came";
}

void ModalAnswers::Queue(const char* className, std::function<bool(QWidget*)> matches,
                         std::function<void(QWidget*)> act)
{
    Step step{className, std::move(matches), std::move(act), {}};
    // Starts the wait for a step queued at the front; Poll restarts the clock of a step that moves
    // up to the front.
    step.queued.start();
    steps_.push_back(std::move(step));
}

ModalAnswers& ModalAnswers::NextBox(QMessageBox::StandardButton button)
{
    return Next<QMessageBox>([button](QMessageBox& box) {
        if (QAbstractButton* b = box.button(button)) {
            b->click();
            return;
        }
        ADD_FAILURE() << "the message box \"" << box.text().toStdString() << "\" has no such button";
        // Ends the box's modal loop, so the test goes on after the failure instead of hanging.
        box.done(QMessageBox::Cancel);
    });
}

bool ModalAnswers::IsKnown(QWidget* window) const
{
    // A QPointer turns null when its widget is destroyed, so a new window at a reused address is
    // not taken for an old one.
    for (const auto& p : present_) {
        if (p == window)
            return true;
    }
    for (const Answered& a : answered_) {
        if (a.window == window)
            return true;
    }
    return false;
}

std::string ModalAnswers::Describe(QWidget* window)
{
    return std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() +
           "\"";
}

void ModalAnswers::CloseWindow(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->done(QDialog::Rejected);
    else
        window->close();
}

void ModalAnswers::Poll()
{
    const auto limit = timeout_.count();
    // A window whose answer did not close it.
    for (auto it = answered_.begin(); it != answered_.end();) {
        // Hidden counts as closed. Forgetting the window here also lets the same widget be
        // answered again when it is shown later.
        if (!it->window || !it->window->isVisible()) {
            it = answered_.erase(it);
            continue;
        }
        if (it->since.elapsed() > limit) {
            // Copied out before erase invalidates the iterator; the return then leaves the loop
            // without touching it again.
            QWidget* stuck = it->window;
            answered_.erase(it);
            ADD_FAILURE() << Describe(stuck) << " is still open " << limit << " ms after its answer";
            CloseWindow(stuck);
            return;
        }
        ++it;
    }

    QWidget* window = ActiveModalWindow();
    if (!window || !window->isVisible() || IsKnown(window)) {
        // A step is dropped only while no modal is up: with the default timeout, at the first such
        // poll after more than 10000 ms.
        if (!window && !steps_.empty() && steps_.front().queued.elapsed() > limit) {
            ADD_FAILURE() << "no modal " << steps_.front().className << " came within " << limit << " ms";
            steps_.pop_front();
            if (!steps_.empty())
                steps_.front().queued.restart();
        }
        return;
    }
    if (steps_.empty() || !steps_.front().matches(window)) {
        ADD_FAILURE() << "an unexpected modal " << Describe(window) << " came"
                      << (steps_.empty() ? std::string(" (no answer queued)")
                                         : " where " + steps_.front().className + " was expected");
        // Recorded before closing, so a window that refuses to close is reported once as stuck
        // after the timeout and not as unexpected on the next poll.
        answered_.push_back({window, {}});
        answered_.back().since.start();
        CloseWindow(window);
        return;
    }
    Step step = std::move(steps_.front());
    // AllAnswered can turn true from here on, before the action itself has run.
    steps_.pop_front();
    if (!steps_.empty())
        steps_.front().queued.restart();
    answered_.push_back({window, {}});
    answered_.back().since.start();
    // Run after this poll has returned: a timer does not fire again while its
    // own handler runs, and the answer may open a nested modal loop that
    // needs the next poll.
    QMetaObject::invokeMethod(
        window, [act = std::move(step.act), window] { act(window); }, Qt::QueuedConnection);
}
