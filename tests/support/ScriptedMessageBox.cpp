/*
 * Replaces the installed message-box service with one that records requests and answers from two
 * queues, one for boxes and one for file paths. A mutex guards the queues and the records, so
 * boxes may be shown from other threads than the test's. The destructor puts back the service
 * found at construction, so nested instances must end in reverse order.
 */
#include "support/ScriptedMessageBox.h"

ScriptedMessageBox::ScriptedMessageBox()
{
    previous_ = InstallMessageBoxService(this);
}

ScriptedMessageBox::~ScriptedMessageBox()
{
    InstallMessageBoxService(previous_);
}

MessageAnswer ScriptedMessageBox::Show(const MessageBoxRequest& request)
{
    std::lock_guard lock(mutex_);
    boxes_.push_back(request);
    if (!answers_.empty()) {
        const MessageAnswer a = answers_.front();
        answers_.pop_front();
        return a;
    }
    // With one No queued, two YesNo boxes get No and then Yes.
    switch (request.buttons) {
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    default:
        return MessageAnswer::Ok;
    }
}

QString ScriptedMessageBox::AskFilePath(const FileDialogRequest& request)
{
    std::lock_guard lock(mutex_);
    fileDialogs_.push_back(request);
    if (paths_.empty())
        return {};
    QString p = paths_.front();
    paths_.pop_front();
    return p;
}

void ScriptedMessageBox::QueueAnswer(MessageAnswer answer)
{
    std::lock_guard lock(mutex_);
    answers_.push_back(answer);
}

void ScriptedMessageBox::QueueFilePath(const QString& path)
{
    std::lock_guard lock(mutex_);
    paths_.push_back(path);
}

// Hands out a copy made under the lock, so the caller can walk it while further boxes arrive.
std::vector<MessageBoxRequest> ScriptedMessageBox::Boxes() const
{
    std::lock_guard lock(mutex_);
    return boxes_;
}

std::vector<QString> ScriptedMessageBox::Texts() const
{
    std::lock_guard lock(mutex_);
    std::vector<QString> texts;
    for (const auto& b : boxes_)
        texts.push_back(b.text);
    return texts;
}

std::vector<FileDialogRequest> ScriptedMessageBox::FileDialogs() const
{
    std::lock_guard lock(mutex_);
    return fileDialogs_;
}

// Drops unused answers and paths along with the records; the service stays installed.
void ScriptedMessageBox::Clear()
{
    std::lock_guard lock(mutex_);
    boxes_.clear();
    fileDialogs_.clear();
    answers_.clear();
    paths_.clear();
}
