/*
 * Shows the lock keys in three status bar panes and keeps them current by polling. Poll asks the
 * platform for the state, passes it to Show and keeps the timer running only while there is an
 * answer.
 */
#include "app/LockIndicators.h"

#include "text/UiText.h"

#include <QLabel>
#include <QStatusBar>

namespace {

// These two arrays, panes_ and the flags in Show share one order and are read with the same index.
constexpr const char* kPaneKeys[] = {"IDS_INDICATOR_CAPS", "IDS_INDICATOR_NUM", "IDS_INDICATOR_SCRL"};
constexpr const char* kPaneNames[] = {"indicatorCaps", "indicatorNum", "indicatorScrl"};

} // namespace

LockIndicators::LockIndicators(QStatusBar* bar) : QObject(bar)
{
    for (std::size_t i = 0; i < panes_.size(); ++i) {
        auto* pane = new QLabel(bar);
        pane->setObjectName(QString::fromLatin1(kPaneNames[i]));
        pane->setAlignment(Qt::AlignCenter);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // As wide as its text, also while blank, so the bar does not shift.
        const QString text = LoadUiText(kPaneKeys[i]);
        // A text 30 pixels wide with an average character of 7 gives a minimum of 44.
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text) +
                              2 * pane->fontMetrics().averageCharWidth());
        bar->addPermanentWidget(pane);
        panes_[i] = pane;
    }
    Show(std::nullopt);
    timer_.setInterval(200);
    connect(&timer_, &QTimer::timeout, this, &LockIndicators::Poll);
    // The first query runs at once, and it is what starts the timer.
    Poll();
}

void LockIndicators::Show(const std::optional<platform::LockKeyState>& state)
{
    // Without a state each test stops at its first operand, so all three panes go blank.
    const bool on[] = {state && state->caps, state && state->num, state && state->scroll};
    for (std::size_t i = 0; i < panes_.size(); ++i)
        panes_[i]->setText(on[i] ? LoadUiText(kPaneKeys[i]) : QString());
}

void LockIndicators::Poll()
{
    const std::optional<platform::LockKeyState> state = platform::QueryLockKeys();
    Show(state);
    // A platform that tells no state now never will: stop asking.
    if (state)
        timer_.start();
    else
        timer_.stop();
}
