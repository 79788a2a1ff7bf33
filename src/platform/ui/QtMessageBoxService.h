#pragma once

#include "platform/interaction/MessageBoxService.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QMessageBox;
class QWidget;

// Message boxes and file dialogs as Qt widgets. Boxes asked for on another
// thread are shown on the UI thread while the asking thread waits.
class QtMessageBoxService final : public QObject, public MessageBoxService {
    Q_OBJECT
public:
    // Create on the UI thread, after the QApplication.
    QtMessageBoxService();

    MessageAnswer Show(const MessageBoxRequest& request) override;
    QString AskFilePath(const FileDialogRequest& request) override;

    // The window a box or file dialog belongs to: the active one, or, while
    // none is (as in the moment after another box closed), the one last
    // active that is still shown.
    QWidget* OwnerWindow() const;

    // The width a box needs for its whole title in the title bar.
    static int TitleWidth(const QWidget& box, const QString& title);
    // Makes the box at least that wide.
    static void KeepTitleWhole(QMessageBox& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MessageAnswer ShowOnUiThread(const MessageBoxRequest& request);
    QString AskOnUiThread(const FileDialogRequest& request);

    // Windows in the order they were last activated, the latest last.
    std::vector<QPointer<QWidget>> activated_;
};
