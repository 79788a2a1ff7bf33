#include "platform/ui/QtMessageBoxService.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QThread>

QtMessageBoxService::QtMessageBoxService()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool QtMessageBoxService::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow()) {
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
    return QApplication::activeModalWidget();
}

MessageAnswer QtMessageBoxService::Show(const MessageBoxRequest& request)
{
    if (QThread::currentThread() == thread())
        return ShowOnUiThread(request);
    MessageAnswer answer = MessageAnswer::Cancel;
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
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

QString QtMessageBoxService::AskOnUiThread(const FileDialogRequest& request)
{
    QWidget* parent = OwnerWindow();
    if (request.mode == FileDialogRequest::Mode::Save)
        return QFileDialog::getSaveFileName(parent, request.caption, request.directory, request.filter);
    return QFileDialog::getOpenFileName(parent, request.caption, request.directory, request.filter);
}
