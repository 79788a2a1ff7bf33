#pragma once

#include "codes/CDlgHolidayIds.h"
#include "codes/CDlgTimeCode.h"

#include <memory>

namespace Ui {
class Template155;
}

// The holiday codes (kind "20"): an apply mode that enables the work-day group or the holiday work-time row.
// After an add the new code's rules are set next. Modeless from the menu.
class CDlgHoliday : public CDlgTimeCode {
    Q_OBJECT
public:
    static constexpr int kCloseCode = CDlgHolidayIds::kCloseCode;

    CDlgHoliday();
    ~CDlgHoliday() override;

protected:
    void SetTimeCodeTexts() override;

private:
    std::unique_ptr<Ui::Template155> ui_;
};
