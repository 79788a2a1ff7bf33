/*
 * Gives CDlgTimeCode the holiday template and the texts of its labels. The constructor creates the
 * controls, and the base class later calls SetTimeCodeTexts from OnInitDialog, before it loads the
 * list and shows the groups for the first apply mode.
 */
#include "codes/CDlgHoliday.h"

#include "text/UiText.h"

#include "ui_Template155.h"

using namespace CDlgHolidayIds;

CDlgHoliday::CDlgHoliday() : CDlgTimeCode(TimeCodeKind::Holiday), ui_(std::make_unique<Ui::Template155>())
{
    ui_->setupUi(this);
}

// The header only declares Ui::Template155, so the destructor has to be defined where the type is
// complete.
CDlgHoliday::~CDlgHoliday() = default;

void CDlgHoliday::SetTimeCodeTexts()
{
    // Only the start of the check-in window can fall on the day before, while the work end, the
    // check-in end and both ends of the check-out window can fall on the next day: one yesterday
    // label and four tomorrow labels. The overtime text heads both the early and extension limits
    // and the holiday row.
    SetDlgItemTexts({{kHeadingLine, "IDS_S_SET_WORK_TIME"},
                     {kCodeLabel, "IDS_S_HOLIDAY_CODE"},
                     {kNameLabel, "IDS_S_HOLIDAY_NAME"},
                     {kWorkTimeLabel, "IDS_S_WORK_TIME"},
                     {kWorkEndNextDayLabel, "IDS_S_TOMORROW"},
                     {kInTimeLabel, "IDS_S_IN_TIME"},
                     {kInFromDayBeforeLabel, "IDS_S_YESTERDAY"},
                     {kInToNextDayLabel, "IDS_S_TOMORROW"},
                     {kOutTimeLabel, "IDS_S_OUT_TIME"},
                     {kOutFromNextDayLabel, "IDS_S_TOMORROW"},
                     {kOutToNextDayLabel, "IDS_S_TOMORROW"},
                     {kMealInLabel, "IDS_S_ATTEND_CT"},
                     {kMealOutLabel, "IDS_S_LEAVE_CT"},
                     {kLimitsHeading, "IDS_S_OVERTIME"},
                     {kEarlyLabel, "IDS_S_EARLY_TIME"},
                     {kEarlyMinLabel, "IDS_S_MINIMUM"},
                     {kEarlyMaxLabel, "IDS_S_MAXIMUM"},
                     {kEarlyDeductionLabel, "IDS_S_DEDUCTION_TIME"},
                     {kExtensionLabel, "IDS_S_EXTENSION_TIME"},
                     {kExtensionMinLabel, "IDS_S_MINIMUM"},
                     {kExtensionMaxLabel, "IDS_S_MAXIMUM"},
                     {kExtensionDeductionLabel, "IDS_S_DEDUCTION_TIME"},
                     {kHolidayTimeHeading, "IDS_S_OVERTIME"},
                     {kHolidayTimeLabel, "IDS_S_HOLIDAY_TIME"},
                     {kHolidayMinLabel, "IDS_S_MINIMUM"},
                     {kHolidayMaxLabel, "IDS_S_MAXIMUM"},
                     {kHolidayDeductionLabel, "IDS_S_DEDUCTION_TIME"}});
    // The combo's items alone do not say what they decide.
    ui_->applyModeLabel->setText(LoadUiText("IDS_S_HOLIDAY_WORK_PROCESS"));
}
