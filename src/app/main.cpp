#include "app/AppIcons.h"
#include "app/CTessaraWorkApp.h"
#include "platform/ui/QtMessageBoxService.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApp(argc, argv);
    // Every window of the program, the login and the boxes too, carries its icon.
    QApplication::setWindowIcon(ProgramIcon());
    QtMessageBoxService messages;
    InstallMessageBoxService(&messages);

    int rc = 0;
    {
        CTessaraWorkApp app;
        rc = app.InitInstance() ? QApplication::exec() : 1;
    }
    InstallMessageBoxService(nullptr);
    return rc;
}
