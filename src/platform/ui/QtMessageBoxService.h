#pragma once

#include "platform/ui/MessageBoxService.h"

#include <QObject>

// Message boxes and file dialogs as Qt widgets. Boxes asked for on another
// thread are shown on the UI thread while the asking thread waits.
class QtMessageBoxService final : public QObject, public MessageBoxService {
    Q_OBJECT
public:
    // Create on the UI thread, after the QApplication.
    QtMessageBoxService();

    MessageAnswer Show(const MessageBoxRequest& request) override;
    QString AskFilePath(const FileDialogRequest& request) override;

private:
    MessageAnswer ShowOnUiThread(const MessageBoxRequest& request);
    QString AskOnUiThread(const FileDialogRequest& request);
};
