/*
 * Fills the About box from its template and shows the program icon at 32 pixels.
 */
#include "app/CAboutDlg.h"

#include "app/AppIcons.h"
#include "ui_Template101.h"

CAboutDlg::CAboutDlg() : ui_(std::make_unique<Ui::Template101>())
{
    ui_->setupUi(this);
    ui_->programIcon->setPixmap(ProgramIcon().pixmap(32, 32));
    ui_->programIcon->setAccessibleName(windowTitle());
}

CAboutDlg::~CAboutDlg() = default;
