#pragma once

#include "platform/ui/CDialog.h"

#include "ui_Template101.h"

// The About box: the program icon, its name and version, and OK. Its texts
// are the template's own.
class CAboutDlg final : public CDialog {
    Q_OBJECT
public:
    CAboutDlg();

private:
    Ui::Template101 ui_;
};
