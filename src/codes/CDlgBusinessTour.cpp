/*
 * Gives CDlgTimeCode the business-trip template and its label texts; the base class runs the list,
 * the form and the buttons.
 */
#include "codes/CDlgBusinessTour.h"

#include "text/UiText.h"

#include "ui_Template157.h"

using namespace CDlgBusinessTourIds;

CDlgBusinessTour::CDlgBusinessTour()
    : CDlgTimeCode(TimeCodeKind::BusinessTrip), ui_(std::make_unique<Ui::Template157>())
{
    // The base's OnInitDialog looks the controls up by ID, so they have to exist by the end of
    // construction.
    ui_->setupUi(this);
}

// Defined here because unique_ptr can delete Ui::Template157 only where the type is complete.
CDlgBusinessTour::~CDlgBusinessTour() = default;

void CDlgBusinessTour::SetTimeCodeTexts()
{
    SetDlgItemTexts({{kHeadingLine, "IDS_S_BUSINEESS"},
                     {kCodeLabel, "IDS_S_BUSINEESS"},
                     {kNameLabel, "IDS_S_BUSINEESS_TRIP"},
                     {kLimitsHeading, "IDS_S_OVERTIME"},
                     {kTripTimeLabel, "IDS_S_BUSINESS_TIME"},
                     {kTripMinLabel, "IDS_S_MINIMUM"},
                     {kTripMaxLabel, "IDS_S_MAXIMUM"},
                     {kTripDeductionLabel, "IDS_S_DEDUCTION_TIME"}});
    // The combo's items alone do not say what they decide.
    ui_->applyModeLabel->setText(LoadUiText("IDS_S_BUSINESS_WORK_PROCESS"));
}
