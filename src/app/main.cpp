#include "app/CMainFrame.h"
#include "platform/ui/QtMessageBoxService.h"
#include "protocol/ClientSession.h"
#include "text/UiText.h"

#include <QApplication>
#include <QDir>
#include <QFile>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QtMessageBoxService messages;
    InstallMessageBoxService(&messages);

    try {
        CreateClientSession(
            QFile::encodeName(QDir::current().filePath(QStringLiteral("config.conf"))).toStdString());
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionText(e));
        InstallMessageBoxService(nullptr);
        return 1;
    }

    int rc = 0;
    {
        CMainFrame frame;
        frame.showMaximized();
        rc = app.exec();
    }
    InstallMessageBoxService(nullptr);
    return rc;
}
