#pragma once

#include "codes/CDlgTimeCode.h"
#include "codes/CDlgWorkTimeIds.h"

#include <memory>

namespace Ui {
class Template134;
}

// The work-time codes (kind "10"): day windows, early-work and extension limits, meal deductions; its
// overtime row is hidden but kept. After an add the new code's rules are set next. Modeless from the menu.
class CDlgWorkTime : public CDlgTimeCode {
    Q_OBJECT
public:
    static constexpr int kCloseCode = CDlgWorkTimeIds::kCloseCode;

    CDlgWorkTime();
    ~CDlgWorkTime() override;

protected:
    void SetTimeCodeTexts() override;

private:
    std::unique_ptr<Ui::Template134> ui_;
};
