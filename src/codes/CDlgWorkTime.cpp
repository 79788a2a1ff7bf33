/*
 * Gives CDlgTimeCode the work-time template and its label texts. The constructor creates the
 * controls; the base class calls SetTimeCodeTexts once they exist and does the loading, checking
 * and sending itself.
 */
#include "codes/CDlgWorkTime.h"

#include "ui_Template134.h"

using namespace CDlgWorkTimeIds;

CDlgWorkTime::CDlgWorkTime() : CDlgTimeCode(TimeCodeKind::Work), ui_(std::make_unique<Ui::Template134>())
{
    // The lookups by ID in OnInitDialog and SetTimeCodeTexts depend on the controls made here.
    ui_->setupUi(this);
}

// Has to stay in a file that includes the template's header, because the class header only
// declares Ui::Template134.
CDlgWorkTime::~CDlgWorkTime() = default;

void CDlgWorkTime::SetTimeCodeTexts()
{
    // The overtime labels get their texts like the others and are then hidden by hand. ShowGroups
    // handles only the pickers, boxes and limit controls named in the traits, so it neither hides
    // these labels nor brings them back.
    SetDlgItemTexts({{kHeadingLine, "IDS_S_SET_WORK_TIME"},
                     {kCodeLabel, "IDS_S_WORK_TIME_CODE"},
                     {kNameLabel, "IDS_S_WORK_TIME_NAME"},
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
                     {kOvertimeLabel, "IDS_S_OVERTIME_WORK_GRANTED"},
                     {kOvertimeMinLabel, "IDS_S_MINIMUM"},
                     {kOvertimeMaxLabel, "IDS_S_MAXIMUM1"},
                     {kOvertimeDeductionLabel, "IDS_S_DEDUCTION_TIME1"}});
    // The overtime row is never shown; its values are still kept and written.
    for (int id : {kOvertimeLabel, kOvertimeMinLabel, kOvertimeMaxLabel, kOvertimeDeductionLabel})
        GetDlgItem(id)->hide();
}
