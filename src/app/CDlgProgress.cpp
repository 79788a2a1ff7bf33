#include "app/CDlgProgress.h"

#include "text/UiText.h"

#include <QHBoxLayout>
#include <QProgressBar>

CDlgProgress::CDlgProgress()
    : QWidget(nullptr,
              Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName(QStringLiteral("CDlgProgress"));
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("id1014"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    bar_->setAccessibleName(LoadUiText("IDS_S_BUSY"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(bar_);
    setFixedSize(280, 46);
    move(0, 0);
}

void CDlgProgress::SetPosition(int position)
{
    if (bar_->value() != position)
        bar_->setValue(position);
}

int CDlgProgress::Position() const
{
    return bar_->value();
}
