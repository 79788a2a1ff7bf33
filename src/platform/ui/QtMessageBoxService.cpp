/*
 * Runs message boxes and file dialogs on the thread this object lives on and hands the result back
 * to whichever thread asked. Each public request either calls its UI-thread counterpart directly
 * or queues it there and blocks until it returns. An event filter on the application keeps a
 * history of window activations, from which the parent of the next dialog is picked.
 */
#include "platform/ui/QtMessageBoxService.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QThread>

QtMessageBoxService::QtMessageBoxService()
{
    // The filter sits on the application, so it sees the events of every window on this thread
    // without the windows registering themselves.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool QtMessageBoxService::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
            // Drops entries of destroyed windows and this window's older entry, so a window is
            // listed once at most. With A, B, C in the list, activating A again leaves B, C, A.
            std::erase_if(activated_, [widget](const QPointer<QWidget>& w) { return !w || w == widget; });
            activated_.emplace_back(widget);
        }
    }
    return QObject::eventFilter(watched, event);
}

QWidget* QtMessageBoxService::OwnerWindow() const
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (auto it = activated_.rbegin(); it != activated_.rend(); ++it) {
        if (*it && (*it)->isVisible())
            return *it;
    }
    // May be null, in which case the dialog opens without a parent.
    return QApplication::activeModalWidget();
}

MessageAnswer QtMessageBoxService::Show(const MessageBoxRequest& request)
{
    if (QThread::currentThread() == thread())
        return ShowOnUiThread(request);
    MessageAnswer answer = MessageAnswer::Cancel;
    // The lambda may capture locals by reference because this call returns only after it has run.
    // The thread test above must come first: a blocking queued call to the own thread would
    // deadlock.
    QMetaObject::invokeMethod(
        this, [&] { answer = ShowOnUiThread(request); }, Qt::BlockingQueuedConnection);
    return answer;
}

QString QtMessageBoxService::AskFilePath(const FileDialogRequest& request)
{
    if (QThread::currentThread() == thread())
        return AskOnUiThread(request);
    QString path;
    QMetaObject::invokeMethod(
        this, [&] { path = AskOnUiThread(request); }, Qt::BlockingQueuedConnection);
    return path;
}

int QtMessageBoxService::TitleWidth(const QWidget& box, const QString& title)
{
    // The title bar's font is the window manager's, often bold and a little
    // larger; its buttons and icon take about five glyph boxes.
    QFont font = box.font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // A bold title 200 pixels wide with a font height of 16 gives 220 + 5 * 24 = 340.
    return metrics.horizontalAdvance(title) * 11 / 10 + 5 * (metrics.height() + 8);
}

void QtMessageBoxService::KeepTitleWhole(QMessageBox& box)
{
    // A box sizes itself to its text; a row of that width keeps a short
    // text's box from cutting its own title.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    // An empty row below all others, spanning every column: its height is 0, so only the minimum
    // width grows. The layout takes ownership of the spacer.
    grid->addItem(
        new QSpacerItem(TitleWidth(box, box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
        grid->rowCount(), 0, 1, grid->columnCount());
}

MessageAnswer QtMessageBoxService::ShowOnUiThread(const MessageBoxRequest& request)
{
    QMessageBox box(OwnerWindow());
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    switch (request.icon) {
    case MessageIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (request.buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // Needs the window title already set, since the width is measured from it.
    KeepTitleWhole(box);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    // The Cancel button and any result not listed above end up here.
    default:
        return MessageAnswer::Cancel;
    }
}

QString QtMessageBoxService::AskOnUiThread(const FileDialogRequest& request)
{
    QWidget* parent = OwnerWindow();
    if (request.mode == FileDialogRequest::Mode::Save)
        return QFileDialog::getSaveFileName(parent, request.caption, request.directory, request.filter);
    // Both dialogs return a null string when the user cancels.
    return QFileDialog::getOpenFileName(parent, request.caption, request.directory, request.filter);
}
