#pragma once

#include "codes/TimeCodeDialogTraits.h"
#include "codes/TimeCodeForm.h"
#include "organisation/ManagementList.h"
#include "platform/ui/CDialog.h"

#include <string>

// What the four time-code dialogs share: the list of the codes of one kind,
// the form of code, name and the kind's time controls, add, update, delete,
// refresh and close. A dialog names its kind (TimeCodeDialogTraitsOf gives
// its columns, controls, flags and close code), sets up its own template and
// sets its own texts; everything else happens here.
class CDlgTimeCode : public CDialog {
    Q_OBJECT
public:
    ~CDlgTimeCode() override;

    TimeCodeKind Kind() const { return traits_.kind; }

protected:
    explicit CDlgTimeCode(TimeCodeKind kind);

    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing here
    void OnDestroy() override { ClearTimeCodeForm(); }

    // The title, the heading and the labels of the dialog's own template.
    virtual void SetTimeCodeTexts() = 0;

private:
    void SetUpTimeControls();
    void FillTimeCodeList();
    void ClearTimeCodeForm();
    void OnTimeCodeSelected(int row);
    void OnApplyModeChanged(int item);
    void OnAddTimeCode();
    void OnChangeTimeCode();
    void OnDeleteTimeCodes();
    // The rules of a new code are set next, in the rules dialog run modally.
    void OpenRulesDialog(const std::string& code);

    // The form as the controls hold it (after UpdateData(true)), and back.
    TimeCodeForm ReadForm() const;
    void WriteForm(const TimeCodeForm& form);
    // Reads the form and runs the checks before a record is sent; a refusal
    // shows its box with the focus on its control.
    bool ReadCheckedForm(TimeCodeForm& form);
    // After the server refused a change: the list as the server has it, the
    // form as it was typed.
    void ReloadKeepingForm(const TimeCodeForm& form);
    // Shows and enables the time-control groups under the combo's item.
    void ShowGroups(int applyMode);
    bool HasApplyModeCombo() const { return !traits_.applyModeKeys.empty(); }

    const TimeCodeDialogTraits& traits_;
    ManagementList list_;
    TimeCodeRecords records_; // the last load, every kind as answered
    QString code_;
    QString name_;
};
