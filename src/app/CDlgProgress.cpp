/*
 * Lays out the small busy window, a raised panel around one bar from 0 to 100, which the frame
 * creates, moves and deletes.
 */
#include "app/CDlgProgress.h"

#include "text/UiText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QProgressBar>

CDlgProgress::CDlgProgress()
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    // Showing the window leaves the activation, and so the keyboard input, where it was.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("CDlgProgress"));
    // A raised panel, so the window stands out from what lies beneath it.
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    bar_ = new QProgressBar(panel);
    bar_->setObjectName(QStringLiteral("id1014"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(LoadUiText("IDS_S_BUSY"));
    auto* layout = new QHBoxLayout(panel);
    // The margin lies inside the panel: of 280 by 46 pixels the bar gets at most 260 by 26.
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(bar_);
    setFixedSize(280, 46);
    move(0, 0);
}

void CDlgProgress::SetPosition(int position)
{
    // The frame calls this every 15 ms while a thread is busy, so an unchanged value is skipped.
    if (bar_->value() != position)
        bar_->setValue(position);
}

int CDlgProgress::Position() const
{
    return bar_->value();
}
