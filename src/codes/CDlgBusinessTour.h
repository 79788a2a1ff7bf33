#pragma once

#include "codes/CDlgBusinessTourIds.h"
#include "codes/CDlgTimeCode.h"

#include <memory>

namespace Ui {
class Template157;
}

// The business-trip codes (kind "40"): an apply mode and the trip's time limits.
// Modeless from the menu.
class CDlgBusinessTour : public CDlgTimeCode {
    Q_OBJECT
public:
    static constexpr int kCloseCode = CDlgBusinessTourIds::kCloseCode;

    CDlgBusinessTour();
    ~CDlgBusinessTour() override;

protected:
    void SetTimeCodeTexts() override;

private:
    std::unique_ptr<Ui::Template157> ui_;
};
