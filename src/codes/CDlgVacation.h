#pragma once

#include "codes/CDlgTimeCode.h"
#include "codes/CDlgVacationIds.h"

#include <memory>

namespace Ui {
class Template156;
}

// The vacation codes (kind "30"): code and name only; the times carry a fixed filler.
// Modeless from the menu.
class CDlgVacation : public CDlgTimeCode {
    Q_OBJECT
public:
    static constexpr int kCloseCode = CDlgVacationIds::kCloseCode;

    CDlgVacation();
    ~CDlgVacation() override;

protected:
    void SetTimeCodeTexts() override;

private:
    std::unique_ptr<Ui::Template156> ui_;
};
