#include "app/CAboutDlg.h"

#include "app/AppIcons.h"

CAboutDlg::CAboutDlg()
{
    ui_.setupUi(this);
    ui_.programIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    ui_.programIcon->setAccessibleName(windowTitle());
}
