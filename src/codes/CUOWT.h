#pragma once

#include "codes/UowtForm.h"
#include "platform/ui/CDialog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class Template202;
}

// The units-of-working-time rules of one time code: how each quantity is
// rounded, its basis, the four time numbers, the lunch and night periods and
// whether late and early-leave minutes count. Modeless from the menu with
// no code chosen; modal after a work-time or holiday code was added, with
// that code chosen and Close disabled until Apply was pressed once. Apply
// stays disabled until the chosen code's rules have loaded.
class CUOWT : public CDialog {
    Q_OBJECT
public:
    static constexpr int kCloseCode = 6033;

    explicit CUOWT(QWidget* parent = nullptr);
    ~CUOWT() override;

    // Before the dialog starts: the code (its exact text) chosen in advance.
    void SetPreselectedCode(const std::string& code) { preselected_ = code; }

protected:
    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing here
    // Escape and the close box do what Close does, and only while it is enabled.
    void OnCancel() override;

private:
    void LoadRules();
    void OnCategoryClicked(RoundingCategory category);
    void OnOptionClicked(RoundingOption option);
    void OnBasisLeft(RoundingCategory category);
    void OnNumberLeft(int number);
    void OnApply();
    void Close();

    // The edits, pickers and boxes into the form (a number edit that does
    // not read keeps the form's number), and the form into the controls.
    void ReadControls();
    void RefreshControls();
    const UowtCodeItem* SelectedItem() const;

    std::unique_ptr<Ui::Template202> ui_;
    std::optional<std::string> preselected_;
    UowtForm form_ = UowtFormFromRecord(nullptr);
    std::vector<UowtCodeItem> items_;
    bool loaded_ = false; // the chosen code's rules arrived: Apply may send them
};
