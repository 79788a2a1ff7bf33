#include "platform/interaction/MessageBoxService.h"

#include <atomic>
#include <cstdio>

namespace {

class StderrMessageBoxService final : public MessageBoxService {
public:
    MessageAnswer Show(const MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "[%s] %s\n", request.caption.toUtf8().constData(),
                     request.text.toUtf8().constData());
        switch (request.buttons) {
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            return MessageAnswer::Ok;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return MessageAnswer::Yes;
        }
        return MessageAnswer::Ok;
    }

    QString AskFilePath(const FileDialogRequest&) override { return {}; }
};

StderrMessageBoxService g_fallback;
std::atomic<MessageBoxService*> g_installed{nullptr};

} // namespace

MessageBoxService& Messages()
{
    MessageBoxService* service = g_installed.load();
    return service ? *service : g_fallback;
}

MessageBoxService* InstallMessageBoxService(MessageBoxService* service)
{
    return g_installed.exchange(service);
}

MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageIcon icon,
                             MessageButtons buttons)
{
    return Messages().Show({caption, text, icon, buttons});
}
