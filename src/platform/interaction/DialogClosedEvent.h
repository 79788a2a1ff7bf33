#pragma once

#include <QEvent>

// Posted by a closing modeless dialog to its owner with the dialog's close
// code; the owner destroys and deletes the dialog when the event arrives,
// never inside the dialog's own handler.
class DialogClosedEvent final : public QEvent {
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 1000);

    DialogClosedEvent(int closeCode, QObject* dialog) : QEvent(kType), closeCode_(closeCode), dialog_(dialog)
    {
    }

    int closeCode() const { return closeCode_; }
    QObject* dialog() const { return dialog_; }

private:
    int closeCode_;
    QObject* dialog_;
};

// The class library's name for the same message.
inline constexpr QEvent::Type WM_DIALOG_CLOSED = DialogClosedEvent::kType;
