#pragma once

#include "organisation/ManagementList.h"
#include "platform/ui/CDialog.h"
#include "protocol/records/wkDevice.h"

#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class Template176;
}

// The attendance terminals known to the server, and for each whether its
// punches are used for T/A. ID and name are read-only: a change sends the
// chosen terminal back as it came, with the new use flag. Modeless from
// the menu, close code 3029.
class CDlgDevice : public CDialog {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 3029;

    CDlgDevice();
    ~CDlgDevice() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing here
    void OnDestroy() override { ClearDeviceForm(); }

private:
    void ClearDeviceForm();
    void RefreshDeviceList();
    void OnDeviceSelected(int row);
    void OnSaveDevice();

    std::unique_ptr<Ui::Template176> ui_;
    ManagementList list_;
    QString id_;
    QString name_;
    // The records of the last load, and the one chosen.
    std::vector<kov_protocol::wkDevice> devices_;
    std::optional<kov_protocol::wkDevice> chosen_;
};
