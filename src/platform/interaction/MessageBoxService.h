#pragma once

#include <QString>

// Message boxes and file dialogs. Every box of the program goes through the
// installed service, so code without widgets (request functions, the error
// box) can show one, and tests can answer them from a script. The Qt
// service (QtMessageBoxService) installs itself at start-up.

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString caption;
    QString directory; // start folder or proposed file path
    QString filter;    // Qt filter text, e.g. "CSV (*.csv);;All files (*)"
};

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;

    // Shows a modal box and returns the button the user chose. Safe to call
    // from any thread: a worker's box runs on the UI thread and waits.
    virtual MessageAnswer Show(const MessageBoxRequest& request) = 0;

    // Asks for a file path; empty when the user cancelled. A save dialog
    // asks before it lets the user pick an existing file.
    virtual QString AskFilePath(const FileDialogRequest& request) = 0;
};

// The installed service. Before one is installed, boxes are written to
// standard error and answered with their first button.
MessageBoxService& Messages();

// Installs a service (not owned) and returns the one it replaces; null restores the default.
MessageBoxService* InstallMessageBoxService(MessageBoxService* service);

// Shorthand for a box.
MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons = MessageButtons::Ok);
