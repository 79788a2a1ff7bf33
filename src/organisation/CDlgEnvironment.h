#pragma once

#include "platform/ui/CDialog.h"
#include "protocol/records/wkEnvironment.h"

#include <memory>
#include <optional>

namespace Ui {
class Template133;
}

// The server's T/A processing options (one record): the check-in/out mode
// and two option flags; the allowances travel back as loaded. Loaded with
// request 20011 when it opens, sent with 20012 on Apply, which closes it.
// Modeless from the menu, close code 3026.
class CDlgEnvironment : public CDialog {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 3026;

    CDlgEnvironment();
    ~CDlgEnvironment() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override { OnApplyEnvironment(); }

private:
    void LoadEnvironment();
    void OnApplyEnvironment();

    std::unique_ptr<Ui::Template133> ui_;
    int lateGranted_ = 0;
    int awayGranted_ = 0;
    std::optional<kov_protocol::wkEnvironment> loaded_;
};
