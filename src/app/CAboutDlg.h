#pragma once

#include "platform/ui/CDialog.h"

#include <memory>

namespace Ui {
class Template101;
}

// The About box: the program icon, its name and version, and OK. Its texts
// are the template's own.
class CAboutDlg final : public CDialog {
    Q_OBJECT
public:
    CAboutDlg();
    ~CAboutDlg() override;

private:
    std::unique_ptr<Ui::Template101> ui_;
};
