#pragma once

#include "platform/interaction/MessageBoxService.h"

#include <QString>

#include <deque>
#include <mutex>
#include <vector>

// A message-box service for tests: records every box and file dialog and
// answers from a script (first button when the script is empty). Installs
// itself for its lifetime.
class ScriptedMessageBox final : public MessageBoxService {
public:
    ScriptedMessageBox();
    ~ScriptedMessageBox() override;
    ScriptedMessageBox(const ScriptedMessageBox&) = delete;
    ScriptedMessageBox& operator=(const ScriptedMessageBox&) = delete;

    MessageAnswer Show(const MessageBoxRequest& request) override;
    QString AskFilePath(const FileDialogRequest& request) override;

    // Answers for the next boxes, in order.
    void QueueAnswer(MessageAnswer answer);
    // Paths for the next file dialogs, in order (empty = cancelled).
    void QueueFilePath(const QString& path);

    std::vector<MessageBoxRequest> Boxes() const;
    std::vector<QString> Texts() const;
    std::vector<FileDialogRequest> FileDialogs() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::deque<MessageAnswer> answers_;
    std::deque<QString> paths_;
    std::vector<MessageBoxRequest> boxes_;
    std::vector<FileDialogRequest> fileDialogs_;
    MessageBoxService* previous_ = nullptr;
};
